#include "history/uCorrecoes.h"

#include <cstring>

void TCorrecoes::Anota(std::uint64_t posicao, std::uint64_t diferenca) {
    if (diferenca == 0) return;
    Escreve(posicao - proxima_);
    // Zigzag: small differences of either sign give small numbers.
    const auto d = static_cast<std::int64_t>(diferenca);
    Escreve((static_cast<std::uint64_t>(d) << 1) ^ static_cast<std::uint64_t>(d >> 63));
    proxima_ = posicao + 1;
}

void TCorrecoes::Fecha() {
    if (tamanho_ == capacidade_) return;
    if (tamanho_ == 0) {
        bytes_.reset();
        capacidade_ = 0;
        return;
    }
    try {
        auto justos = std::make_unique_for_overwrite<std::uint8_t[]>(tamanho_);
        std::memcpy(justos.get(), bytes_.get(), tamanho_);
        bytes_ = std::move(justos);
        capacidade_ = tamanho_;
    } catch (const std::bad_alloc&) {
    }
}
