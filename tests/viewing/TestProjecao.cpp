#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <utility>

#include "tests/apoio/uGeometria.h"
#include "viewing/uCena.h"

namespace {

struct CasoRecorteZ {
    const char* descricao;
    double distancia;
    XYZ inicial, final;
    std::optional<std::pair<XYZ, XYZ>> esperada;
};

std::ostream& operator<<(std::ostream& os, const CasoRecorteZ& c) { return os << c.descricao; }

class RecorteZ : public ::testing::TestWithParam<CasoRecorteZ> {};

TEST_P(RecorteZ, GuardaAParteNaFrenteComOExtremoDaFrentePrimeiro) {
    const CasoRecorteZ& c = GetParam();
    TCena cena{TWindow(-233, 233, -262, 262)};
    cena.Distancia = c.distancia;
    const TReta linha = Reta3d(c.inicial, c.final, "Eixo X");
    const auto recortada = cena.RecortaZ(linha);
    ASSERT_EQ(recortada.has_value(), c.esperada.has_value());
    EXPECT_TRUE(Proximo(linha.PontoInicial, c.inicial));
    EXPECT_TRUE(Proximo(linha.PontoFinal, c.final));
    if (!recortada) return;
    EXPECT_EQ(recortada->Nome, "Eixo X");
    EXPECT_EQ(recortada->PontoInicial.Nome, "");
    EXPECT_EQ(recortada->PontoFinal.Nome, "");
    EXPECT_TRUE(Proximo(recortada->PontoInicial, c.esperada->first));
    EXPECT_TRUE(Proximo(recortada->PontoFinal, c.esperada->second));
}

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// The cut is the segment's true crossing with the plane Z = Distancia.
INSTANTIATE_TEST_SUITE_P(
    Casos, RecorteZ,
    ::testing::Values(
        CasoRecorteZ{"inteira na frente", 0, {1, 2, 3}, {4, 5, 6}, {{{1, 2, 3}, {4, 5, 6}}}},
        CasoRecorteZ{"inteira atras", 0, {0, 0, -5}, {50, 50, -1}, {}},
        CasoRecorteZ{"final atras", 0, {10, 20, 10}, {30, 40, -10}, {{{10, 20, 10}, {20, 30, 0}}}},
        CasoRecorteZ{"inicial atras", 0, {30, 40, -10}, {10, 20, 10}, {{{10, 20, 10}, {20, 30, 0}}}},
        CasoRecorteZ{"sinais opostos", 0, {5, 0, 10}, {-3, 0, -10}, {{{5, 0, 10}, {1, 0, 0}}}},
        CasoRecorteZ{"no plano conta como na frente", 0, {1, 1, 0}, {2, 2, -5}, {{{1, 1, 0}, {1, 1, 0}}}},
        CasoRecorteZ{"perspectiva", 50, {100, 0, 100}, {0, 0, 20}, {{{100, 0, 100}, {37.5, 0, 50}}}},
        CasoRecorteZ{"perspectiva vertical", 50, {100, 0, 100}, {100, 0, 0}, {{{100, 0, 100}, {100, 0, 50}}}},
        CasoRecorteZ{"perspectiva atras do plano", 50, {100, 0, 49}, {0, 0, 20}, {}},
        CasoRecorteZ{"Z indefinido nunca na frente", 0, {1, 1, NaN}, {2, 2, NaN}, {}},
        // Within 1e-9 of the magnitudes at hand an end counts as on the plane: a turn
        // by 360 puts an axis end at Z = 200 · sin 2π, and sampling a flat curve
        // shifted by 50 gives Z = 49.999999999999986. Such an end is put onto the plane.
        CasoRecorteZ{"arredondamento atras do plano", 0, {0, -200, 4.898587196589413e-14},
                     {0, 200, -4.898587196589413e-14}, {{{0, -200, 4.898587196589413e-14}, {0, 200, 0}}}},
        CasoRecorteZ{"amostra arredondada na distancia", 50, {0, 0, 49.999999999999986},
                     {10, 0, 49.999999999999986}, {{{0, 0, 50}, {10, 0, 50}}}},
        CasoRecorteZ{"um pouco mais atras e cortada", 0, {0, 0, 1}, {0, 10, -1e-6}, {{{0, 0, 1}, {0, 9.99999000001, 0}}}},
        CasoRecorteZ{"perspectiva inteira atras", 50, {1, 1, 49}, {2, 2, 0}, {}},
        // the differences of such ends overflow, their crossing does not
        CasoRecorteZ{"extremos enormes em X", 0, {1e308, 0, 1e308}, {-1e308, 0, -1e308},
                     {{{1e308, 0, 1e308}, {0, 0, 0}}}},
        CasoRecorteZ{"extremos enormes em Y", 50, {0, -1e308, 1e308}, {0, 1e308, -1e308},
                     {{{0, -1e308, 1e308}, {0, 0, 50}}}}));

// t = (F.Z − d) / (F.Z − B.Z), then F.X + t · (B.X − F.X): other orders of the same
// crossing, such as (1 − t) · F.X + t · B.X, round differently.
// In perspective a Z that is not finite would be projected onto the centre of the
// picture: such an end is never in front, and the segment is not seen at all. In
// parallel mode Z only decides what is in front, as it always did.
TEST(RecortaZ, ZNaoFinitoEmPerspectivaNuncaNaFrente) {
    constexpr double Inf = std::numeric_limits<double>::infinity();
    TCena cena{TWindow(-233, 233, -262, 262)};
    cena.Perspectiva = true;
    cena.Distancia = 50;
    for (double z : {Inf, -Inf, NaN}) {
        EXPECT_FALSE(cena.RecortaZ(Reta3d({1, 1, z}, {2, 2, 100}))) << z;
        EXPECT_FALSE(cena.RecortaZ(Reta3d({1, 1, 100}, {2, 2, z}))) << z;
    }
    cena.Perspectiva = false;
    cena.Distancia = 0;
    EXPECT_TRUE(cena.RecortaZ(Reta3d({1, 1, Inf}, {2, 2, 100})));
    EXPECT_FALSE(cena.RecortaZ(Reta3d({1, 1, -Inf}, {2, 2, -Inf})));
}

TEST(RecortaZ, CorteNaOrdemDasOperacoes) {
    TCena cena{TWindow(-233, 233, -262, 262)};
    const auto paralela = cena.RecortaZ(Reta3d({7, 3, 10}, {-1, 11, -3}));
    ASSERT_TRUE(paralela);
    EXPECT_EQ(paralela->PontoFinal.X, 0.8461538461538458);
    EXPECT_EQ(paralela->PontoFinal.Y, 9.153846153846153);
    cena.Distancia = 50;
    const auto perspectiva = cena.RecortaZ(Reta3d({0.1, 0.7, 100}, {0.3, -0.9, 1}));
    ASSERT_TRUE(perspectiva);
    EXPECT_EQ(perspectiva->PontoFinal.X, 0.20101010101010103);
    EXPECT_EQ(perspectiva->PontoFinal.Y, -0.10808080808080822);
}

TEST(ProjetaPonto, DivideXEYPorZSobreADistancia) {
    TCena cena{TWindow(-233, 233, -262, 262)};
    cena.Distancia = 50;
    const TPonto origem("p", 100, 50, 100);
    const TPonto projetado = cena.ProjetaPonto(origem);
    EXPECT_EQ(projetado.Nome, "PontoF");
    EXPECT_EQ(projetado.Tipo, "Ponto");
    EXPECT_TRUE(Proximo(projetado, {50, 25, 100}));
    EXPECT_TRUE(Proximo(origem, {100, 50, 100}));
    EXPECT_TRUE(Proximo(cena.ProjetaPonto(TPonto("", 100, 50, 50)), {100, 50, 50}));
    EXPECT_TRUE(Proximo(cena.ProjetaPonto(TPonto("", -30, 60, 150)), {-10, 20, 150}));
    // X / (Z / d); X · d / Z would give 0.9615384615384616
    EXPECT_EQ(cena.ProjetaPonto(TPonto("", 1, 0, 52)).X, 0.9615384615384615);
}

}  // namespace
