/*
 * Segments go through Recorta, which clips them and returns either the two visible ends or
 * nothing. A table of worked cases pins exact situations such as corners, borders, parallels and
 * non-finite ends, and one test reads the intermediate P, Q and T values directly. The random
 * tests draw segments around three windows and pass them to Verifica, which compares the clipped
 * ends with the parameter range from Oraculo.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <random>

#include "tests/apoio/uGeometria.h"
#include "viewing/uLiangBarsky.h"

// Liang–Barsky against hand-worked corner cases and, over random segments, against
// an independent computation: the segment's parameter range inside each of the two
// slabs of the window, in long double.

namespace {

constexpr TRetanguloWindow Padrao{0, 400, 0, 300};
constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// RecortaLiangBarsky writes the clipped ends into its arguments, so the segment is copied into p
// and q first. Z stays 0, since these tests look at X and Y only.
std::optional<std::pair<XY, XY>> Recorta(XY a, XY b, const TRetanguloWindow& w = Padrao) {
    TXYZ p{a.X, a.Y, 0}, q{b.X, b.Y, 0};
    if (!RecortaLiangBarsky(p, q, w)) return std::nullopt;
    return std::pair{XY{p.X, p.Y}, XY{q.X, q.Y}};
}

struct CasoLiangBarsky {
    const char* descricao;
    XY inicial, final;
    RetaEsperada esperada;
};

// Lets a failing case print its description in place of raw bytes.
std::ostream& operator<<(std::ostream& os, const CasoLiangBarsky& c) { return os << c.descricao; }

class LiangBarskyNaWindow : public ::testing::TestWithParam<CasoLiangBarsky> {};

TEST_P(LiangBarskyNaWindow, DaAParteVisivelComOsExtremosNasBordas) {
    const CasoLiangBarsky& c = GetParam();
    const auto obtido = Recorta(c.inicial, c.final);
    ASSERT_EQ(obtido.has_value(), c.esperada.has_value()) << c.inicial << "-" << c.final;
    if (!obtido) return;
    EXPECT_TRUE(ResultadoE(Reta(obtido->first, obtido->second), c.esperada));
}

constexpr double UmTerco = 1.0 / 3;

// An empty last field means the segment must be rejected. In "passa acima do canto" the line
// reaches X = 0 at t = 0.5 but has already left through Y = 300 at t = 0.25, so entry comes after
// exit. In "so toca o canto" both are 0.5, and the single point is kept. The segment with ends at
// ±1e308 has a dx too large for a double, yet must still be cut to 0 and 400.
INSTANTIATE_TEST_SUITE_P(
    Casos, LiangBarskyNaWindow,
    ::testing::Values(
        CasoLiangBarsky{"inteira dentro", {10, 10}, {20, 20}, {{{10, 10}, {20, 20}}}},
        CasoLiangBarsky{"rejeitada", {-10, 10}, {-20, 20}, {}},
        CasoLiangBarsky{"vertical", {100, -50}, {100, 400}, {{{100, 0}, {100, 300}}}},
        CasoLiangBarsky{"vertical na borda esquerda", {0, -50}, {0, 400}, {{{0, 0}, {0, 300}}}},
        CasoLiangBarsky{"vertical rente a borda, por fora", {-1e-12, -50}, {-1e-12, 400}, {}},
        CasoLiangBarsky{"horizontal", {-50, 100}, {500, 100}, {{{0, 100}, {400, 100}}}},
        CasoLiangBarsky{"horizontal na borda de cima", {-50, 300}, {500, 300}, {{{0, 300}, {400, 300}}}},
        CasoLiangBarsky{"comeca na borda direita e sai", {400, 100}, {500, 150}, {{{400, 100}, {400, 100}}}},
        CasoLiangBarsky{"na ordem da fonte", {450, 150}, {-50, 100}, {{{400, 145}, {0, 105}}}},
        CasoLiangBarsky{"entra pela esquerda, sai por baixo", {-50, 200}, {450, -100}, {{{0, 170}, {283 + UmTerco, 0}}}},
        CasoLiangBarsky{"entra por cima, sai pela direita", {-50, 350}, {450, 100}, {{{50, 300}, {400, 125}}}},
        CasoLiangBarsky{"do canto de baixo", {-50, -50}, {200, 100}, {{{33 + UmTerco, 0}, {200, 100}}}},
        CasoLiangBarsky{"de cima para baixo", {200, 350}, {100, -50}, {{{187.5, 300}, {112.5, 0}}}},
        CasoLiangBarsky{"passa acima do canto", {-100, 250}, {100, 450}, {}},
        CasoLiangBarsky{"pelo canto", {-100, -100}, {100, 100}, {{{0, 0}, {100, 100}}}},
        CasoLiangBarsky{"so toca o canto", {-100, 100}, {100, -100}, {{{0, 0}, {0, 0}}}},
        CasoLiangBarsky{"de canto a canto", {-100, -75}, {500, 375}, {{{0, 0}, {400, 300}}}},
        CasoLiangBarsky{"extremos coincidentes dentro", {5, 5}, {5, 5}, {{{5, 5}, {5, 5}}}},
        CasoLiangBarsky{"extremos coincidentes fora", {-5, 5}, {-5, 5}, {}},
        CasoLiangBarsky{"extremos alem de metade do maior double", {-1e308, 150}, {1e308, 150}, {{{0, 150}, {400, 150}}}},
        CasoLiangBarsky{"extremo infinito", {-Inf, 150}, {100, 150}, {}},
        CasoLiangBarsky{"extremo que nao e numero", {NaN, 150}, {100, 150}, {}}));

// The borders come in the order left, right, bottom, top, and T is Q / P. Negative P marks an
// entry and positive P an exit: the entry is the largest of 0, 0.1 and −1/3, the exit the smallest
// of 1, 0.9 and 2/3.
TEST(LiangBarsky, GuardaOsNumerosDeCadaBorda) {
    TXYZ a{-50, 200, 0}, b{450, -100, 10};
    TPassosLiangBarsky passos;
    ASSERT_TRUE(RecortaLiangBarsky(a, b, Padrao, &passos));
    // dx = 500, dy = −300: p = (−500, 500, 300, −300), q = (−50, 450, 200, 100).
    const std::array<double, 4> p{-500, 500, 300, -300}, q{-50, 450, 200, 100}, t{0.1, 0.9, 2.0 / 3, -1.0 / 3};
    for (int k = 0; k < 4; ++k) {
        EXPECT_DOUBLE_EQ(passos.P[k], p[k]) << k;
        EXPECT_DOUBLE_EQ(passos.Q[k], q[k]) << k;
        EXPECT_DOUBLE_EQ(passos.T[k], t[k]) << k;
    }
    EXPECT_DOUBLE_EQ(passos.TEntrada, 0.1);
    EXPECT_DOUBLE_EQ(passos.TSaida, 2.0 / 3);
    EXPECT_DOUBLE_EQ(a.Z, 1);  // Z carried along the segment
    EXPECT_DOUBLE_EQ(b.Z, 10 * 2.0 / 3);

    // The same passos is reused on purpose of the check: dx is 0 here, so the 0.1 and 0.9 of the
    // first call must give way to NaN.
    TXYZ c{100, -50, 0}, d{100, 400, 0};
    ASSERT_TRUE(RecortaLiangBarsky(c, d, Padrao, &passos));
    EXPECT_TRUE(std::isnan(passos.T[0]) && std::isnan(passos.T[1])) << "vertical: paralela as bordas verticais";
}

// The visible range of the parameter by slabs: for each axis, where the segment lies
// between the two bounds.
struct TIntervalo {
    // Starts as the whole segment and is only narrowed. De equal to Ate is a single point of
    // contact and does not count as empty.
    long double De = 0, Ate = 1;
    bool Vazio() const { return De > Ate; }
};

// Narrows the range to one axis. A segment parallel to the slab has no crossing to divide for: it
// leaves the range alone when inside, bounds included, or sets {1, 0}, which stays empty because
// later calls can only raise De and lower Ate.
void NaFaixa(TIntervalo& i, long double inicio, long double fim, long double menor, long double maior) {
    const long double d = fim - inicio;
    if (d == 0) {
        if (inicio < menor || inicio > maior) i = {1, 0};
        return;
    }
    long double t1 = (menor - inicio) / d, t2 = (maior - inicio) / d;
    // A segment running towards smaller coordinates meets the upper bound first, so the two
    // crossings are put in order.
    if (t1 > t2) std::swap(t1, t2);
    i.De = std::max(i.De, t1);
    i.Ate = std::min(i.Ate, t2);
}

TIntervalo Oraculo(XY a, XY b, const TRetanguloWindow& w) {
    TIntervalo i;
    NaFaixa(i, a.X, b.X, w.XMin, w.XMax);
    NaFaixa(i, a.Y, b.Y, w.YMin, w.YMax);
    return i;
}

// The end is widened before the subtraction, so the difference is not first rounded to double.
XY Em(XY a, XY b, long double t) {
    return {static_cast<double>(a.X + t * (static_cast<long double>(b.X) - a.X)),
            static_cast<double>(a.Y + t * (static_cast<long double>(b.Y) - a.Y))};
}

// Exact equality is intended: a cut end must carry the border's own value, not one computed close
// to it.
bool NaBorda(XY p, const TRetanguloWindow& w) { return p.X == w.XMin || p.X == w.XMax || p.Y == w.YMin || p.Y == w.YMax; }

class LiangBarskyContraOOraculo : public ::testing::TestWithParam<TRetanguloWindow> {
protected:
    double Uniforme(double a, double b) { return std::uniform_real_distribution<double>(a, b)(aleatorio_); }
    int Inteiro(int a, int b) { return std::uniform_int_distribution<int>(a, b)(aleatorio_); }

    // Reaches one window size beyond each side, so segments fall inside, across and outside.
    XY Livre() {
        const auto& w = GetParam();
        const double l = w.XMax - w.XMin, h = w.YMax - w.YMin;
        return {Uniforme(w.XMin - l, w.XMax + l), Uniforme(w.YMin - h, w.YMax + h)};
    }
    // Whole coordinates, a bound or a corner often among them.
    XY Inteira() {
        const auto& w = GetParam();
        auto coordenada = [this](double menor, double maior) {
            // Half the draws are a bound, so about one point in four is a corner.
            if (Inteiro(0, 1)) return Inteiro(0, 1) ? menor : maior;
            return std::round(Uniforme(menor - (maior - menor), maior + (maior - menor)));
        };
        return {coordenada(w.XMin, w.XMax), coordenada(w.YMin, w.YMax)};
    }

    // An ASSERT here returns from this function only, which is why the calling loops also test
    // HasFatalFailure.
    void Verifica(XY a, XY b) {
        const TRetanguloWindow& w = GetParam();
        const TIntervalo esperado = Oraculo(a, b, w);
        const auto obtido = Recorta(a, b, w);
        const long double escala = std::max({1.0, std::abs(a.X), std::abs(a.Y), std::abs(b.X), std::abs(b.Y)});
        const long double comprimento = std::hypot(b.X - a.X, b.Y - a.Y);
        // Relative to the largest coordinate, but never below 1e-9: with coordinates up to 700 it
        // is 7e-7.
        const double tolerancia = static_cast<double>(1e-9 * escala);
        // A range that only touches the window within rounding may go either way.
        const bool rente = std::abs(esperado.Ate - esperado.De) * comprimento <= tolerancia;
        if (!obtido) {
            ASSERT_TRUE(esperado.Vazio() || rente) << a << "-" << b << " cruza a window e nao foi devolvida";
            return;
        }
        ASSERT_TRUE(!esperado.Vazio() || rente) << a << "-" << b << " nao cruza a window e foi devolvida";
        for (const XY& p : {obtido->first, obtido->second})
            ASSERT_TRUE(w.XMin <= p.X && p.X <= w.XMax && w.YMin <= p.Y && p.Y <= w.YMax) << p << " fora";
        // Accepted only as a near touch; the expected range has no ends to compare with.
        if (esperado.Vazio()) return;
        const XY de = Em(a, b, esperado.De), ate = Em(a, b, esperado.Ate);
        EXPECT_NEAR(obtido->first.X, de.X, tolerancia) << a << "-" << b;
        EXPECT_NEAR(obtido->first.Y, de.Y, tolerancia) << a << "-" << b;
        EXPECT_NEAR(obtido->second.X, ate.X, tolerancia) << a << "-" << b;
        EXPECT_NEAR(obtido->second.Y, ate.Y, tolerancia) << a << "-" << b;
        // A cut end lies on its border exactly; an end not cut is the source's own.
        if (esperado.De > 0) EXPECT_TRUE(NaBorda(obtido->first, w)) << a << "-" << b << " comeca em " << obtido->first;
        else EXPECT_TRUE(obtido->first.X == a.X && obtido->first.Y == a.Y) << a << "-" << b;
        if (esperado.Ate < 1) EXPECT_TRUE(NaBorda(obtido->second, w)) << a << "-" << b << " acaba em " << obtido->second;
        else EXPECT_TRUE(obtido->second.X == b.X && obtido->second.Y == b.Y) << a << "-" << b;
    }

    // The fixed seed repeats the same draws on each run of a build, and each test starts again
    // from it because the fixture is built anew.
    std::mt19937 aleatorio_{8270};
};

constexpr int Segmentos = 20000;

TEST_P(LiangBarskyContraOOraculo, SegmentosQuaisquer) {
    for (int n = 0; n < Segmentos && !HasFatalFailure(); ++n) Verifica(Livre(), Livre());
}

TEST_P(LiangBarskyContraOOraculo, CoordenadasInteirasNasBordasENosCantos) {
    for (int n = 0; n < Segmentos && !HasFatalFailure(); ++n) Verifica(Inteira(), Inteira());
}

// Copying one coordinate makes dx or dy exactly 0, which free draws would hardly ever give. With
// whole coordinates the line often runs along a border.
TEST_P(LiangBarskyContraOOraculo, HorizontaisEVerticais) {
    for (int n = 0; n < Segmentos && !HasFatalFailure(); ++n) {
        XY a = Inteiro(0, 1) ? Livre() : Inteira(), b = Inteiro(0, 1) ? Livre() : Inteira();
        if (Inteiro(0, 1)) b.X = a.X; else b.Y = a.Y;
        Verifica(a, b);
    }
}

// The last window is small and far from the origin in Y, so its bounds are large next to its size.
INSTANTIATE_TEST_SUITE_P(Windows, LiangBarskyContraOOraculo,
                         ::testing::Values(TRetanguloWindow{0, 400, 0, 300}, TRetanguloWindow{-233, 233, -262, 262},
                                           TRetanguloWindow{-25, 25, 975, 1025}));

}  // namespace
