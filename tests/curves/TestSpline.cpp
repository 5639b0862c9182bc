/*
 * Checks TSpline from its basis matrix up to sampled curve points. The helpers build a spline from
 * a list of points, read one column of a sampled segment, and compute the same curve point by a
 * separate formula that serves as the expected value. The Sinuosa fixture feeds one irregular
 * spline to the tests of coefficients, sampling, joints and argument errors. The later tests use
 * inputs simple enough to work out by hand, ending with the starting values of the forward
 * differences that step a cubic along without evaluating its powers.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "tests/apoio/uGeometria.h"
#include "curves/uSpline.h"

namespace {

// Coordinates are cut to int before they are added, so a fractional value in the list would lose
// its fraction. Keep test points whole.
TSpline SplineCom(const std::vector<XYZ>& pontos) {
    TSpline s("s");
    for (const XYZ& p : pontos)
        s.AdicionarPonto(static_cast<int>(p.X), static_cast<int>(p.Y), static_cast<int>(p.Z));
    return s;
}

// Rows 1 to 3 of a sampled segment are X, Y and Z, and the column number k counts from 1.
XYZ Coluna(const TMatriz& m, int k) { return {m.ObterElemento(1, k), m.ObterElemento(2, k), m.ObterElemento(3, k)}; }

// The uniform cubic B-spline through its blending functions, independent of the
// basis matrix and of the forward differences.
XYZ PontoDoSegmento(const TSpline& s, int j, double t) {
    // The four weights add up to 1 for every t. At t = 0 they are 1/6, 4/6, 1/6, 0 and at t = 1
    // they are 0, 1/6, 4/6, 1/6, so the curve passes near its control points rather than through
    // them.
    const double b[4] = {(1 - t) * (1 - t) * (1 - t) / 6, (3 * t * t * t - 6 * t * t + 4) / 6,
                         (-3 * t * t * t + 3 * t * t + 3 * t + 1) / 6, t * t * t / 6};
    XYZ p{0, 0, 0};
    for (int i = 0; i < 4; ++i) {
        // Segment j rests on the control points j to j + 3, counted from 1, so j may not exceed
        // NumPontos() − 3.
        const TPonto& c = s.ObterPonto(j + i);
        p.X += b[i] * c.X;
        p.Y += b[i] * c.Y;
        p.Z += b[i] * c.Z;
    }
    return p;
}

TEST(Spline, NovaNaoTemPontos) {
    const TSpline s("s");
    EXPECT_EQ(s.Tipo, "Spline");
    EXPECT_EQ(s.Nome, "s");
    EXPECT_EQ(s.NumPontos(), 0);
}

class LinhaDaBase : public ::testing::TestWithParam<std::tuple<int, std::array<double, 4>>> {};

// Row i holds the coefficients of t³, t², t and 1, in that order.
TEST_P(LinhaDaBase, GuardaOsValoresDaMatrizBSpline) {
    const auto& [i, linha] = GetParam();
    const TSpline s("s");
    const TMatriz criada = TSpline::CriarMatrizBase();
    ASSERT_EQ(s.MatrizBase().Linhas(), 4);
    ASSERT_EQ(s.MatrizBase().Colunas(), 4);
    for (int j = 1; j <= 4; ++j) {
        // Compared without tolerance, both in the matrix an instance holds and in the one the
        // static function builds. Columns count from 1 and the array from 0.
        EXPECT_EQ(s.MatrizBase().ObterElemento(i, j), linha[static_cast<std::size_t>(j - 1)]) << i << ", " << j;
        EXPECT_EQ(criada.ObterElemento(i, j), linha[static_cast<std::size_t>(j - 1)]) << i << ", " << j;
    }
}

// The first three rows add up to 0 and the last to 1. That is what makes four equal control points
// give a constant curve.
INSTANTIATE_TEST_SUITE_P(
    Casos, LinhaDaBase,
    ::testing::Values(std::tuple{1, std::array{-0.16666666666666666, 0.5, -0.5, 0.16666666666666666}},
                      std::tuple{2, std::array{0.5, -1.0, 0.5, 0.0}}, std::tuple{3, std::array{-0.5, 0.0, 0.5, 0.0}},
                      std::tuple{4, std::array{0.16666666666666666, 0.6666666666666666, 0.16666666666666666, 0.0}}));

TEST(Spline, UmSegmentoPorPontoAlemDoTerceiro) {
    TSpline s("s");
    for (int n = 0; n <= 10; ++n) {
        // The check comes before the addition, so the spline holds exactly n points here: 3 points
        // give 0 segments, 4 give 1 and 10 give 7.
        EXPECT_EQ(s.NumSegmentos(), n >= 4 ? n - 3 : 0) << n << " pontos";
        s.AdicionarPonto(n, 0, 0);
    }
}

TEST(Spline, AdicionarPontoGuardaDoublesComONomeDaCurva) {
    TSpline s("curva");
    s.AdicionarPonto(1, 2, 3);
    EXPECT_TRUE(Proximo(s.ObterPonto(1), {1.0, 2.0, 3.0}, 0));
    EXPECT_EQ(s.ObterPonto(1).Nome, "curva");
    EXPECT_THROW(s.ObterPonto(2), std::out_of_range);
}

// Six control points with unrelated X, Y and Z, three segments.
class Sinuosa : public ::testing::Test {
protected:
    // The segments use points 1 to 4, 2 to 5 and 3 to 6, so neighbours share three control points.
    Sinuosa() : s(SplineCom({{0, 5, -3}, {12, -7, 4}, {3, 20, 9}, {-8, 1, 0}, {15, 6, -11}, {4, -2, 7}})) {}
    TSpline s;
};

// a = (−p0 + 3p1 − 3p2 + p3)/6, b = (3p0 − 6p1 + 3p2)/6, c = (−3p0 + 3p2)/6, d = (p0 + 4p1 + p2)/6
TEST_F(Sinuosa, CoeficientesNaFormaDePotencias) {
    // For X in segment 1, p = 0, 12, 3, −8 gives a = 19/6, b = −10.5, c = 1.5 and d = 8.5.
    for (int j = 1; j <= s.NumSegmentos(); ++j) {
        const auto [cx, cy, cz] = s.Coeficientes(j);
        const TMatriz* coeficientes[] = {&cx, &cy, &cz};
        for (int eixo = 0; eixo < 3; ++eixo) {
            double p[4];
            for (int i = 0; i < 4; ++i) {
                const TPonto& c = s.ObterPonto(j + i);
                p[i] = eixo == 0 ? c.X : eixo == 1 ? c.Y : c.Z;
            }
            const double esperado[4] = {(-p[0] + 3 * p[1] - 3 * p[2] + p[3]) / 6, (3 * p[0] - 6 * p[1] + 3 * p[2]) / 6,
                                        (-3 * p[0] + 3 * p[2]) / 6, (p[0] + 4 * p[1] + p[2]) / 6};
            const TMatriz& m = *coeficientes[eixo];
            ASSERT_EQ(m.Linhas(), 4);
            ASSERT_EQ(m.Colunas(), 1);
            for (int i = 1; i <= 4; ++i)
                EXPECT_NEAR(m.ObterElemento(i, 1), esperado[i - 1], 1e-12) << "segmento " << j << " eixo " << eixo;
        }
    }
}

// Column k holds the point at t = (k − 1)/n: the first at t = 0, the last at t = 1.
TEST_F(Sinuosa, GerarSegmentoAmostraNPassosIguais) {
    // With n = 1 only the two ends are sampled; larger n also tests the points between them.
    for (int n : {1, 2, 7, 50}) {
        for (int j = 1; j <= s.NumSegmentos(); ++j) {
            const TMatriz r = s.GerarSegmento(j, n);
            ASSERT_EQ(r.Linhas(), 3);
            ASSERT_EQ(r.Colunas(), n + 1) << "n = " << n;
            for (int k = 1; k <= n + 1; ++k)
                EXPECT_TRUE(Proximo(Coluna(r, k), PontoDoSegmento(s, j, static_cast<double>(k - 1) / n)))
                    << "segmento " << j << ", n = " << n << ", coluna " << k;
        }
    }
}

// Column 51 of one segment is t = 1 and column 1 of the next is t = 0. Between segments 1 and 2
// both have X = 8/3: 19/6 − 10.5 + 1.5 + 8.5 on one side, (12 + 4·3 − 8)/6 on the other.
TEST_F(Sinuosa, SegmentosConsecutivosSeEncontram) {
    for (int j = 1; j < s.NumSegmentos(); ++j)
        EXPECT_TRUE(Proximo(Coluna(s.GerarSegmento(j, 50), 51), Coluna(s.GerarSegmento(j + 1, 50), 1))) << j;
}

TEST_F(Sinuosa, ArgumentosForaDaFaixaLancam) {
    // Segments count from 1 and there are three, so 4 is the first number past the end.
    for (int j : {0, 4, -1}) {
        EXPECT_THROW(s.Coeficientes(j), std::out_of_range) << j;
        EXPECT_THROW(s.GerarSegmento(j, 50), std::out_of_range) << j;
    }
    for (int n : {0, -1}) {
        EXPECT_THROW(s.GerarSegmento(1, n), std::invalid_argument) << n;
        EXPECT_THROW(TSpline::DiferencasIniciais(n, 1, 0, 0, 0), std::invalid_argument) << n;
    }
    // n steps need n + 1 columns, and INT_MAX + 1 does not fit in an int.
    EXPECT_THROW(s.GerarSegmento(1, INT_MAX), std::length_error);
}

TEST(Spline, SemSegmentosNaoHaCoeficientes) {
    const TSpline s = SplineCom({{0, 0, 0}, {1, 1, 1}, {2, 2, 2}});
    EXPECT_THROW(s.Coeficientes(1), std::out_of_range);
    EXPECT_THROW(s.GerarSegmento(1, 50), std::out_of_range);
}

TEST(Spline, PontosAlinhadosEmXAvancamEmPassosIguais) {
    // The segment starts at (0 + 4·10 + 20)/6 = 10 and ends at 20, so 50 steps advance X by 0.2
    // each.
    const TMatriz r = SplineCom({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 0, 0}}).GerarSegmento(1, 50);
    ASSERT_EQ(r.Colunas(), 51);
    for (int k = 1; k <= 51; ++k)
        EXPECT_TRUE(Proximo(Coluna(r, k), {10 + 0.2 * (k - 1), 0, 0}, 1e-12)) << "coluna " << k;
}

// (0, 0, 0) three times and (6, 0, 0) give X = t³.
TEST(Spline, CubicaPura) {
    const TSpline s = SplineCom({{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {6, 0, 0}});
    const auto [cx, cy, cz] = s.Coeficientes(1);
    EXPECT_NEAR(cx.ObterElemento(1, 1), 1, 1e-15);
    // Exactly zero, because the only nonzero control value, p3, has weight 0 in the rows of t², t
    // and 1.
    for (int i = 2; i <= 4; ++i) EXPECT_EQ(cx.ObterElemento(i, 1), 0.0);
    const TMatriz r = s.GerarSegmento(1, 50);
    EXPECT_EQ(r.ObterElemento(1, 1), 0.0);
    // Column 26 is t = 25/50, and 0.5³ = 0.125.
    EXPECT_NEAR(r.ObterElemento(1, 26), 0.125, 1e-12);
    EXPECT_NEAR(r.ObterElemento(1, 51), 1, 1e-12);
}

TEST(Spline, PontosIguaisDaoUmSoPonto) {
    const TMatriz r = SplineCom({{5, 5, 5}, {5, 5, 5}, {5, 5, 5}, {5, 5, 5}}).GerarSegmento(1, 50);
    for (int k = 1; k <= 51; ++k) EXPECT_TRUE(Proximo(Coluna(r, k), {5, 5, 5}, 1e-12)) << "coluna " << k;
}

// For t³ with the step 1/2 every value is exact.
TEST(Spline, DiferencasIniciaisDeTAoCubo) {
    // With h = 1/2 and a = 1, the first difference is h³ = 0.125, and the second and third are
    // both 6·h³ = 0.75.
    auto [f, d1, d2, d3] = TSpline::DiferencasIniciais(2, 1, 0, 0, 0);
    EXPECT_EQ(f, 0.0);
    EXPECT_EQ(d1, 0.125);
    EXPECT_EQ(d2, 0.75);
    EXPECT_EQ(d3, 0.75);
    // The order matters: each value must add the next difference before that one is itself
    // advanced. Here f becomes 0.125 and d1 becomes 0.875, so the next addition reaches 1.
    f += d1;
    d1 += d2;
    d2 += d3;
    EXPECT_EQ(f, 0.125);
    f += d1;
    EXPECT_EQ(f, 1.0);
}

TEST(Spline, DiferencasIniciaisDeCadaTermo) {
    // a·h³ + b·h² + c·h with h = 1/4 for each power on its own, and d as the start value
    const auto [f, d1, d2, d3] = TSpline::DiferencasIniciais(4, 0, 0, 8, 3);
    // The arguments after the step count are a, b, c, d. A linear term alone has the constant
    // difference 8/4 = 2 and no higher ones.
    EXPECT_EQ(f, 3.0);
    EXPECT_EQ(d1, 2.0);
    EXPECT_EQ(d2, 0.0);
    EXPECT_EQ(d3, 0.0);
    const auto [g, e1, e2, e3] = TSpline::DiferencasIniciais(4, 0, 16, 0, 0);
    EXPECT_EQ(g, 0.0);
    // For 16·t² the first step rises by 16/16 = 1, and the second difference is 2·16/16 = 2.
    EXPECT_EQ(e1, 1.0);
    EXPECT_EQ(e2, 2.0);
    EXPECT_EQ(e3, 0.0);
}

}  // namespace
