/*
 * Turns the link matrix into pairs in two passes over the same walk: the first counts, the second
 * stores. Memory is thus reserved once, before any pair is written. The result is a view of the
 * kept vector, so a later call that works the pairs out again invalidates it.
 */
#include "model/uParesLigados.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace {

// Calls f(a, b) for each link that names a vertex, in order, with both positions
// counted from 0.
template <class F>
void ParaCadaLigacao(const TMatriz& ligacoes, int numVertices, int colunas, F f) {
    for (int i = 1; i <= numVertices; ++i) {
        const double* linha = ligacoes.Linha(i);
        for (int j = 0; j < colunas && linha[j] != 0.0; ++j) {
            // Truncated before the range test: with 8 vertices, 3.7 gives position 2, while 0.5
            // becomes 0 and is skipped without ending the row.
            const double v = std::trunc(linha[j]);
            if (v >= 1 && v <= numVertices) f(i - 1, static_cast<int>(v) - 1);
        }
    }
}

}  // namespace

std::optional<std::span<const TParLigado>> TParesLigados::De(const TMatriz& ligacoes, int numVertices,
                                                             int maxLigacoes) {
    // With 256 vertices the last position is 255, the largest a uint8_t holds, so the casts below
    // cannot wrap.
    if (numVertices > MaxVertices) return std::nullopt;
    const std::uint64_t marca = ligacoes.Marca();
    if (marca == marca_ && numVertices == numVertices_ && maxLigacoes == maxLigacoes_) return pares_;
    const int colunas = std::min(ligacoes.Colunas(), maxLigacoes);
    std::size_t total = 0;
    ParaCadaLigacao(ligacoes, numVertices, colunas, [&](int, int) { ++total; });
    marca_ = 0;  // forgotten before anything can fail
    pares_.clear();
    try {
        pares_.reserve(total);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
    ParaCadaLigacao(ligacoes, numVertices, colunas, [&](int a, int b) {
        pares_.push_back({static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b)});
    });
    marca_ = marca;
    numVertices_ = numVertices;
    maxLigacoes_ = maxLigacoes;
    return pares_;
}
