#include <gtest/gtest.h>

#include "tests/apoio/uGeometria.h"
#include "model/UPonto.h"

namespace {

TEST(Ponto, GuardaNomeCoordenadasETipo) {
    const TPonto p("p", 1.5, -2, 3);
    EXPECT_EQ(p.Nome, "p");
    EXPECT_EQ(p.Tipo, "Ponto");
    EXPECT_EQ(p.X, 1.5);
    EXPECT_EQ(p.Y, -2);
    EXPECT_EQ(p.Z, 3);
}

struct CasoRotacao {
    int eixo, angulo;
    XYZ de, para;
};

class RotacaoDoPonto : public ::testing::TestWithParam<CasoRotacao> {};

TEST_P(RotacaoDoPonto, SegueARegraDaMaoDireita) {
    const CasoRotacao& c = GetParam();
    TPonto p("", c.de.X, c.de.Y, c.de.Z);
    p.Rotacionar(0, c.eixo, c.angulo);
    EXPECT_TRUE(Proximo(p, c.para));
}

// (1, 2, 3) keeps the coordinate of its axis and shows whether each new value is
// computed from the old ones.
INSTANTIATE_TEST_SUITE_P(
    Casos, RotacaoDoPonto,
    ::testing::Values(CasoRotacao{2, 90, {1, 0, 0}, {0, 1, 0}}, CasoRotacao{2, -90, {1, 0, 0}, {0, -1, 0}},
                      CasoRotacao{0, 90, {0, 1, 0}, {0, 0, 1}}, CasoRotacao{0, -90, {0, 1, 0}, {0, 0, -1}},
                      CasoRotacao{0, 90, {0, 0, 1}, {0, -1, 0}}, CasoRotacao{1, 90, {0, 0, 1}, {1, 0, 0}},
                      CasoRotacao{1, 90, {1, 0, 0}, {0, 0, -1}}, CasoRotacao{1, -90, {0, 0, 1}, {-1, 0, 0}},
                      CasoRotacao{0, 90, {1, 2, 3}, {1, -3, 2}}, CasoRotacao{0, -90, {1, 2, 3}, {1, 3, -2}},
                      CasoRotacao{1, 90, {1, 2, 3}, {3, 2, -1}}, CasoRotacao{1, -90, {1, 2, 3}, {-3, 2, 1}},
                      CasoRotacao{2, 90, {1, 2, 3}, {-2, 1, 3}}, CasoRotacao{2, -90, {1, 2, 3}, {2, -1, 3}},
                      CasoRotacao{0, 30, {0, 2, 0}, {0, 1.7320508075688772, 1}},
                      CasoRotacao{2, 180, {1, 2, 3}, {-1, -2, 3}}, CasoRotacao{2, 360, {1, 2, 3}, {1, 2, 3}},
                      CasoRotacao{1, 0, {1, 2, 3}, {1, 2, 3}},
                      // every axis value other than 0 and 1 turns about Z
                      CasoRotacao{5, 90, {1, 0, 0}, {0, 1, 0}}, CasoRotacao{-1, 90, {1, 2, 3}, {-2, 1, 3}}));

struct CasoModo {
    int modo;
    XYZ para;
};

class ModoDeRotacaoDoPonto : public ::testing::TestWithParam<CasoModo> {};

// A lone point turns about the origin under every mode but 2, where it is its own centre.
TEST_P(ModoDeRotacaoDoPonto, SoOCentroODeixaParado) {
    TPonto p("", 1, 2, 3);
    p.Rotacionar(GetParam().modo, 2, 90);
    EXPECT_TRUE(Proximo(p, GetParam().para));
}

INSTANTIATE_TEST_SUITE_P(Casos, ModoDeRotacaoDoPonto,
                         ::testing::Values(CasoModo{0, {-2, 1, 3}}, CasoModo{1, {-2, 1, 3}}, CasoModo{2, {1, 2, 3}},
                                           CasoModo{3, {-2, 1, 3}}));

TEST(Ponto, TransladarSomaOsDeslocamentos) {
    TPonto p("", 1, 2, 0);
    p.Transladar(2, 2, 0);
    p.Transladar(-0.5, 0, 4);
    EXPECT_EQ(p.X, 2.5);
    EXPECT_EQ(p.Y, 4);
    EXPECT_EQ(p.Z, 4);
}

struct CasoEscala {
    bool emRelacaoOrigem;
    XYZ fatores, para;
};

class EscalaDoPonto : public ::testing::TestWithParam<CasoEscala> {};

TEST_P(EscalaDoPonto, MultiplicaSoEmRelacaoAOrigem) {
    const CasoEscala& c = GetParam();
    TPonto p("", 2, -3, 4);
    p.Escalonar(c.emRelacaoOrigem, c.fatores.X, c.fatores.Y, c.fatores.Z);
    EXPECT_EQ(p.X, c.para.X);
    EXPECT_EQ(p.Y, c.para.Y);
    EXPECT_EQ(p.Z, c.para.Z);
}

INSTANTIATE_TEST_SUITE_P(Casos, EscalaDoPonto,
                         ::testing::Values(CasoEscala{true, {2, 3, 4}, {4, -9, 16}},
                                           CasoEscala{true, {0, -1, 0.5}, {0, 3, 2}},
                                           CasoEscala{false, {10, 20, 0}, {2, -3, 4}}));

}  // namespace
