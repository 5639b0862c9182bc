#include "files/uNumeroJson.h"

#include <cmath>
#include <limits>

namespace {
const QString MenosZero = QStringLiteral("-0");
const QString NaoNumero = QStringLiteral("NaN");
const QString Infinito = QStringLiteral("Infinity");
const QString MenosInfinito = QStringLiteral("-Infinity");
}  // namespace

QJsonValue NumeroJson(double valor) {
    if (std::isnan(valor)) return NaoNumero;
    if (std::isinf(valor)) return valor > 0 ? Infinito : MenosInfinito;
    if (valor == 0 && std::signbit(valor)) return MenosZero;
    return valor;
}

std::optional<double> NumeroDeJson(const QJsonValue& valor) {
    if (valor.isDouble()) return valor.toDouble();
    if (!valor.isString()) return std::nullopt;
    const QString texto = valor.toString();
    if (texto == MenosZero) return -0.0;
    if (texto == NaoNumero) return std::numeric_limits<double>::quiet_NaN();
    if (texto == Infinito) return std::numeric_limits<double>::infinity();
    if (texto == MenosInfinito) return -std::numeric_limits<double>::infinity();
    return std::nullopt;
}
