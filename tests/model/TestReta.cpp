#include <gtest/gtest.h>

#include "tests/apoio/uGeometria.h"
#include "model/uReta.h"

namespace {

TReta Linha(XYZ a, XYZ b) { return TReta("r", TPonto("", a.X, a.Y, a.Z), TPonto("", b.X, b.Y, b.Z)); }

TEST(Reta, GuardaNomeTipoEExtremos) {
    const TReta r = Linha({1, 2, 3}, {4, 5, 6});
    EXPECT_EQ(r.Nome, "r");
    EXPECT_EQ(r.Tipo, "Reta");
    EXPECT_TRUE(Proximo(r.PontoInicial, {1, 2, 3}, 0));
    EXPECT_TRUE(Proximo(r.PontoFinal, {4, 5, 6}, 0));
}

struct CasoRotacao {
    XYZ de1, de2;
    int modo, eixo, angulo;
    XYZ para1, para2;
};

class RotacaoDaReta : public ::testing::TestWithParam<CasoRotacao> {};

TEST_P(RotacaoDaReta, GiraEmTornoDaOrigemOuDoPontoMedio) {
    const CasoRotacao& c = GetParam();
    TReta r = Linha(c.de1, c.de2);
    r.Rotacionar(c.modo, c.eixo, c.angulo);
    EXPECT_TRUE(Proximo(r.PontoInicial, c.para1));
    EXPECT_TRUE(Proximo(r.PontoFinal, c.para2));
}

// The line off the origin, centre (3, 6, 8), shows whether the centre is taken
// before the line is moved to the origin.
INSTANTIATE_TEST_SUITE_P(
    Casos, RotacaoDaReta,
    ::testing::Values(CasoRotacao{{0, 0, 0}, {10, 0, 0}, 2, 2, 90, {5, -5, 0}, {5, 5, 0}},
                      CasoRotacao{{0, 0, 0}, {10, 0, 0}, 0, 2, 90, {0, 0, 0}, {0, 10, 0}},
                      CasoRotacao{{0, 0, 0}, {10, 0, 0}, 1, 2, 90, {0, 0, 0}, {0, 10, 0}},
                      CasoRotacao{{2, 4, 6}, {4, 8, 10}, 2, 0, 90, {2, 8, 6}, {4, 4, 10}},
                      CasoRotacao{{2, 4, 6}, {4, 8, 10}, 2, 1, -90, {5, 4, 7}, {1, 8, 9}}));

struct CasoEscala {
    XYZ de1, de2;
    bool emRelacaoOrigem;
    XYZ fatores, para1, para2;
};

class EscalaDaReta : public ::testing::TestWithParam<CasoEscala> {};

TEST_P(EscalaDaReta, EscalaEmTornoDaOrigemOuDoPontoMedio) {
    const CasoEscala& c = GetParam();
    TReta r = Linha(c.de1, c.de2);
    r.Escalonar(c.emRelacaoOrigem, c.fatores.X, c.fatores.Y, c.fatores.Z);
    EXPECT_TRUE(Proximo(r.PontoInicial, c.para1, 0));
    EXPECT_TRUE(Proximo(r.PontoFinal, c.para2, 0));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, EscalaDaReta,
    ::testing::Values(CasoEscala{{0, 0, 0}, {10, 0, 0}, false, {2, 2, 2}, {-5, 0, 0}, {15, 0, 0}},
                      CasoEscala{{0, 0, 0}, {10, 0, 0}, true, {2, 2, 2}, {0, 0, 0}, {20, 0, 0}},
                      // a factor 0 collapses that coordinate onto the origin's or the midpoint's
                      CasoEscala{{2, 4, 6}, {4, 8, 10}, true, {0, 1, 1}, {0, 4, 6}, {0, 8, 10}},
                      CasoEscala{{2, 4, 6}, {4, 8, 10}, false, {1, 0, -1}, {2, 6, 10}, {4, 6, 6}}));

TEST(Reta, TransladarMoveOsDoisExtremos) {
    TReta r = Linha({0, 0, 0}, {10, 0, 0});
    r.Transladar(1, 2, 3);
    EXPECT_TRUE(Proximo(r.PontoInicial, {1, 2, 3}, 0));
    EXPECT_TRUE(Proximo(r.PontoFinal, {11, 2, 3}, 0));
}

}  // namespace
