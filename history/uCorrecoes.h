#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

// What an inverse map leaves wrong in a list of doubles, so that it can be put
// right bit for bit: for each value it did not give back exactly, its position and
// the difference of the two bit patterns, both as variable-length integers (a
// difference of a few units in the last place takes a byte). Values given back
// exactly cost nothing.
class TCorrecoes {
public:
    // The value at posicao should be exato where the inverse gives obtido; positions
    // come in increasing order.
    void Anota(std::uint64_t posicao, double exato, double obtido) {
        const std::uint64_t diferenca = std::bit_cast<std::uint64_t>(exato) - std::bit_cast<std::uint64_t>(obtido);
        if (diferenca == 0) return;
        Escreve(posicao - proxima_);
        // Zigzag: small differences of either sign give small numbers.
        const auto d = static_cast<std::int64_t>(diferenca);
        Escreve((static_cast<std::uint64_t>(d) << 1) ^ static_cast<std::uint64_t>(d >> 63));
        proxima_ = posicao + 1;
    }
    // No more values to note: the spare room is given back.
    void Fecha() { bytes_.shrink_to_fit(); }
    std::size_t Bytes() const { return bytes_.capacity(); }

    // Puts the noted values right in the order of their positions.
    class TLeitor {
    public:
        explicit TLeitor(const TCorrecoes& correcoes)
            : atual_(correcoes.bytes_.data()), fim_(atual_ + correcoes.bytes_.size()) {
            Avanca(0);
        }
        // The value at posicao (increasing from call to call) as it was noted.
        void Corrige(std::uint64_t posicao, double& valor) {
            if (posicao != proxima_ || !tem_) return;
            valor = std::bit_cast<double>(std::bit_cast<std::uint64_t>(valor) + diferenca_);
            Avanca(posicao + 1);
        }

    private:
        void Avanca(std::uint64_t depois) {
            tem_ = atual_ != fim_;
            if (!tem_) return;
            proxima_ = depois + Le();
            const std::uint64_t z = Le();
            diferenca_ = (z >> 1) ^ (~(z & 1) + 1);
        }
        std::uint64_t Le() {
            std::uint64_t valor = 0;
            for (int deslocamento = 0;; deslocamento += 7) {
                const std::uint8_t b = *atual_++;
                valor |= std::uint64_t(b & 0x7F) << deslocamento;
                if (!(b & 0x80)) return valor;
            }
        }

        const std::uint8_t* atual_;
        const std::uint8_t* fim_;
        bool tem_ = false;
        std::uint64_t proxima_ = 0, diferenca_ = 0;
    };

private:
    void Escreve(std::uint64_t valor) {
        while (valor >= 0x80) {
            bytes_.push_back(static_cast<std::uint8_t>(valor | 0x80));
            valor >>= 7;
        }
        bytes_.push_back(static_cast<std::uint8_t>(valor));
    }

    std::vector<std::uint8_t> bytes_;
    std::uint64_t proxima_ = 0;  // the position after the last noted
};
