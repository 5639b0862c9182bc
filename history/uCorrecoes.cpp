/*
 * Trims the notes' buffer to the bytes written once noting ends.
 */
#include "history/uCorrecoes.h"

#include <cstring>

void TCorrecoes::Fecha() {
    if (tamanho_ == capacidade_) return;
    if (tamanho_ == 0) {
        bytes_.reset();
        capacidade_ = 0;
        return;
    }
    try {
        // Allocated before any member changes, so a bad_alloc leaves the notes intact.
        auto justos = std::make_unique_for_overwrite<std::uint8_t[]>(tamanho_);
        std::memcpy(justos.get(), bytes_.get(), tamanho_);
        // Frees the old buffer, so a TLeitor must be made after this.
        bytes_ = std::move(justos);
        capacidade_ = tamanho_;
    } catch (const std::bad_alloc&) {
    }
}
