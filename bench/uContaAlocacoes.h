#pragma once
#include <cstddef>

// Every allocation the benchmark program makes is counted (bench/uContaAlocacoes.cpp
// replaces the global operator new), so that a benchmark can say how many a piece
// of work made and how many bytes it asked for.
namespace ContaAlocacoes {
std::size_t Alocacoes();
std::size_t Bytes();
}  // namespace ContaAlocacoes
