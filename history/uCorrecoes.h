#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>

// What an inverse map leaves wrong in a list of doubles, so that it can be put
// right bit for bit: for each value it did not give back exactly, its position and
// the difference of the two bit patterns, both as variable-length integers (a
// difference of a few units in the last place takes a byte). Values given back
// exactly cost nothing.
//
// The room for the worst case is taken when the notes are made, before the first
// one, so that noting allocates nothing: a command can change its values and note
// them in the same pass, and running out of memory can only happen before it.
class TCorrecoes {
public:
    // Room to note any of valores values; throws std::bad_alloc.
    explicit TCorrecoes(std::size_t valores)
        : bytes_(std::make_unique_for_overwrite<std::uint8_t[]>(MaximoDeBytes(valores))),
          capacidade_(MaximoDeBytes(valores)) {}

    // What makes obtido, the inverse's value, exato again: nothing (0) when it is
    // already. For loops that work the differences out first and note them later.
    static std::uint64_t Diferenca(double exato, double obtido) {
        return std::bit_cast<std::uint64_t>(exato) - std::bit_cast<std::uint64_t>(obtido);
    }
    // The value at posicao needs that difference; positions come in increasing
    // order, each below the valores the room was taken for, and a difference of 0
    // notes nothing.
    void Anota(std::uint64_t posicao, std::uint64_t diferenca) {
        if (diferenca == 0) return;
        Escreve(posicao - proxima_);
        // Zigzag: small differences of either sign give small numbers.
        const auto d = static_cast<std::int64_t>(diferenca);
        Escreve((static_cast<std::uint64_t>(d) << 1) ^ static_cast<std::uint64_t>(d >> 63));
        proxima_ = posicao + 1;
    }
    void Anota(std::uint64_t posicao, double exato, double obtido) { Anota(posicao, Diferenca(exato, obtido)); }
    // No more values to note: the spare room is given back when memory allows a
    // copy of what was noted (if not, the notes keep the room they have).
    void Fecha();
    std::size_t Bytes() const { return capacidade_; }

    // Puts the noted values right in the order of their positions.
    class TLeitor {
    public:
        explicit TLeitor(const TCorrecoes& correcoes)
            : atual_(correcoes.bytes_.get()), fim_(atual_ + correcoes.tamanho_) {
            Avanca(0);
        }
        // The value at posicao (increasing from call to call) as it was noted.
        void Corrige(std::uint64_t posicao, double& valor) {
            if (posicao != proxima_) [[likely]]
                return;
            valor = std::bit_cast<double>(std::bit_cast<std::uint64_t>(valor) + diferenca_);
            Avanca(posicao + 1);
        }
        // Every noted value at the positions inicio to fim − 1, valores[0] being the
        // one at inicio: a block put right at once, after the blocks before it.
        void CorrigeBloco(std::uint64_t inicio, std::uint64_t fim, double* valores) {
            while (proxima_ < fim) Corrige(proxima_, valores[proxima_ - inicio]);
        }

    private:
        // With nothing more noted, no position is ever the next.
        void Avanca(std::uint64_t depois) {
            if (atual_ == fim_) {
                proxima_ = UINT64_MAX;
                return;
            }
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
        std::uint64_t proxima_ = 0, diferenca_ = 0;
    };

private:
    // A 64-bit difference takes at most 10 bytes. A gap of g positions takes at most
    // 1 + g / 128 bytes, and the gaps and the noted values together are at most the
    // values, so all the gaps take at most one byte a value.
    static constexpr std::size_t MaximoPorValor = 11;
    static std::size_t MaximoDeBytes(std::size_t valores) {
        if (valores > SIZE_MAX / MaximoPorValor) throw std::bad_alloc();
        return MaximoPorValor * valores;
    }

    void Escreve(std::uint64_t valor) {
        std::uint8_t* destino = bytes_.get() + tamanho_;
        while (valor >= 0x80) {
            *destino++ = static_cast<std::uint8_t>(valor | 0x80);
            valor >>= 7;
        }
        *destino++ = static_cast<std::uint8_t>(valor);
        tamanho_ = static_cast<std::size_t>(destino - bytes_.get());
    }

    std::unique_ptr<std::uint8_t[]> bytes_;
    std::size_t capacidade_, tamanho_ = 0;
    std::uint64_t proxima_ = 0;  // the position after the last noted
};
