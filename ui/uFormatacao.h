#pragma once
#include <QString>
#include <charconv>

// A number as the fields read it back: the digits 0 to 9 whatever the locale, the
// user's decimal separator and no grouping; formato and precisao as std::to_chars
// takes them.
QString FormataNumero(double valor, std::chars_format formato, int precisao);

// A number as the surface grid shows it: rounded to 15 significant digits, no
// trailing zeros, the user's decimal separator and no grouping. Fixed notation
// from 0.00001 up to 15 digits before the separator, otherwise a mantissa, "E" and
// the exponent ("5E-6", "1E15"). Zero of either sign is "0".
QString FormataGeral(double valor);
