#include "ui/uFormatacao.h"

#include <QLocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>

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

TDecimal Decompoe(double valor) {
    char texto[32];
    std::snprintf(texto, sizeof texto, "%.*e", DigitosSignificativos - 1, std::fabs(valor));
    // "d.dddddddddddddde±x"
    QString digitos = QString::fromLatin1(texto, 1) + QString::fromLatin1(texto + 2, DigitosSignificativos - 1);
    while (digitos.size() > 1 && digitos.endsWith(QLatin1Char('0'))) digitos.chop(1);
    return {digitos, std::atoi(texto + DigitosSignificativos + 2)};
}

QString Fixo(const TDecimal& d, const QString& separador) {
    if (d.expoente < 0) return QStringLiteral("0") + separador + QString(-d.expoente - 1, QLatin1Char('0')) + d.digitos;
    const int inteiros = d.expoente + 1;
    if (d.digitos.size() <= inteiros) return d.digitos + QString(inteiros - d.digitos.size(), QLatin1Char('0'));
    return d.digitos.left(inteiros) + separador + d.digitos.mid(inteiros);
}

QString Exponencial(const TDecimal& d, const QString& separador) {
    QString mantissa = d.digitos.left(1);
    if (d.digitos.size() > 1) mantissa += separador + d.digitos.mid(1);
    return mantissa + QStringLiteral("E") + QString::number(d.expoente);
}
}  // namespace

QString FormataGeral(double valor) {
    if (std::isnan(valor)) return QStringLiteral("NAN");
    if (std::isinf(valor)) return valor > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (valor == 0) return QStringLiteral("0");
    const QString separador = QLocale().decimalPoint();
    const TDecimal d = Decompoe(valor);
    const bool fixo = d.expoente >= MenorExpoenteFixo && d.expoente <= MaiorExpoenteFixo;
    const QString texto = fixo ? Fixo(d, separador) : Exponencial(d, separador);
    return valor < 0 ? QStringLiteral("-") + texto : texto;
}
