/*
 * Matrix storage, range errors and product, with indices from 1 and every element starting at
 * zero.
 */
#include "model/uMatriz.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <string>

#include "platform/uMensagem.h"

// Negative sizes become 0. Both factors are widened before multiplying, since 50000 x 50000 would
// overflow a 32-bit int.
TMatriz::TMatriz(int Linhas, int Colunas)
    : linhas_(std::max(Linhas, 0)), colunas_(std::max(Colunas, 0)),
      elementos_(static_cast<std::size_t>(linhas_) * static_cast<std::size_t>(colunas_), 0.0) {}

void TMatriz::ElementoForaDaMatriz(int i, int j) const {
    throw std::out_of_range("TMatriz: elemento (" + std::to_string(i) + ", " + std::to_string(j) + ") fora de uma matriz " +
                            std::to_string(linhas_) + "x" + std::to_string(colunas_));
}

void TMatriz::LinhaForaDaMatriz(int i) const {
    throw std::out_of_range("TMatriz: linha " + std::to_string(i) + " fora de 1.." + std::to_string(linhas_));
}

// The number is drawn on first request and then kept. Counting starts at 1, leaving 0 for "not
// drawn yet"; relaxed order is enough because only uniqueness matters.
std::uint64_t TMatriz::TMarca::Valor() const {
    static std::atomic<std::uint64_t> ultima{0};
    if (valor_ == 0) valor_ = ultima.fetch_add(1, std::memory_order_relaxed) + 1;
    return valor_;
}

std::optional<TMatriz> TMatriz::Multiplicar(const TMatriz& A, const TMatriz& B) {
    if (A.Colunas() != B.Linhas()) {
        MostraMensagem("Não é possível fazer a multiplicação de AxB");
        return std::nullopt;
    }
    TMatriz C(A.Linhas(), B.Colunas());
    // C's zeros serve as the running sums: row (1, 2) by column (3, 4) goes 0, 3, 11.
    for (int i = 1; i <= A.Linhas(); ++i)
        for (int j = 1; j <= B.Colunas(); ++j)
            for (int k = 1; k <= A.Colunas(); ++k)
                C.DefinirElemento(i, j, A.ObterElemento(i, k) * B.ObterElemento(k, j) + C.ObterElemento(i, j));
    return C;
}
