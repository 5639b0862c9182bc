/*
 * Routes the global new and delete through one pair of functions over malloc and free, which keep
 * shared atomic counters that the query functions read.
 */
#include "uContaAlocacoes.h"

#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <new>

namespace {
std::atomic<std::size_t> alocacoes{0}, bytes{0}, vivos{0}, pico{0};

void* Aloca(std::size_t tamanho) {
    alocacoes.fetch_add(1, std::memory_order_relaxed);
    bytes.fetch_add(tamanho, std::memory_order_relaxed);
    // malloc(0) may return null, which would pass for a failure, so an empty request takes one
    // byte.
    void* p = std::malloc(tamanho == 0 ? 1 : tamanho);
    if (!p) throw std::bad_alloc();
    // Libera subtracts this same usable size, so a block's allocation and release cancel out.
    const std::size_t agora = vivos.fetch_add(malloc_usable_size(p), std::memory_order_relaxed) + malloc_usable_size(p);
    std::size_t maior = pico.load(std::memory_order_relaxed);
    // A failed exchange reloads maior, so the loop ends once the peak is at least agora.
    while (agora > maior && !pico.compare_exchange_weak(maior, agora, std::memory_order_relaxed)) {
    }
    return p;
}

void Libera(void* p) noexcept {
    if (!p) return;
    vivos.fetch_sub(malloc_usable_size(p), std::memory_order_relaxed);
    std::free(p);
}
}  // namespace

std::size_t ContaAlocacoes::Alocacoes() { return alocacoes.load(); }
std::size_t ContaAlocacoes::Bytes() { return bytes.load(); }
std::size_t ContaAlocacoes::BytesVivos() { return vivos.load(); }
std::size_t ContaAlocacoes::Pico() { return pico.load(); }
// The peak restarts from what is held now, not from zero.
void ContaAlocacoes::ZeraPico() { pico.store(vivos.load()); }

void* operator new(std::size_t tamanho) { return Aloca(tamanho); }
void* operator new[](std::size_t tamanho) { return Aloca(tamanho); }
void operator delete(void* p) noexcept { Libera(p); }
void operator delete[](void* p) noexcept { Libera(p); }
void operator delete(void* p, std::size_t) noexcept { Libera(p); }
void operator delete[](void* p, std::size_t) noexcept { Libera(p); }
