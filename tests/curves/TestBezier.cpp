/*
 * Tests the cubic Bézier curve: its evaluation, its transformations and its handling of control
 * points. The Arco fixture gives each test a fresh four-point arch whose expected results can be
 * worked out by hand. The parameterised suite isolates the weight of one control point at a time,
 * and the remaining tests pin exact rounding, stored names and the minimum number of points.
 */
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>

#include "tests/apoio/uGeometria.h"
#include "curves/uBezier.h"

namespace {

// Control points (0, 0, 0), (0, 100, 0), (100, 100, 0), (100, 0, 0), centre (50, 50, 0).
class Arco : public ::testing::Test {
protected:
    Arco() {
        b.AdicionarPonto(0, 0, 0);
        b.AdicionarPonto(0, 100, 0);
        b.AdicionarPonto(100, 100, 0);
        b.AdicionarPonto(100, 0, 0);
    }
    // Points are numbered from 1, the array from 0. The ASSERT leaves this helper when the count
    // is wrong, before any point is fetched.
    void EsperaPontos(const std::array<XYZ, 4>& esperados) {
        ASSERT_EQ(b.NumPontos(), 4);
        for (int i = 1; i <= 4; ++i)
            EXPECT_TRUE(Proximo(b.ObterPonto(i), esperados[static_cast<std::size_t>(i - 1)])) << "ponto " << i;
    }
    TBezier b{"arco"};
};

TEST_F(Arco, InterpolaAsPontas) {
    EXPECT_TRUE(Proximo(b.Avaliar(0), {0, 0, 0}, 0));
    EXPECT_TRUE(Proximo(b.Avaliar(1), {100, 0, 0}, 0));
}

TEST_F(Arco, MeioDaCurva) {
    const TPonto meio = b.Avaliar(0.5);
    EXPECT_TRUE(Proximo(meio, {50, 75, 0}, 0));
    EXPECT_EQ(meio.Nome, "");
    EXPECT_EQ(meio.Tipo, "Ponto");
}

// Each coordinate moves away from the centre: 50 + 2 × (0 − 50) = −50 and 50 + 2 × (100 − 50) =
// 150.
TEST_F(Arco, EscalaEmTornoDoCentro) {
    b.Escalonar(false, 2, 2, 1);
    EsperaPontos({{{-50, -50, 0}, {-50, 150, 0}, {150, 150, 0}, {150, -50, 0}}});
}

TEST_F(Arco, EscalaEmTornoDaOrigem) {
    b.Escalonar(true, 2, 2, 1);
    EsperaPontos({{{0, 0, 0}, {0, 200, 0}, {200, 200, 0}, {200, 0, 0}}});
}

// A quarter turn anticlockwise takes an offset (x, y) from the centre to (−y, x): the first
// point's (−50, −50) becomes (50, −50), which is (100, 0).
TEST_F(Arco, RotacaoEmTornoDoCentro) {
    b.Rotacionar(2, 2, 90);
    EsperaPontos({{{100, 0, 0}, {0, 0, 0}, {0, 100, 0}, {100, 100, 0}}});
}

TEST_F(Arco, TransladarMoveACurva) {
    b.Transladar(10, 0, 5);
    EsperaPontos({{{10, 0, 5}, {10, 100, 5}, {110, 100, 5}, {110, 0, 5}}});
    EXPECT_TRUE(Proximo(b.Avaliar(0.5), {60, 75, 5}));
}

// Valid numbers run from 1 to 4, so 0 and 5 are the nearest values outside.
TEST_F(Arco, PontoForaDaCurvaLanca) {
    for (int i : {0, 5, -1}) EXPECT_THROW(b.ObterPonto(i), std::out_of_range) << i;
}

// A curve whose only non-zero control point is number k, at (1, 2, 3), traces the
// k-th Bernstein weight in X, twice it in Y and three times it in Z.
double Bernstein(int k, double t) {
    const double s = 1 - t;
    switch (k) {
    case 1: return s * s * s;
    case 2: return 3 * t * s * s;
    case 3: return 3 * t * t * s;
    // Stands for k = 4. The four weights add up to 1 at every t, apart from rounding.
    default: return t * t * t;
    }
}

class PesoDeBernstein : public ::testing::TestWithParam<std::tuple<int, double>> {};

TEST_P(PesoDeBernstein, CadaPontoDeControleTemOSeuPeso) {
    const auto [k, t] = GetParam();
    TBezier b("b");
    // The different multiples in X, Y and Z would also reveal swapped coordinates. For k = 1 and t
    // = −0.5 the weight is 1.5 cubed, 3.375, and the expected point (3.375, 6.75, 10.125).
    for (int i = 1; i <= 4; ++i) i == k ? b.AdicionarPonto(1, 2, 3) : b.AdicionarPonto(0, 0, 0);
    const double w = Bernstein(k, t);
    EXPECT_TRUE(Proximo(b.Avaliar(t), {w, 2 * w, 3 * w}, 1e-12));
}

// t outside [0, 1] extrapolates the cubic.
INSTANTIATE_TEST_SUITE_P(Casos, PesoDeBernstein,
                         ::testing::Combine(::testing::Values(1, 2, 3, 4),
                                            ::testing::Values(0.0, 0.25, 0.5, 0.9, 1.0, -0.5, 1.02)),
                         [](const auto& info) {
                             // Test names may not hold a dot or a minus sign, so the case's index
                             // stands in for t, as in P1_0.
                             return "P" + std::to_string(std::get<0>(info.param)) + "_" +
                                    std::to_string(info.index);
                         });

// The weights in expanded form, 1 − 3·t + 3·t2 − t3 and so on, summed from control
// point 1 to 4; the factored Bernstein form rounds differently (2.2299999999999986 at 0.3).
TEST(Bezier, PesosExpandidosSomadosEmOrdem) {
    TBezier b("b");
    // At t = 0.3 the terms are 2.401, −5.733, 5.481 and 0.081, about 2.23. The comparison is
    // exact, so reordering the sum in Avaliar can fail this test.
    for (int x : {7, -13, 29, 3}) b.AdicionarPonto(x, 0, 0);
    for (auto [t, x] : {std::pair{0.3, 2.2300000000000018}, std::pair{0.7, 11.550000000000004},
                        std::pair{0.9, 8.889999999999993}})
        EXPECT_EQ(b.Avaliar(t).X, x) << t;
}

TEST(Bezier, AdicionarPontoGuardaDoublesComONomeDaCurva) {
    TBezier b("curva");
    EXPECT_EQ(b.Tipo, "Bezier");
    EXPECT_EQ(b.NumPontos(), 0);
    b.AdicionarPonto(1, 2, 3);
    EXPECT_EQ(b.NumPontos(), 1);
    EXPECT_TRUE(Proximo(b.ObterPonto(1), {1.0, 2.0, 3.0}, 0));
    // Stored points carry the curve's name, whereas a point returned by Avaliar has an empty one.
    EXPECT_EQ(b.ObterPonto(1).Nome, "curva");
    EXPECT_EQ(b.ObterPonto(1).Tipo, "Ponto");
}

TEST(Bezier, MenosDeQuatroPontosNaoSeAvalia) {
    TBezier b("b");
    // Each pass evaluates before adding, so 0 to 3 points are refused and the loop ends with
    // exactly four.
    for (int n = 0; n < 4; ++n) {
        EXPECT_THROW(b.Avaliar(0.5), std::logic_error) << n << " pontos";
        b.AdicionarPonto(n, n, n);
    }
    EXPECT_NO_THROW(b.Avaliar(0.5));
}

}  // namespace
