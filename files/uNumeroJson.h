#pragma once
#include <QJsonValue>
#include <optional>

// A double as a JSON value that reads back bit for bit. QJsonDocument writes every
// finite double as its shortest exact text, but writes −0 as 0 and has no text for
// the non-finite values; those four are the texts "-0", "NaN", "Infinity" and
// "-Infinity".
QJsonValue NumeroJson(double valor);
// The double that NumeroJson wrote; none for any other value.
std::optional<double> NumeroDeJson(const QJsonValue& valor);
