#pragma once
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/uAntecipa.h"

// Dense matrix of doubles, 1-based, rows first; element (i, j) is stored at
// (i - 1) * Colunas + (j - 1). A negative size counts as 0.
class TMatriz {
public:
    TMatriz(int Linhas, int Colunas);
    int Linhas() const { return linhas_; }
    int Colunas() const { return colunas_; }

    // A row or column outside the matrix throws std::out_of_range. Inline, with the
    // throw out of line: loops over many elements pay two comparisons each.
    double ObterElemento(int i, int j) const { return elementos_[Posicao(i, j)]; }
    void DefinirElemento(int i, int j, double valor) {
        elementos_[Posicao(i, j)] = valor;
        marca_.Muda();
    }
    // The Colunas() elements of row i, in order, for loops that read whole rows; the
    // row is checked once. Valid until the matrix is next assigned. Writing through
    // the writable one counts, for Marca, as a change made when it was asked for.
    const double* Linha(int i) const {
        if (i < 1 || i > linhas_) LinhaForaDaMatriz(i);
        return elementos_.data() + static_cast<std::size_t>(i - 1) * static_cast<std::size_t>(colunas_);
    }
    double* Linha(int i) {
        marca_.Muda();
        return const_cast<double*>(std::as_const(*this).Linha(i));
    }
    // All Linhas() · Colunas() elements, row after row, for loops over the whole
    // matrix. Valid until the matrix is next assigned; the writable one counts as
    // Linha does.
    const double* Elementos() const { return elementos_.data(); }
    double* Elementos() {
        marca_.Muda();
        return elementos_.data();
    }

    // A mark of the matrix's contents, for what is worked out from them and kept:
    // two calls give the same mark only when the matrix was neither written nor
    // assigned in between, and no two matrices ever share one.
    std::uint64_t Marca() const { return marca_.Valor(); }

    // A · B; when A's columns differ from B's rows, tells the user and gives no matrix.
    static std::optional<TMatriz> Multiplicar(const TMatriz& A, const TMatriz& B);

private:
    std::size_t Posicao(int i, int j) const {
        if (i < 1 || i > linhas_ || j < 1 || j > colunas_) ElementoForaDaMatriz(i, j);
        return static_cast<std::size_t>(i - 1) * static_cast<std::size_t>(colunas_) + static_cast<std::size_t>(j - 1);
    }
    [[noreturn]] void ElementoForaDaMatriz(int i, int j) const;
    [[noreturn]] void LinhaForaDaMatriz(int i) const;

    // Zero while unasked since the last change; a copy, and what a move leaves
    // behind, start unasked.
    class TMarca {
    public:
        TMarca() = default;
        TMarca(const TMarca&) {}
        TMarca(TMarca&& outra) noexcept { outra.Muda(); }
        TMarca& operator=(const TMarca&) {
            Muda();
            return *this;
        }
        TMarca& operator=(TMarca&& outra) noexcept {
            Muda();
            outra.Muda();
            return *this;
        }
        void Muda() { valor_ = 0; }
        std::uint64_t Valor() const;

    private:
        mutable std::uint64_t valor_ = 0;
    };

    int linhas_, colunas_;
    std::vector<double> elementos_;
    TMarca marca_;
};

// Asks the memory for the matrix's elements, without waiting for them.
inline void AntecipaElementos(const TMatriz& matriz) {
    Antecipa(matriz.Elementos(), sizeof(double) * static_cast<std::size_t>(matriz.Linhas()) *
                                     static_cast<std::size_t>(matriz.Colunas()));
}
