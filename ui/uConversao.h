#pragma once
#include <QString>
#include <stdexcept>

// The conversions of typed text into numbers, as the user's locale reads them.
// Blanks before and after the number are ignored. A text that does not convert
// throws TErroConversao, whose what() is the message to show the user.
class TErroConversao : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An optional sign and decimal digits within the 32-bit range.
int StrToInt(const QString& texto);
// A finite number in QLocale()'s notation (its decimal separator, an optional
// exponent); digit grouping, "nan" and "inf" are refused.
double StrToFloat(const QString& texto);
