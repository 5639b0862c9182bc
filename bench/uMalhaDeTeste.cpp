/*
 * Writes a triangle mesh as OBJ text into a temporary folder. The constructor turns the wanted
 * triangle count into a grid side, builds the whole text in memory, vertices before faces, and
 * saves it in one write.
 */
#include "uMalhaDeTeste.h"

#include <QFile>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace {

// Within the start-up window (±233 × ±262), in front of the viewer.
constexpr double MeiaLargura = 210, MeiaAltura = 240, Profundidade = 100, Ondulacao = 30;

// Each formatted piece must fit in 95 characters, because n is the full length even when the
// output is cut.
void Acrescenta(std::string& texto, const char* formato, auto... valores) {
    char linha[96];
    const int n = std::snprintf(linha, sizeof linha, formato, valores...);
    texto.append(linha, static_cast<std::size_t>(n));
}

std::string Obj(int lado) {
    std::string texto = "# malha de teste: " + std::to_string(lado) + " x " + std::to_string(lado) + " celulas\no malha\n";
    for (int j = 0; j <= lado; ++j)
        for (int i = 0; i <= lado; ++i) {
            // u and v run from 0 to 1, so the sheet spans ±210 by ±240; lado must be at least 1
            // for the divisions.
            const double u = double(i) / lado, v = double(j) / lado;
            Acrescenta(texto, "v %.6f %.6f %.6f\n", (2 * u - 1) * MeiaLargura, (2 * v - 1) * MeiaAltura,
                       Profundidade + Ondulacao * std::sin(9 * u) * std::cos(7 * v));
        }
    // Vertex (i, j) is number j·(lado + 1) + i + 1; each cell is split along its diagonal.
    auto numero = [lado](int i, int j) { return j * (lado + 1) + i + 1; };
    for (int j = 0; j < lado; ++j)
        for (int i = 0; i < lado; ++i) {
            // With lado = 2, the first cell has a = 1, b = 2, c = 5, d = 4, giving faces 1 2 5 and
            // 1 5 4.
            const int a = numero(i, j), b = numero(i + 1, j), c = numero(i + 1, j + 1), d = numero(i, j + 1);
            Acrescenta(texto, "f %d %d %d\nf %d %d %d\n", a, b, c, a, c, d);
        }
    return texto;
}

}  // namespace

// 1000 triangles give a side of 22 (the root of 500, rounded), hence 968 triangles.
TMalhaDeTeste::TMalhaDeTeste(int triangulos)
    : lado_(std::max(1, static_cast<int>(std::lround(std::sqrt(triangulos / 2.0))))),
      caminho_(pasta_.filePath(QStringLiteral("malha.obj"))) {
    const std::string texto = Obj(lado_);
    QFile arquivo(caminho_);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(texto.data(), qint64(texto.size())) != qint64(texto.size()))
        throw std::runtime_error("a malha de teste não pôde ser gravada");
}
