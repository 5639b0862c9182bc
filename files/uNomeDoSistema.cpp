/*
 * Turns file names from bytes into QString and back without loss, and into a form to show.
 * SequenciaValida decides on the way in which bytes are text; ByteGuardado recognises the kept
 * ones on the way out, so the two must agree on the same range of lone surrogates.
 */
#include "files/uNomeDoSistema.h"

namespace {

constexpr char16_t PrimeiroByteGuardado = 0xDC80, UltimoByteGuardado = 0xDCFF;

bool Continuacao(unsigned char c) { return (c & 0xC0) == 0x80; }

// The length of the valid UTF-8 sequence at the start of resto, 0 when there is none
// (overlong forms, encoded surrogates and code points past U+10FFFF are invalid).
qsizetype SequenciaValida(QByteArrayView resto) {
    // Reading past the end gives 0, which is no continuation byte, so a sequence cut short at the
    // end is invalid without further checks.
    const auto byte = [&](qsizetype i) { return i < resto.size() ? static_cast<unsigned char>(resto[i]) : 0; };
    const unsigned char c = byte(0);
    if (c < 0x80) return 1;
    if (c >= 0xC2 && c <= 0xDF) return Continuacao(byte(1)) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        const unsigned char menor = c == 0xE0 ? 0xA0 : 0x80, maior = c == 0xED ? 0x9F : 0xBF;
        return byte(1) >= menor && byte(1) <= maior && Continuacao(byte(2)) ? 3 : 0;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        const unsigned char menor = c == 0xF0 ? 0x90 : 0x80, maior = c == 0xF4 ? 0x8F : 0xBF;
        return byte(1) >= menor && byte(1) <= maior && Continuacao(byte(2)) && Continuacao(byte(3)) ? 4 : 0;
    }
    return 0;
}

bool ByteGuardado(const QString& nome, qsizetype i) {
    const char16_t c = nome[i].unicode();
    // A low surrogate right after a high one is half of a pair, not a kept byte.
    return c >= PrimeiroByteGuardado && c <= UltimoByteGuardado && (i == 0 || !nome[i - 1].isHighSurrogate());
}

// The inverse of the shift in NomeDosBytes: 0xDCE9 gives 0xE9. Only for a character that
// ByteGuardado accepts.
unsigned char Byte(QChar guardado) { return static_cast<unsigned char>(guardado.unicode() - PrimeiroByteGuardado + 0x80); }

}  // namespace

QString NomeDosBytes(QByteArrayView bytes) {
    QString nome;
    nome.reserve(bytes.size());
    qsizetype inicio = 0, i = 0;
    while (i < bytes.size()) {
        const qsizetype tamanho = SequenciaValida(bytes.sliced(i));
        if (tamanho > 0) {
            i += tamanho;
            continue;
        }
        // Valid text is decoded in whole runs: for the bytes 'a', 0xE9, 'b' the run "a" is added,
        // then U+DCE9, then "b" after the loop. A run holds complete sequences, so a kept byte
        // never lands right after a high surrogate, where ByteGuardado would miss it.
        nome += QString::fromUtf8(bytes.sliced(inicio, i - inicio));
        nome += QChar(char16_t(PrimeiroByteGuardado + static_cast<unsigned char>(bytes[i]) - 0x80));
        // Only one byte is passed over, since a valid sequence may start at the next.
        inicio = ++i;
    }
    nome += QString::fromUtf8(bytes.sliced(inicio));
    return nome;
}

QByteArray BytesDoNome(const QString& nome) {
    QByteArray bytes;
    bytes.reserve(nome.size());
    qsizetype inicio = 0;
    for (qsizetype i = 0; i < nome.size(); ++i) {
        if (!ByteGuardado(nome, i)) continue;
        bytes += QStringView(nome).sliced(inicio, i - inicio).toUtf8();
        bytes += static_cast<char>(Byte(nome[i]));
        inicio = i + 1;
    }
    bytes += QStringView(nome).sliced(inicio).toUtf8();
    return bytes;
}

bool NomeDeTexto(const QString& nome) {
    for (qsizetype i = 0; i < nome.size(); ++i)
        if (ByteGuardado(nome, i)) return false;
    return true;
}

// For display alone: a name that really contains the characters "\xE9" looks the same as one with
// that byte kept.
QString NomeLegivel(const QString& nome) {
    QString legivel;
    legivel.reserve(nome.size());
    for (qsizetype i = 0; i < nome.size(); ++i) {
        // A kept byte is 0x80 or more: always two digits.
        if (ByteGuardado(nome, i))
            legivel += QLatin1String("\\x") + QString::number(Byte(nome[i]), 16).toUpper();
        else
            legivel += nome[i];
    }
    return legivel;
}
