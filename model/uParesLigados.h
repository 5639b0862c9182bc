#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "model/uMatriz.h"

// A wireframe link as the positions of its two vertices in the vertex matrix,
// counted from 0 (a wireframe that has them holds at most 256 vertices).
struct TParLigado {
    std::uint8_t A, B;
};

// A wireframe's links as pairs of vertex positions, worked out from its link matrix
// once and kept until that matrix or the number of vertices changes: a redraw reads
// them instead of the link table's numbers.
class TParesLigados {
public:
    // Vertices the pairs can name.
    static constexpr int MaxVertices = 256;

    // Every link that names a vertex (its number truncated lies in 1..numVertices),
    // vertex by vertex, each vertex's links in order up to its first 0, among the
    // first maxLigacoes columns. None for more than MaxVertices vertices, or when
    // there is no memory to keep them.
    std::optional<std::span<const TParLigado>> De(const TMatriz& ligacoes, int numVertices, int maxLigacoes);

private:
    std::vector<TParLigado> pares_;
    std::uint64_t marca_ = 0;  // of the link matrix they were worked out from
    int numVertices_ = -1, maxLigacoes_ = -1;
};
