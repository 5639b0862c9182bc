/*
 * Turns typed text into an int or a double, or throws through Falha with the translated message,
 * which quotes the text as typed, blanks included.
 */
#include "ui/uConversao.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace {
[[noreturn]] void Falha(const char* formato, const QString& texto) {
    throw TErroConversao(QCoreApplication::translate("TConversao", formato).arg(texto).toStdString());
}
}  // namespace

int StrToInt(const QString& texto) {
    static const QRegularExpression inteiro(QStringLiteral("^[+-]?[0-9]+$"));
    const QString limpo = texto.trimmed();
    bool ok = false;
    // Read in 64 bits: 2147483648 converts and is then refused by the range test, while a number
    // too long even for 64 bits leaves ok false.
    const qlonglong valor = inteiro.match(limpo).hasMatch() ? limpo.toLongLong(&ok) : 0;
    if (!ok || valor < std::numeric_limits<int>::min() || valor > std::numeric_limits<int>::max())
        Falha(QT_TRANSLATE_NOOP("TConversao", "'%1' is not a valid integer value"), texto);
    return static_cast<int>(valor);
}

double StrToFloat(const QString& texto) {
    QLocale local;
    // Where the dot groups thousands, "1.234" is refused instead of being read as 1234.
    local.setNumberOptions(local.numberOptions() | QLocale::RejectGroupSeparator);
    bool ok = false;
    const double valor = local.toDouble(texto.trimmed(), &ok);
    if (!ok || !std::isfinite(valor))
        Falha(QT_TRANSLATE_NOOP("TConversao", "'%1' is not a valid floating point value"), texto);
    return valor;
}
