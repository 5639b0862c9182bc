#pragma once
#include <optional>
#include <string>
#include <string_view>

// A double as JSON that reads back bit for bit. Every finite double but −0 is a JSON
// number, its shortest exact text; JSON has no number for the others, which are the
// texts "-0", "NaN" (with its sign set, "-NaN"), "Infinity" and "-Infinity".
void EscreveNumeroJson(double valor, std::string& saida);
// The double that one of those texts stands for; none for any other text.
std::optional<double> NumeroDoTexto(std::string_view texto);
