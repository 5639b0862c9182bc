/*
 * Turns doubles into text with the user's decimal separator, working from std::to_chars, which
 * ignores the locale. FormataGeral deals with NaN, infinities and zero first, then has Decompoe
 * round the magnitude to digits and an exponent, from which Fixo or Exponencial builds the text.
 */
#include "ui/uFormatacao.h"

#include <QLocale>
#include <algorithm>
#include <charconv>
#include <cmath>

namespace {
constexpr int DigitosSignificativos = 15;
// Decimal exponents written in fixed notation: 0.00001 up to 15 integer digits.
constexpr int MenorExpoenteFixo = -5;
constexpr int MaiorExpoenteFixo = DigitosSignificativos - 1;

// The significant digits of |valor| rounded to 15 of them, without trailing zeros,
// and the decimal exponent of the first one.
struct TDecimal {
    QString digitos;
    int expoente;
};

// Takes finite values only and drops the sign. For 1234.5 the text is "1.23450000000000e+03",
// giving digits "12345" and exponent 3.
TDecimal Decompoe(double valor) {
    // "d.dddddddddddddde±x", whatever the C library's locale says.
    char texto[32];
    const char* fim = std::to_chars(texto, texto + sizeof texto, std::fabs(valor), std::chars_format::scientific,
                                    DigitosSignificativos - 1)
                          .ptr;
    const char* e = std::find(static_cast<const char*>(texto), fim, 'e');
    QString digitos = QString::fromLatin1(texto, 1) + QString::fromLatin1(texto + 2, DigitosSignificativos - 1);
    while (digitos.size() > 1 && digitos.endsWith(QLatin1Char('0'))) digitos.chop(1);
    int expoente = 0;
    // std::from_chars accepts a minus sign but not a plus, so the plus is skipped.
    std::from_chars(e + (e[1] == '+' ? 2 : 1), fim, expoente);
    return {digitos, expoente};
}

QString Fixo(const TDecimal& d, const QString& separador) {
    // Exponent −3 with digit "5" puts two zeros after the separator: 0.005.
    if (d.expoente < 0) return QStringLiteral("0") + separador + QString(-d.expoente - 1, QLatin1Char('0')) + d.digitos;
    const int inteiros = d.expoente + 1;
    // Digits "12" with exponent 3 need four integer places, so two zeros are appended: 1200.
    if (d.digitos.size() <= inteiros) return d.digitos + QString(inteiros - d.digitos.size(), QLatin1Char('0'));
    return d.digitos.left(inteiros) + separador + d.digitos.mid(inteiros);
}

QString Exponencial(const TDecimal& d, const QString& separador) {
    QString mantissa = d.digitos.left(1);
    if (d.digitos.size() > 1) mantissa += separador + d.digitos.mid(1);
    return mantissa + QStringLiteral("E") + QString::number(d.expoente);
}
}  // namespace

QString FormataNumero(double valor, std::chars_format formato, int precisao) {
    // Up to 309 integer digits, a sign and the point leave 89 places for decimals.
    char texto[400];  // the widest fixed double with its digits
    const char* fim = std::to_chars(texto, texto + sizeof texto, valor, formato, precisao).ptr;
    QString numero = QString::fromLatin1(texto, fim - texto);
    return numero.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

QString FormataGeral(double valor) {
    if (std::isnan(valor)) return QStringLiteral("NAN");
    if (std::isinf(valor)) return valor > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (valor == 0) return QStringLiteral("0");
    const QString separador = QLocale().decimalPoint();
    // The notation is chosen by the exponent after rounding: 999999999999999.875 rounds up to
    // exponent 15 and comes out as "1E15".
    const TDecimal d = Decompoe(valor);
    const bool fixo = d.expoente >= MenorExpoenteFixo && d.expoente <= MaiorExpoenteFixo;
    const QString texto = fixo ? Fixo(d, separador) : Exponencial(d, separador);
    return valor < 0 ? QStringLiteral("-") + texto : texto;
}
