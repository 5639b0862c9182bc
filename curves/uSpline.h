#pragma once
#include <array>

#include "model/uMatriz.h"
#include "model/uObjetoPontos.h"
#include "model/uXYZ.h"

// A uniform cubic B-spline: segment j (1 ≤ j ≤ NumPontos() − 3) is defined by control
// points j to j + 3, put into power form through the basis matrix and sampled by
// forward differences.
class TSpline : public TObjetoPontos {
public:
    explicit TSpline(std::string Nome);

    const TMatriz& MatrizBase() const { return matrizBase_; }
    static TMatriz CriarMatrizBase();
    int NumSegmentos() const { return NumPontos() >= 4 ? NumPontos() - 3 : 0; }

    // Power-form coefficients (a, b, c, d of a·t³ + b·t² + c·t + d) of segment j's
    // X, Y and Z, each a 4 × 1 matrix.
    std::array<TMatriz, 3> Coeficientes(int j) const;
    // Start value and first, second and third forward differences for the step 1/n;
    // n < 1 throws std::invalid_argument.
    static std::array<double, 4> DiferencasIniciais(int n, double a, double b, double c, double d);
    // 3 × (n + 1): column k holds X, Y, Z at t = (k − 1)/n. A segment outside
    // 1..NumSegmentos() throws std::out_of_range, n < 1 std::invalid_argument and an
    // n whose n + 1 columns overflow an int std::length_error.
    TMatriz GerarSegmento(int j, int n) const;
    // The same n + 1 samples of segment j, in order, handed to amostra(const TXYZ&)
    // one at a time: nothing is allocated. Throws as GerarSegmento does.
    template <class Amostra>
    void ParaCadaAmostra(int j, int n, Amostra&& amostra) const;

private:
    // Start value and forward differences of X, Y and Z for segment j and step 1/n.
    using TDiferencas = std::array<std::array<double, 4>, 3>;
    TDiferencas DiferencasDoSegmento(int j, int n) const;
    template <class Amostra>
    static void Percorre(TDiferencas estado, int n, Amostra& amostra);
    // The power-form coefficients a, b, c, d of segment j, one row per axis.
    std::array<std::array<double, 4>, 3> CoeficientesDoSegmento(int j) const;

    TMatriz matrizBase_;
};

template <class Amostra>
void TSpline::ParaCadaAmostra(int j, int n, Amostra&& amostra) const {
    Percorre(DiferencasDoSegmento(j, n), n, amostra);
}

template <class Amostra>
void TSpline::Percorre(TDiferencas estado, int n, Amostra& amostra) {
    for (int k = 1; k <= n + 1; ++k) {
        if (k > 1)
            for (auto& [f, d1, d2, d3] : estado) {
                f = f + d1;
                d1 = d1 + d2;
                d2 = d2 + d3;
            }
        amostra(TXYZ{estado[0][0], estado[1][0], estado[2][0]});
    }
}
