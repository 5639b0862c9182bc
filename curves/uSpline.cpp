#include "curves/uSpline.h"

#include <limits>
#include <stdexcept>
#include <string>

TSpline::TSpline(std::string Nome) : TObjetoPontos(std::move(Nome), "Spline"), matrizBase_(CriarMatrizBase()) {}

TMatriz TSpline::CriarMatrizBase() {
    const double base[4][4] = {{-1.0 / 6, 1.0 / 2, -1.0 / 2, 1.0 / 6},
                               {1.0 / 2, -1.0, 1.0 / 2, 0.0},
                               {-1.0 / 2, 0.0, 1.0 / 2, 0.0},
                               {1.0 / 6, 2.0 / 3, 1.0 / 6, 0.0}};
    TMatriz m(4, 4);
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j) m.DefinirElemento(i, j, base[i - 1][j - 1]);
    return m;
}

std::array<TMatriz, 3> TSpline::Coeficientes(int j) const {
    if (j < 1 || j > NumSegmentos())
        throw std::out_of_range("TSpline " + Nome + ": segmento " + std::to_string(j) + " de " +
                                std::to_string(NumSegmentos()));
    TMatriz gx(4, 1), gy(4, 1), gz(4, 1);
    for (int k = 1; k <= 4; ++k) {
        const TPonto& p = ObterPonto(j + k - 1);
        gx.DefinirElemento(k, 1, p.X);
        gy.DefinirElemento(k, 1, p.Y);
        gz.DefinirElemento(k, 1, p.Z);
    }
    return {TMatriz::Multiplicar(matrizBase_, gx).value(), TMatriz::Multiplicar(matrizBase_, gy).value(),
            TMatriz::Multiplicar(matrizBase_, gz).value()};
}

std::array<double, 4> TSpline::DiferencasIniciais(int n, double a, double b, double c, double d) {
    if (n < 1) throw std::invalid_argument("TSpline::DiferencasIniciais: passos < 1");
    const double h = 1.0 / n;
    const double h2 = h * h;
    const double h3 = h2 * h;
    return {d, a * h3 + b * h2 + c * h, 6 * a * h3 + 2 * b * h2, 6 * a * h3};
}

TMatriz TSpline::GerarSegmento(int j, int n) const {
    // The result has n + 1 columns, a count that must fit in an int.
    if (n == std::numeric_limits<int>::max()) throw std::length_error("TSpline::GerarSegmento: passos demais");
    const std::array<TMatriz, 3> coeficientes = Coeficientes(j);
    std::array<std::array<double, 4>, 3> estado;
    for (int eixo = 0; eixo < 3; ++eixo) {
        const TMatriz& c = coeficientes[static_cast<std::size_t>(eixo)];
        estado[static_cast<std::size_t>(eixo)] = DiferencasIniciais(
            n, c.ObterElemento(1, 1), c.ObterElemento(2, 1), c.ObterElemento(3, 1), c.ObterElemento(4, 1));
    }
    TMatriz r(3, n + 1);
    for (int k = 1; k <= n + 1; ++k) {
        for (int eixo = 0; eixo < 3; ++eixo) {
            auto& [f, d1, d2, d3] = estado[static_cast<std::size_t>(eixo)];
            if (k > 1) {
                f = f + d1;
                d1 = d1 + d2;
                d2 = d2 + d3;
            }
            r.DefinirElemento(eixo + 1, k, f);
        }
    }
    return r;
}
