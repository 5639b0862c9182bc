/*
 * Checks TSuperficie, a bicubic surface over a 4 by 4 grid of control points, by comparing it with
 * separately computed weights, hand-worked points and exact doubles. The Plana fixture fills a
 * flat grid whose surface is known in closed form, and Curva builds on it by raising the points so
 * that mistakes in grid order show up in Z. The tests go from storing and reading control points,
 * through evaluating single points, to the mesh of polylines made from such evaluations, and
 * finish with transformations of the whole grid.
 */
#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

#include "tests/apoio/uGeometria.h"
#include "curves/uSuperficie.h"

namespace {

// The B-spline blending functions written as powers of (1 − s), apart from the code's.
double Mistura(int i, double s) {
    // At s = 0 the weights for i = 0 to 3 are 1/6, 4/6, 1/6 and 0, and at s = 1 they run in
    // reverse. They add up to 1 for every s, even outside 0 to 1. Any i other than 0, 1 and 2
    // takes the last weight.
    const double r = 1 - s;
    switch (i) {
    case 0: return r * r * r / 6;
    case 1: return (3 * s * s * s - 6 * s * s + 4) / 6;
    case 2: return (3 * r * r * r - 6 * r * r + 4) / 6;
    default: return s * s * s / 6;
    }
}

// Sums all sixteen points, each weighted by its row's share in u times its column's share in v.
// Swapping u and v here would transpose the surface.
XYZ PontoDaSuperficie(const TSuperficie& s, double u, double v) {
    XYZ p{0, 0, 0};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            // PontoControle counts from 0, while DefinirPonto counts from 1; the same grid place
            // is 4·r + c here and one more when it is set.
            const TPonto q = s.PontoControle(4 * r + c);
            const double peso = Mistura(r, u) * Mistura(c, v);
            p.X += peso * q.X;
            p.Y += peso * q.Y;
            p.Z += peso * q.Z;
        }
    return p;
}

// Control point 4·r + c + 1 at (10·c, 10·r, 0): the surface is the square
// (10 + 10·v, 10 + 10·u, 0), centre (15, 15, 0).
class Plana : public ::testing::Test {
protected:
    Plana() {
        // Row 1, column 2 sets point 7 to (20, 10, 0), which PontoControle(6) then returns.
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) s.DefinirPonto(4 * r + c + 1, 10 * c, 10 * r, 0);
    }
    TSuperficie s{"plana"};
};

// The flat grid lifted by k² at control point k: no two grid rows or columns alike.
class Curva : public Plana {
protected:
    Curva() {
        // The base constructor has already filled the grid, so X and Y are read back and only Z
        // changes: point 7 goes to height 49.
        for (int k = 1; k <= 16; ++k) {
            const TPonto p = s.PontoControle(k - 1);
            s.DefinirPonto(k, p.X, p.Y, k * k);
        }
    }
};

TEST(Superficie, NovaTemTodosOsPontosNaOrigem) {
    const TSuperficie s("s");
    EXPECT_EQ(s.Nome, "s");
    EXPECT_EQ(s.Tipo, "");
    EXPECT_EQ(s.MatrizPontos.Linhas(), 16);
    EXPECT_EQ(s.MatrizPontos.Colunas(), 3);
    for (int k = 0; k < 16; ++k) EXPECT_TRUE(Proximo(s.PontoControle(k), {0, 0, 0}, 0)) << k;
    // Exact zero is expected because every weighted term is a multiple of 0.
    EXPECT_TRUE(Proximo(s.Avaliar(0.3, 0.8), {0, 0, 0}, 0));
}

TEST(Superficie, PontosIguaisDaoEssePontoEmTodaParte) {
    TSuperficie s("s");
    for (int k = 1; k <= 16; ++k) s.DefinirPonto(k, 3, -4, 7);
    // The last pair lies outside 0 to 1. Some weights turn negative there, but their sum is still
    // 1, so the point does not move.
    for (auto [u, v] : {std::pair{0.0, 0.0}, std::pair{1.0, 1.0}, std::pair{0.3, 0.9}, std::pair{-0.5, 2.0}})
        EXPECT_TRUE(Proximo(s.Avaliar(u, v), {3, -4, 7}, 1e-12)) << u << ", " << v;
}

TEST_F(Plana, PontoControleContaDeZero) {
    const TPonto primeiro = s.PontoControle(0), ultimo = s.PontoControle(15), setimo = s.PontoControle(6);
    EXPECT_TRUE(Proximo(primeiro, {0, 0, 0}, 0));
    EXPECT_TRUE(Proximo(setimo, {20, 10, 0}, 0));
    EXPECT_TRUE(Proximo(ultimo, {30, 30, 0}, 0));
    // Returned control points carry this fixed name rather than the surface's own.
    EXPECT_EQ(primeiro.Nome, "Nome");
    EXPECT_EQ(ultimo.Nome, "Nome");
}

TEST_F(Plana, IndiceForaDaGradeLanca) {
    // Valid reading indices are 0 to 15, and valid setting indices in the next loop are 1 to 16,
    // so each list holds the values just outside both ends.
    for (int k : {-1, 16, INT_MAX, INT_MIN}) EXPECT_THROW(s.PontoControle(k), std::out_of_range) << k;
    for (int i : {0, 17, -1}) EXPECT_THROW(s.DefinirPonto(i, 1, 1, 1), std::out_of_range) << i;
    // Reads the grid again to show that the rejected DefinirPonto calls changed no point.
    for (int k = 0; k < 16; ++k) EXPECT_TRUE(Proximo(s.PontoControle(k), {10.0 * (k % 4), 10.0 * (k / 4), 0}, 0));
}

class AvaliarPlana : public Plana, public ::testing::WithParamInterface<std::tuple<double, double>> {};

// u runs across the grid rows (Y here), v along them (X).
TEST_P(AvaliarPlana, SegueAGrade) {
    const auto [u, v] = GetParam();
    const TPonto p = s.Avaliar(u, v);
    // For u = 0.25 and v = 0.75 the point is (17.5, 12.5, 0).
    EXPECT_TRUE(Proximo(p, {10 + 10 * v, 10 + 10 * u, 0}, 1e-12));
    EXPECT_EQ(p.Nome, "Nome");
}

// The last case shows that parameters are not clamped: u = 1.5 and v = −0.5 give (5, 25, 0).
INSTANTIATE_TEST_SUITE_P(Casos, AvaliarPlana,
                         ::testing::Values(std::tuple{0.0, 0.0}, std::tuple{1.0, 0.0}, std::tuple{0.0, 1.0},
                                           std::tuple{0.5, 0.5}, std::tuple{0.25, 0.75}, std::tuple{1.5, -0.5}));

TEST_F(Curva, AvaliarPesaCadaPontoDaGrade) {
    // The two lists differ and the heights are not symmetric, so exchanging u with v would fail.
    for (double u : {0.0, 0.3, 0.5, 1.0})
        for (double v : {0.0, 0.1, 0.7, 1.0})
            EXPECT_TRUE(Proximo(s.Avaliar(u, v), PontoDaSuperficie(s, u, v), 1e-12)) << u << ", " << v;
}

// Each grid column is blended over u first, then the four columns over v; blending
// the rows over v first rounds differently (8.581530416666665 at (0.3, 0.7)).
TEST(Superficie, MisturaPorColunasDepoisPorV) {
    TSuperficie s("s");
    const double x[16] = {-33, 22, 47, -42, -18, -35, 13, 47, 7, 10, 33, -2, 50, -24, -38, 12};
    for (int k = 1; k <= 16; ++k) s.DefinirPonto(k, x[k - 1], 0, 0);
    // The comparison is exact, so even a change that only reorders the additions or products can
    // fail here.
    for (auto [u, v, esperado] : {std::tuple{0.3, 0.7, 8.581530416666666}, std::tuple{0.1, 0.6, 4.852217777777775},
                                  std::tuple{0.25, 0.8, 10.989538194444446}, std::tuple{0.4, 0.9, 14.111957777777778}})
        EXPECT_EQ(s.Avaliar(u, v).X, esperado) << u << ", " << v;
}

// nu and nv are the step counts between lines of constant u and of constant v, and m sets the
// sampling along each line. The other three are the expected numbers of lines of each kind and of
// points per line.
struct Contagem {
    int nu, nv, m, linhasU, linhasV, pontos;
};

class TamanhoDaMalha : public Plana, public ::testing::WithParamInterface<Contagem> {};

// Parameters are accumulated by repeated addition and each loop runs while its
// parameter is at most 1, so a sum landing just under 1 still counts.
TEST_P(TamanhoDaMalha, ContaAsPolilinhasEOsPontos) {
    const Contagem& c = GetParam();
    const auto malha = s.GerarMalha(c.nu, c.nv, c.m);
    ASSERT_EQ(malha.size(), static_cast<std::size_t>(c.linhasU + c.linhasV));
    for (const auto& polilinha : malha) EXPECT_EQ(polilinha.size(), static_cast<std::size_t>(c.pontos));
}

// The point counts fit a step of 10/m along a line: m = 50 steps by 0.2 and gives 6 points, m =
// 100 steps by 0.1 and gives 11, and m = 5 steps by 2, which leaves only the point at 0.
INSTANTIATE_TEST_SUITE_P(Casos, TamanhoDaMalha,
                         ::testing::Values(Contagem{10, 10, 50, 11, 11, 6}, Contagem{1, 1, 10, 2, 2, 2},
                                           Contagem{2, 3, 20, 3, 4, 3}, Contagem{3, 7, 30, 4, 8, 4},
                                           Contagem{4, 4, 100, 5, 5, 11}, Contagem{10, 10, 5, 11, 11, 1}));

// Each polyline point is Avaliar at the accumulated parameters, bit for bit.
TEST_F(Curva, MalhaUsaOsParametrosAcumulados) {
    // Ten additions of 0.1 end at 0.9999999999999999, not 1. Computing i/10 instead would give
    // 0.3, 0.8 and 1.0 where these values differ in the last digit.
    const std::vector<double> fixos = {0.0, 0.1, 0.2, 0.30000000000000004, 0.4, 0.5, 0.6, 0.7,
                                       0.7999999999999999, 0.8999999999999999, 0.9999999999999999};
    const std::vector<double> corridos = {0.0, 0.2, 0.4, 0.6000000000000001, 0.8, 1.0};
    const auto malha = s.GerarMalha(10, 10, 50);
    ASSERT_EQ(malha.size(), 22u);
    for (std::size_t i = 0; i < 22; ++i) {
        ASSERT_EQ(malha[i].size(), 6u);
        const double fixo = fixos[i % 11];
        for (std::size_t k = 0; k < 6; ++k) {
            const bool uFixo = i < 11;
            const TPonto esperado = uFixo ? s.Avaliar(fixo, corridos[k]) : s.Avaliar(corridos[k], fixo);
            EXPECT_EQ(malha[i][k].X, esperado.X) << "polilinha " << i << ", ponto " << k;
            EXPECT_EQ(malha[i][k].Y, esperado.Y) << "polilinha " << i << ", ponto " << k;
            EXPECT_EQ(malha[i][k].Z, esperado.Z) << "polilinha " << i << ", ponto " << k;
        }
    }
}

// First the 11 lines of constant Y = 10, 11, …, 20 running from X = 10 to 20, then
// the 11 of constant X running from Y = 10 to 20.
TEST_F(Plana, MalhaDaGradePlana) {
    const auto malha = s.GerarMalha(10, 10, 50);
    ASSERT_EQ(malha.size(), 22u);
    for (std::size_t i = 0; i < 11; ++i) {
        // Line i lies at parameter i/10, hence at 10 + i, and the running coordinate grows by
        // 10·0.2 = 2 per point.
        const double fixo = 10.0 + static_cast<double>(i);
        for (std::size_t k = 0; k < 6; ++k) {
            const double corrido = 10.0 + 2.0 * static_cast<double>(k);
            EXPECT_TRUE(Proximo(malha[i][k], {corrido, fixo, 0})) << i << ", " << k;
            EXPECT_TRUE(Proximo(malha[11 + i][k], {fixo, corrido, 0})) << 11 + i << ", " << k;
        }
    }
}

TEST_F(Plana, PassosMenoresQueUmLancam) {
    // Each case spoils one argument and keeps the other two valid, so every argument needs its own
    // check.
    for (auto [nu, nv, m] : {std::tuple{0, 10, 50}, std::tuple{10, 0, 50}, std::tuple{10, 10, 0},
                             std::tuple{-1, 10, 50}, std::tuple{10, -1, 50}, std::tuple{10, 10, -50}})
        EXPECT_THROW(s.GerarMalha(nu, nv, m), std::invalid_argument) << nu << ", " << nv << ", " << m;
}

TEST_F(Plana, EscalaEmTornoDoCentro) {
    // The first flag false means about the centre: 15 + 2·(0 − 15) = −15 and 15 + 2·(30 − 15) =
    // 45. Z stays 0 because the centre has Z = 0.
    s.Escalonar(false, 2, 2, 2);
    EXPECT_TRUE(Proximo(s.PontoControle(0), {-15, -15, 0}));
    EXPECT_TRUE(Proximo(s.PontoControle(15), {45, 45, 0}));
}

TEST_F(Plana, RotacaoEmTornoDoCentro) {
    // Mode 2 turns about the centre and axis 2 is Z, so (x, y) becomes (30 − y, x); the corner
    // (30, 0) goes to (30, 30).
    s.Rotacionar(2, 2, 90);
    EXPECT_TRUE(Proximo(s.PontoControle(0), {30, 0, 0}));
    EXPECT_TRUE(Proximo(s.PontoControle(3), {30, 30, 0}));
    EXPECT_TRUE(Proximo(s.PontoControle(15), {0, 30, 0}));
}

TEST_F(Plana, TransladarMoveTodosOsPontos) {
    s.Transladar(1, -2, 3);
    for (int k = 0; k < 16; ++k)
        EXPECT_TRUE(Proximo(s.PontoControle(k), {10.0 * (k % 4) + 1, 10.0 * (k / 4) - 2, 3}, 0)) << k;
}

}  // namespace
