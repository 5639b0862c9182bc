#pragma once
#include <array>

#include "model/uMatriz.h"
#include "model/uObjetoPontos.h"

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

private:
    TMatriz matrizBase_;
};
