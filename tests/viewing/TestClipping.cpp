#include <gtest/gtest.h>

#include <limits>

#include "tests/apoio/uGeometria.h"
#include "viewing/uClipping.h"

namespace {

constexpr TRetanguloWindow Padrao{0, 400, 0, 300};
constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

struct CasoPonto {
    XY ponto;
    bool dentro;
};

class ClipPontoNaWindow : public ::testing::TestWithParam<CasoPonto> {};

TEST_P(ClipPontoNaWindow, AceitaSoOQueEstaDentroComAsBordas) {
    const TWindow window(Padrao);
    const CasoPonto& c = GetParam();
    EXPECT_EQ(TClipping::ClipPonto(TPonto("", c.ponto.X, c.ponto.Y, 0), window), c.dentro) << c.ponto;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ClipPontoNaWindow,
    ::testing::Values(CasoPonto{{400, 300}, true}, CasoPonto{{0, 0}, true}, CasoPonto{{200, 150}, true},
                      CasoPonto{{400.5, 300}, false}, CasoPonto{{-0.5, 10}, false}, CasoPonto{{10, -0.1}, false},
                      CasoPonto{{10, 300.1}, false}, CasoPonto{{NaN, 10}, false}, CasoPonto{{10, NaN}, false},
                      CasoPonto{{Inf, 10}, false}, CasoPonto{{10, -Inf}, false}));

struct CasoReta {
    const char* descricao;
    TRetanguloWindow window;
    XY inicial, final;
    RetaEsperada esperada;
};

std::ostream& operator<<(std::ostream& os, const CasoReta& c) { return os << c.descricao; }

class ClipRetaNaWindow : public ::testing::TestWithParam<CasoReta> {};

TEST_P(ClipRetaNaWindow, DaAParteVisivel) {
    const CasoReta& c = GetParam();
    const TWindow window(c.window);
    EXPECT_TRUE(ResultadoE(TClipping::ClipReta(Reta(c.inicial, c.final), window), c.esperada));
}

constexpr double UmTerco = 1.0 / 3;

INSTANTIATE_TEST_SUITE_P(
    ExemplosDoRecorte, ClipRetaNaWindow,
    ::testing::Values(
        CasoReta{"inteira dentro", Padrao, {10, 10}, {20, 20}, {{{10, 10}, {20, 20}}}},
        CasoReta{"rejeicao trivial", Padrao, {-10, 10}, {-20, 20}, {}},
        CasoReta{"vertical", Padrao, {100, -50}, {100, 400}, {{{100, 1}, {100, 299}}}},
        CasoReta{"vertical na borda esquerda", Padrao, {0, -50}, {0, 400}, {{{0, 1}, {0, 299}}}},
        CasoReta{"horizontal", Padrao, {-50, 100}, {500, 100}, {{{1, 100}, {399, 100}}}},
        CasoReta{"horizontal na borda de cima", Padrao, {-50, 300}, {500, 300}, {{{1, 300}, {399, 300}}}},
        CasoReta{"comeca na borda direita", Padrao, {400, 100}, {500, 150}, {{{400, 100}, {399, 100}}}},
        CasoReta{"reordenada por X", Padrao, {450, 150}, {-50, 100}, {{{1, 105}, {399, 145}}}},
        CasoReta{"canto 6 vira 4", Padrao, {-50, 200}, {450, -100}, {{{1, 170}, {283 + UmTerco, 1}}}},
        CasoReta{"canto 9 vira 8", Padrao, {-50, 350}, {450, 100}, {{{50, 299}, {399, 125}}}},
        CasoReta{"canto 5 vira 4, caso B", Padrao, {-50, -50}, {200, 100}, {{{33 + UmTerco, 1}, {200, 100}}}},
        CasoReta{"caso B reordenado por Y", Padrao, {200, 350}, {100, -50}, {{{112.5, 1}, {187.5, 299}}}},
        CasoReta{"passa acima do canto", Padrao, {-100, 250}, {100, 450}, {}},
        CasoReta{"extremos coincidentes dentro", Padrao, {5, 5}, {5, 5}, {{{5, 5}, {5, 5}}}},
        CasoReta{"extremos coincidentes fora", Padrao, {-5, 5}, {-5, 5}, {}}));

// Choices of crossing compare the ends as they were before any cut, so an end
// within one unit of a vertical border does not pick the crossing on the far side.
INSTANTIATE_TEST_SUITE_P(
    EscolhaPelosExtremosOriginais, ClipRetaNaWindow,
    ::testing::Values(CasoReta{"perto da borda direita", {-33, 33, -62, 62}, {78, 17}, {32, 63},
                               {{{33, 61}, {32, 62}}}},
                      CasoReta{"perto da borda esquerda", {-33, 33, -62, 62}, {-78, -17}, {-32, -63},
                               {{{-32, -62}, {-33, -61}}}}));

// Both ends in opposite corner regions: each code is settled on its own.
INSTANTIATE_TEST_SUITE_P(
    DoisCantos, ClipRetaNaWindow,
    ::testing::Values(CasoReta{"5 e 10 por baixo e por cima", Padrao, {-100, -100}, {500, 400}, {{{20, 1}, {380, 299}}}},
                      CasoReta{"5 e 10 pela esquerda e pela direita", Padrao, {-100, -10}, {500, 310},
                               {{{1, 43 + UmTerco}, {399, 256 + 2 * UmTerco}}}},
                      CasoReta{"5 e 10 por baixo e pela direita", Padrao, {-50, -100}, {500, 350},
                               {{{50 + 200.0 / 9, 1}, {399, 268 + 2.0 / 11}}}},
                      CasoReta{"9 e 6 por cima e por baixo", Padrao, {-100, 400}, {500, -100},
                               {{{380, 1}, {20, 299}}}},
                      CasoReta{"5 e 10 ao lado do canto de baixo", Padrao, {-100, -300}, {1500, 500}, {}},
                      CasoReta{"9 e 6 ao lado do canto de cima", Padrao, {-10, 400}, {2000, -10}, {}}));

// A line that meets the window only at a corner is not drawn, and an end that the
// cut leaves outside by rounding alone is put onto the border.
INSTANTIATE_TEST_SUITE_P(
    ExtremosDentroDaWindow, ClipRetaNaWindow,
    ::testing::Values(CasoReta{"toca so o canto", Padrao, {-100, -250}, {500, 50}, {}},
                      CasoReta{"sai pelo canto com arredondamento", Padrao, {22, 243}, {526, -81},
                               {{{22, 243}, {399, 0}}}}));

INSTANTIATE_TEST_SUITE_P(
    CoordenadasNaoFinitas, ClipRetaNaWindow,
    ::testing::Values(CasoReta{"X indefinido", Padrao, {NaN, 10}, {20, 20}, {}},
                      CasoReta{"Y indefinido", Padrao, {10, 10}, {20, NaN}, {}},
                      CasoReta{"X infinito", Padrao, {10, 10}, {Inf, 10}, {}},
                      CasoReta{"Y infinito", Padrao, {10, -Inf}, {10, 10}, {}}));

// Differences of such ends overflow; the line still crosses the window.
TEST(ClipReta, ExtremosEnormesQueCruzamAWindowDaoUmaRetaDentro) {
    const TWindow window(Padrao);
    const auto recortada = TClipping::ClipReta(Reta({-1e308, -1e308}, {1e308, 1e308}), window);
    ASSERT_TRUE(recortada);
    for (const TPonto& p : {recortada->PontoInicial, recortada->PontoFinal}) EXPECT_TRUE(TClipping::ClipPonto(p, window));
}

// A window reaching past half the largest double: the distance from the line's left
// end to the right border overflows, and times the slope 0 it gives no crossing, so
// the horizontal line through the window would be lost; the crossings are worked
// out without that overflow.
TEST(ClipReta, HorizontalAteUmaBordaEnormeDaUmaRetaDentro) {
    const TWindow window(-225, 1.6e308, 4.5e307, 1.6e308);
    const auto recortada = TClipping::ClipReta(Reta({-1.7e308, 6e307}, {6e307, 6e307}), window);
    ASSERT_TRUE(recortada);
    EXPECT_TRUE(ExtremosSao(*recortada, {-224, 6e307}, {6e307, 6e307}));
}

TEST(ClipReta, RecortadaLevaONomeDaRetaEOZDeCadaExtremoComPontosSemNome) {
    const TWindow window(Padrao);
    const TReta linha("Eixo X", TPonto("a", 450, 150, 7), TPonto("b", -50, 100, 3));
    const auto recortada = TClipping::ClipReta(linha, window);
    ASSERT_TRUE(recortada);
    EXPECT_EQ(recortada->Nome, "Eixo X");
    EXPECT_EQ(recortada->Tipo, "Reta");
    EXPECT_EQ(recortada->PontoInicial.Nome, "");
    EXPECT_EQ(recortada->PontoFinal.Nome, "");
    EXPECT_EQ(recortada->PontoInicial.Z, 3);  // the left end, that is the source's final end
    EXPECT_EQ(recortada->PontoFinal.Z, 7);
}

TEST(ClipReta, AceitaInteiraNaOrdemDaOrigem) {
    const TWindow window(Padrao);
    const TReta linha("r", TPonto("a", 20, 20, 1), TPonto("b", 10, 10, 2));
    const auto copia = TClipping::ClipReta(linha, window);
    ASSERT_TRUE(copia);
    EXPECT_TRUE(ExtremosSao(*copia, {20, 20}, {10, 10}));
    EXPECT_EQ(copia->PontoInicial.Nome, "");
    EXPECT_EQ(copia->PontoInicial.Z, 1);
}

}  // namespace
