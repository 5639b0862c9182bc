// The test program's own operator new and delete, over malloc and free, with the
// failures that TFalhaDeAlocacao arms.
#include "tests/ui/uFalhaDeAlocacao.h"

#include <dlfcn.h>
#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>
#include <thread>

namespace {

enum class TModo { Desarmado, NaAlocacao, AlemDe };

std::atomic<TModo> modo{TModo::Desarmado};
std::atomic<std::thread::id> armador{};
long restantes = 0;          // allocations before the one that fails
long long folga = 0;         // bytes that may still be allocated
std::atomic<bool> falhou{false};

bool Conta() { return modo.load(std::memory_order_relaxed) != TModo::Desarmado && std::this_thread::get_id() == armador.load(); }

// Qt's own code is not written to survive an exception in the middle of its work:
// what it allocates itself is never refused, only what the program does.
bool DoQt(void* chamador) {
    Dl_info info;
    return dladdr(chamador, &info) != 0 && info.dli_fname != nullptr && std::strstr(info.dli_fname, "libQt6") != nullptr;
}

void* Aloca(std::size_t tamanho, void* chamador) {
    if (Conta() && !DoQt(chamador)) {
        if (modo == TModo::NaAlocacao && --restantes == 0) {
            modo = TModo::Desarmado;
            falhou = true;
            throw std::bad_alloc();
        }
        if (modo == TModo::AlemDe && static_cast<long long>(tamanho) > folga) {
            falhou = true;
            throw std::bad_alloc();
        }
    }
    void* bloco = std::malloc(tamanho == 0 ? 1 : tamanho);
    if (bloco == nullptr) throw std::bad_alloc();
    if (Conta() && modo == TModo::AlemDe) folga -= static_cast<long long>(malloc_usable_size(bloco));
    return bloco;
}

void Libera(void* bloco) noexcept {
    if (bloco == nullptr) return;
    if (Conta() && modo == TModo::AlemDe) folga += static_cast<long long>(malloc_usable_size(bloco));
    std::free(bloco);
}

// Those who ask for memory without an exception have their own way out, which
// these tests leave alone: they are never refused.
void* AlocaSemExcecao(std::size_t tamanho) noexcept {
    void* bloco = std::malloc(tamanho == 0 ? 1 : tamanho);
    if (bloco != nullptr && Conta() && modo == TModo::AlemDe) folga -= static_cast<long long>(malloc_usable_size(bloco));
    return bloco;
}

void Arma(TModo novo) {
    falhou = false;
    armador = std::this_thread::get_id();
    modo = novo;
}

}  // namespace

TFalhaDeAlocacao TFalhaDeAlocacao::NaAlocacao(long n) {
    restantes = n;
    Arma(TModo::NaAlocacao);
    return {};
}

TFalhaDeAlocacao TFalhaDeAlocacao::AlemDe(std::size_t bytes) {
    folga = static_cast<long long>(bytes);
    Arma(TModo::AlemDe);
    return {};
}

TFalhaDeAlocacao::~TFalhaDeAlocacao() { modo = TModo::Desarmado; }

bool TFalhaDeAlocacao::Falhou() { return falhou; }

void* operator new(std::size_t tamanho) { return Aloca(tamanho, __builtin_return_address(0)); }
void* operator new[](std::size_t tamanho) { return Aloca(tamanho, __builtin_return_address(0)); }
void* operator new(std::size_t tamanho, const std::nothrow_t&) noexcept { return AlocaSemExcecao(tamanho); }
void* operator new[](std::size_t tamanho, const std::nothrow_t&) noexcept { return AlocaSemExcecao(tamanho); }
void operator delete(void* bloco) noexcept { Libera(bloco); }
void operator delete[](void* bloco) noexcept { Libera(bloco); }
void operator delete(void* bloco, std::size_t) noexcept { Libera(bloco); }
void operator delete[](void* bloco, std::size_t) noexcept { Libera(bloco); }
void operator delete(void* bloco, const std::nothrow_t&) noexcept { Libera(bloco); }
void operator delete[](void* bloco, const std::nothrow_t&) noexcept { Libera(bloco); }
