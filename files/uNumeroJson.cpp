/*
 * Writes doubles as JSON, with quoted texts for the values that have no number of their own, and
 * reads those texts back; both ways share the same constants, so they cannot drift apart.
 */
#include "files/uNumeroJson.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

constexpr std::string_view MenosZero = "-0", NaoNumero = "NaN", MenosNaoNumero = "-NaN", Infinito = "Infinity",
                           MenosInfinito = "-Infinity";

// Escapes nothing, so texto must hold no quote, backslash or control character.
void EscreveTexto(std::string_view texto, std::string& saida) {
    saida += '"';
    saida += texto;
    saida += '"';
}

}  // namespace

void EscreveNumeroJson(double valor, std::string& saida) {
    if (std::isnan(valor)) return EscreveTexto(std::signbit(valor) ? MenosNaoNumero : NaoNumero, saida);
    if (std::isinf(valor)) return EscreveTexto(valor > 0 ? Infinito : MenosInfinito, saida);
    // −0 compares equal to 0, so only the sign bit tells them apart.
    if (valor == 0 && std::signbit(valor)) return EscreveTexto(MenosZero, saida);
    char texto[32];
    const auto fim = std::to_chars(texto, texto + sizeof texto, valor).ptr;
    saida.append(texto, fim);
}

// The match is exact: "nan" or "+Infinity" gives none.
std::optional<double> NumeroDoTexto(std::string_view texto) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    if (texto == MenosZero) return -0.0;
    if (texto == NaoNumero) return nan;
    if (texto == MenosNaoNumero) return -nan;
    if (texto == Infinito) return inf;
    if (texto == MenosInfinito) return -inf;
    return std::nullopt;
}
