#pragma once
#include <cstddef>

// Every allocation the benchmark program makes is counted (bench/uContaAlocacoes.cpp
// replaces the global operator new), so that a benchmark can say how many a piece
// of work made, how many bytes it asked for, and how many it held at most.
namespace ContaAlocacoes {
std::size_t Alocacoes();
std::size_t Bytes();
// The bytes held now, by the allocator's own sizes of the blocks.
std::size_t BytesVivos();
// The most held since the last call of ZeraPico (or the start).
std::size_t Pico();
void ZeraPico();
}  // namespace ContaAlocacoes
