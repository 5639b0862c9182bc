#pragma once
#include <cmath>
#include <optional>

// The vertex (1 to numVertices) that a wireframe link names, as the drawing reads
// it: the link's whole part; none when it names no vertex.
inline std::optional<int> VerticeDaLigacao(double ligacao, int numVertices) {
    const double vertice = std::trunc(ligacao);
    if (!(vertice >= 1 && vertice <= numVertices)) return std::nullopt;
    return static_cast<int>(vertice);
}
