#include "uContaAlocacoes.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<std::size_t> alocacoes{0}, bytes{0};

void* Aloca(std::size_t tamanho) {
    alocacoes.fetch_add(1, std::memory_order_relaxed);
    bytes.fetch_add(tamanho, std::memory_order_relaxed);
    if (void* p = std::malloc(tamanho == 0 ? 1 : tamanho)) return p;
    throw std::bad_alloc();
}
}  // namespace

std::size_t ContaAlocacoes::Alocacoes() { return alocacoes.load(); }
std::size_t ContaAlocacoes::Bytes() { return bytes.load(); }

void* operator new(std::size_t tamanho) { return Aloca(tamanho); }
void* operator new[](std::size_t tamanho) { return Aloca(tamanho); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
