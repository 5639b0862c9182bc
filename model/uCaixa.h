#pragma once
#include <algorithm>
#include <cstdint>
#include <limits>

#include "model/uMatriz.h"

// The least and greatest of some values; empty (Min > Max) before the first.
struct TFaixa {
    double Min = std::numeric_limits<double>::infinity();
    double Max = -std::numeric_limits<double>::infinity();
    // A value that is not a number leaves the range as it was.
    void Estende(double v) {
        Min = std::min(Min, v);
        Max = std::max(Max, v);
    }
};

// The bounds of some points in world coordinates, axis by axis. Finitude stays 0
// while every coordinate is finite (∞ − ∞ and NaN make it NaN), without a branch.
struct TCaixaDosPontos {
    TFaixa X, Y, Z;
    double Finitude = 0;
    void Inclui(double x, double y, double z) {
        Finitude += (x - x) + (y - y) + (z - z);
        X.Estende(x);
        Y.Estende(y);
        Z.Estende(z);
    }
};

// The box of the first rows of a point matrix (X, Y, Z in its first three columns),
// worked out once and kept while the matrix's Marca stays: a redraw tests an
// object's box without reading its points again. Like the mark, it trusts a writer
// through the matrix's row pointers to write before anything asks for the box.
class TCaixaDasLinhas {
public:
    // Rows 1 to linhas; a matrix with fewer throws std::out_of_range.
    const TCaixaDosPontos& De(const TMatriz& pontos, int linhas) const {
        const std::uint64_t marca = pontos.Marca();
        if (marca != marca_ || linhas != linhas_) Calcula(pontos, linhas, marca);
        return caixa_;
    }

private:
    void Calcula(const TMatriz& pontos, int linhas, std::uint64_t marca) const;

    mutable TCaixaDosPontos caixa_;
    mutable std::uint64_t marca_ = 0;  // of the matrix it was worked out from; 0: none
    mutable int linhas_ = -1;
};
