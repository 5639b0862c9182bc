#pragma once
#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

// A set of 64-bit keys in one open-addressed table, for the many look-ups of an
// import (each side of each face): no node per key, no removal. The largest key
// is reserved to mark empty places.
class TConjuntoChaves {
public:
    // True when the key was not yet in the set.
    bool Insere(std::uint64_t chave) {
        if (2 * (quantidade_ + 1) > tabela_.size()) Cresce();
        std::size_t i = Lugar(chave, tabela_.size());
        while (tabela_[i] != Vazio) {
            if (tabela_[i] == chave) return false;
            i = (i + 1) & (tabela_.size() - 1);
        }
        tabela_[i] = chave;
        ++quantidade_;
        return true;
    }

private:
    static constexpr std::uint64_t Vazio = ~std::uint64_t(0);

    static std::size_t Lugar(std::uint64_t chave, std::size_t tamanho) {
        // Fibonacci hashing: the high bits of the product spread any keys evenly.
        return static_cast<std::size_t>((chave * 0x9E3779B97F4A7C15ull) >> (64 - std::countr_zero(tamanho)));
    }

    void Cresce() {
        std::vector<std::uint64_t> antiga(std::max<std::size_t>(16, tabela_.size() * 2), Vazio);
        antiga.swap(tabela_);
        for (const std::uint64_t chave : antiga)
            if (chave != Vazio) {
                std::size_t i = Lugar(chave, tabela_.size());
                while (tabela_[i] != Vazio) i = (i + 1) & (tabela_.size() - 1);
                tabela_[i] = chave;
            }
    }

    std::vector<std::uint64_t> tabela_;
    std::size_t quantidade_ = 0;
};
