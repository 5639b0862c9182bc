#pragma once
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The colours of OBJ models: each colour is a material of its own, named after it,
// whose diffuse colour ("Kd", three numbers from 0 to 1) is the colour.

// "cor_RRGGBB", the colour in hexadecimal.
std::string NomeDoMaterial(std::uint32_t cor);

// The three numbers of "Kd" for a colour, each with the fewest places that give
// its 8-bit value back, without a tie, however a reader rounds: "1 0.502 0".
std::string ValoresKd(std::uint32_t cor);

// An 8-bit channel of a "Kd" value, which is clamped to 0..1 first.
std::uint32_t CanalDeKd(double valor);

// The colours of the materials a model uses (materiais), looked up in the material
// libraries it names (bibliotecas, as written after "mtllib"), in the model's own
// folder: a name that is absolute or climbs out of it ("..") is not followed. A
// material that no library defines with a colour, or whose colour is white, gets
// none: a library that is
// missing or cannot be read, or a "Kd" that is not one to three numbers, takes no
// colour away from the model and stops nothing. The libraries read are at most
// MaiorBiblioteca bytes together; the work grows linearly with what they hold.
constexpr qint64 MaiorBiblioteca = qint64(16) * 1024 * 1024;
std::vector<std::optional<std::uint32_t>> CoresDosMateriais(const QString& modelo,
                                                            const std::vector<std::string>& bibliotecas,
                                                            const std::vector<std::string>& materiais);
