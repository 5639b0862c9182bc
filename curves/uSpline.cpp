/*
 * Turns the four control points of a B-spline segment into a cubic in t and samples it with
 * additions alone. CoeficientesDoSegmento multiplies the basis matrix by the control coordinates,
 * DiferencasDoSegmento turns the result into start values and forward differences, and Percorre
 * steps these from sample to sample. GerarSegmento only stores what Percorre hands it. The range
 * of j is checked where the control points are read, so each path to the coefficients passes that
 * check.
 */
#include "curves/uSpline.h"

#include <limits>
#include <stdexcept>
#include <string>

#include "model/uClasse.h"

TSpline::TSpline(std::string Nome)
    : TObjetoPontos(std::move(Nome), TipoDaClasse(TClasse::Spline)), matrizBase_(CriarMatrizBase()) {}

// Rows stand for t³, t², t and 1, columns for the four control points. The last row adds up to 1
// and the others to 0, so moving all four points by the same amount moves the curve by that
// amount. At t = 0 only the last row counts: the curve starts at 1/6, 2/3 and 1/6 of the first
// three points.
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

std::array<std::array<double, 4>, 3> TSpline::CoeficientesDoSegmento(int j) const {
    // Six control points give segments 1 to 3, and segment 3 reads points 3 to 6. With fewer than
    // four points NumSegmentos() is 0 and every j throws.
    if (j < 1 || j > NumSegmentos())
        throw std::out_of_range("TSpline " + Nome + ": segmento " + std::to_string(j) + " de " +
                                std::to_string(NumSegmentos()));
    const TPonto* pontos[4] = {&ObterPonto(j), &ObterPonto(j + 1), &ObterPonto(j + 2), &ObterPonto(j + 3)};
    std::array<std::array<double, 4>, 3> coeficientes{};
    // The product of the basis matrix and the column of control coordinates, each
    // sum taken as the matrix product takes it: from 0, in the order of k.
    for (int i = 0; i < 4; ++i) {
        const double* base = matrizBase_.Linha(i + 1);
        double x = 0, y = 0, z = 0;
        for (int k = 0; k < 4; ++k) {
            x = base[k] * pontos[k]->X + x;
            y = base[k] * pontos[k]->Y + y;
            z = base[k] * pontos[k]->Z + z;
        }
        coeficientes[0][static_cast<std::size_t>(i)] = x;
        coeficientes[1][static_cast<std::size_t>(i)] = y;
        coeficientes[2][static_cast<std::size_t>(i)] = z;
    }
    return coeficientes;
}

std::array<TMatriz, 3> TSpline::Coeficientes(int j) const {
    const auto coeficientes = CoeficientesDoSegmento(j);
    std::array<TMatriz, 3> colunas{TMatriz(4, 1), TMatriz(4, 1), TMatriz(4, 1)};
    for (std::size_t eixo = 0; eixo < 3; ++eixo)
        for (int i = 1; i <= 4; ++i)
            colunas[eixo].DefinirElemento(i, 1, coeficientes[eixo][static_cast<std::size_t>(i - 1)]);
    return colunas;
}

// With h = 1/n, the first difference is f(h) − f(0), and the third is constant because f is a
// cubic. For a = 1, b = c = d = 0 and n = 2 this gives {0, 0.125, 0.75, 0.75}, from which Percorre
// makes 0, 0.125 and 1: t³ at 0, 0.5 and 1.
std::array<double, 4> TSpline::DiferencasIniciais(int n, double a, double b, double c, double d) {
    if (n < 1) throw std::invalid_argument("TSpline::DiferencasIniciais: passos < 1");
    const double h = 1.0 / n;
    const double h2 = h * h;
    const double h3 = h2 * h;
    return {d, a * h3 + b * h2 + c * h, 6 * a * h3 + 2 * b * h2, 6 * a * h3};
}

TSpline::TDiferencas TSpline::DiferencasDoSegmento(int j, int n) const {
    // The samples are n + 1, a count that must fit in an int.
    if (n == std::numeric_limits<int>::max()) throw std::length_error("TSpline: passos demais");
    const auto coeficientes = CoeficientesDoSegmento(j);
    TDiferencas estado;
    for (std::size_t eixo = 0; eixo < 3; ++eixo) {
        const auto& [a, b, c, d] = coeficientes[eixo];
        estado[eixo] = DiferencasIniciais(n, a, b, c, d);
    }
    return estado;
}

TMatriz TSpline::GerarSegmento(int j, int n) const {
    const TDiferencas estado = DiferencasDoSegmento(j, n);  // every argument checked first
    TMatriz r(3, n + 1);
    int k = 0;
    // k goes up before the writes because the matrix counts columns from 1. Percorre calls this n
    // + 1 times, which fills r exactly.
    auto guarda = [&](const TXYZ& p) {
        ++k;
        r.DefinirElemento(1, k, p.X);
        r.DefinirElemento(2, k, p.Y);
        r.DefinirElemento(3, k, p.Z);
    };
    Percorre(estado, n, guarda);
    return r;
}
