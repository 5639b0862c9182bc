/*
 * Builds compact JSON by appending to one string, keeping only the nesting depth, an emptiness
 * flag per level and whether a field name was just written. Names, values and opening brackets all
 * go through Separa first, which settles the comma from that state. Callers must therefore pair
 * each opening with its closing and follow each name with one value.
 */
#include "files/uEscritorJson.h"

#include <QString>
#include <charconv>
#include <simdjson.h>
#include <stdexcept>

#include "files/uNumeroJson.h"

namespace {

void EscreveEscapado(std::string_view texto, std::string& saida) {
    static constexpr char Hex[] = "0123456789abcdef";
    saida += '"';
    for (const char c : texto) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '"': saida += "\\\""; break;
            case '\\': saida += "\\\\"; break;
            case '\b': saida += "\\b"; break;
            case '\f': saida += "\\f"; break;
            case '\n': saida += "\\n"; break;
            case '\r': saida += "\\r"; break;
            case '\t': saida += "\\t"; break;
            default:
                if (byte < 0x20) {
                    saida += "\\u00";
                    saida += Hex[byte >> 4];
                    saida += Hex[byte & 0xF];
                } else {
                    saida += c;
                }
        }
    }
    saida += '"';
}

}  // namespace

void TEscritorJson::Separa() {
    if (depoisDoNome_) {
        depoisDoNome_ = false;
        return;
    }
    if (!vazio_[profundidade_]) saida_ += ',';
    vazio_[profundidade_] = false;
}

void TEscritorJson::Abre(char c) {
    if (profundidade_ == MaiorProfundidade) throw std::logic_error("TEscritorJson: aninhado fundo demais");
    // Called before the depth grows, so that the comma and the flag are the parent's; the new
    // level then starts empty.
    Separa();
    saida_ += c;
    vazio_[++profundidade_] = true;
}

void TEscritorJson::Fecha(char c) {
    --profundidade_;
    saida_ += c;
}

void TEscritorJson::Campo(std::string_view nome) {
    Separa();
    EscreveEscapado(nome, saida_);
    saida_ += ':';
    depoisDoNome_ = true;
}

void TEscritorJson::Numero(double valor) {
    Separa();
    EscreveNumeroJson(valor, saida_);
}

void TEscritorJson::Inteiro(int valor) {
    Separa();
    char texto[16];
    saida_.append(texto, std::to_chars(texto, texto + sizeof texto, valor).ptr);
}

void TEscritorJson::Logico(bool valor) {
    Separa();
    saida_ += valor ? "true" : "false";
}

void TEscritorJson::Texto(std::string_view texto) {
    Separa();
    // Valid text is escaped without a copy; only the rest takes the round trip through UTF-16,
    // which puts in the replacement characters.
    if (simdjson::validate_utf8(texto.data(), texto.size())) return EscreveEscapado(texto, saida_);
    const QByteArray valido = QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size())).toUtf8();
    EscreveEscapado(std::string_view(valido.constData(), static_cast<std::size_t>(valido.size())), saida_);
}
