#pragma once
#include <cstddef>

// Asks the memory for a range to be brought into the cache ahead of its use,
// without waiting for it: a large scene is many small blocks wherever the heap put
// them, and each would otherwise be waited for at its first read.
inline void Antecipa(const void* inicio, std::size_t bytes) {
    constexpr std::size_t Linha = 64;
    const auto* p = static_cast<const char*>(inicio);
    for (std::size_t k = 0; k < bytes; k += Linha) __builtin_prefetch(p + k);
}
