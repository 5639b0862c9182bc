/*
 * Checks two ways of fitting a box to the window: scaling and moving one object, and moving a
 * whole scene while the window zooms in steps. The first half hands boxes to AjusteNaWindow, reads
 * the scale, and lets Ajusta apply the result to a line. The second fills a fresh TCena, takes a
 * box from CaixaDoSlot or CaixaDaCena, calls Enquadrar, then reads back the moved ends and the
 * window's limits.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <memory>

#include "model/UPonto.h"
#include "model/uReta.h"
#include "tests/apoio/uGeometria.h"
#include "viewing/uCena.h"
#include "viewing/uEnquadramento.h"

namespace {

constexpr TRetanguloWindow Inicial{-233, 233, -262, 262};

// A line across the box (a, b): its two ends are the box's corners.
std::unique_ptr<TReta> Diagonal(XYZ a, XYZ b) { return std::make_unique<TReta>(Reta3d(a, b, "")); }

struct TCasoEscala {
    const char* nome;
    TCaixa caixa;
    double escala;
};

class EscalaDoAjuste : public ::testing::TestWithParam<TCasoEscala> {};

TEST_P(EscalaDoAjuste, FillsAboutNinetyPercentOfTheMatchingSideInTwoDigits) {
    const TCasoEscala& caso = GetParam();
    const TAjuste ajuste = AjusteNaWindow(caso.caixa, Inicial);
    EXPECT_DOUBLE_EQ(ajuste.Escala, caso.escala);
}

// The expected scale is 0.9 of half the window's side over half the box's side, the smaller of X
// and Y, rounded to two digits. NoHeight gives 0.9 · 233 / 1 = 209.7, so 210. Depth takes no part:
// TallerThanWide is 4 deep, and counting that would give 120.
INSTANTIATE_TEST_SUITE_P(
    Caixas, EscalaDoAjuste,
    ::testing::Values(
        // 0.9 · 233 / 0.5 = 419.4 (X limits it before Y's 471.6).
        TCasoEscala{"UnitCube", {0, 1, 0, 1, 0, 1}, 420},
        // Y limits: 0.9 · 262 / 1 = 235.8.
        TCasoEscala{"TallerThanWide", {0, 1, 0, 2, -1, 3}, 240},
        // Large models shrink: 0.9 · 233 / 5000 = 0.04194.
        TCasoEscala{"TenThousandWide", {-5000, 5000, 0, 10, 0, 0}, 0.042},
        // A flat model is scaled by its one extent.
        TCasoEscala{"NoHeight", {2, 4, 7, 7, 0, 0}, 210},
        TCasoEscala{"NoWidth", {3, 3, -1, 1, 0, 0}, 240},
        // Nothing to measure a scale by: the size is kept.
        TCasoEscala{"OnePoint", {5, 5, 6, 6, 7, 7}, 1},
        // Bounds whose sums overflow still give a finite scale.
        TCasoEscala{"HugeBounds", {-1e308, 1e308, -1e308, 1e308, 0, 0}, 2.1e-306}),
    [](const auto& info) { return std::string(info.param.nome); });

// The box's centre (11, 20.5) lands on the window's centre (100, 0) and its lowest Z, −5, on 0.
TEST(Ajuste, PutsTheBoxCentredInFrontAndInsideTheWindow) {
    auto reta = Diagonal({10, 20, -5}, {12, 21, 7});
    const TAjuste ajuste = AjusteNaWindow({10, 12, 20, 21, -5, 7}, {-100, 300, -262, 262});
    Ajusta(*reta, ajuste);
    // 0.9 · 200 / 1 = 180: the X side fills 360 of the window's 400, centred on 100.
    EXPECT_EQ(ajuste.Escala, 180);
    EXPECT_TRUE(Proximo(reta->PontoInicial, {100 - 180, -90, 0}));
    EXPECT_TRUE(Proximo(reta->PontoFinal, {100 + 180, 90, 12 * 180}));
}

// A scene to frame, with the start-up window.
class Enquadra : public ::testing::Test {
protected:
    void TearDown() override { cena.Window().DefineLimites(Inicial); }

    std::array<double, 4> Window() const {
        const TRetanguloWindow w = cena.Window().Limites();
        return {w.XMin, w.XMax, w.YMin, w.YMax};
    }
    // Slots count from 1. The cast throws std::bad_cast, failing the test, if the slot holds
    // another kind of object.
    const TReta& Reta(int slot) { return dynamic_cast<const TReta&>(cena.DisplayFile(slot)); }

    TCena cena{TWindow(Inicial.XMin, Inicial.XMax, Inicial.YMin, Inicial.YMax)};
};

// Slot 1 alone gives the box, centred on (200, 60) with lowest Z −20, so everything shifts by
// (−200, −60, 20). Objects keep their size; each zoom step takes 20 off every side of the window.
TEST_F(Enquadra, MovesEveryObjectAndZoomsInUntilTheBoxFills) {
    cena.Adicionar(Diagonal({100, 50, -20}, {300, 70, 40}));
    cena.Adicionar(std::make_unique<TPonto>("p", 0, 0, 0));
    Enquadrar(cena, *CaixaDoSlot(cena, 1));
    EXPECT_TRUE(Proximo(Reta(1).PontoInicial, {-100, -10, 0}));
    EXPECT_TRUE(Proximo(Reta(1).PontoFinal, {100, 10, 60}));
    const auto& ponto = dynamic_cast<const TPonto&>(cena.DisplayFile(2));
    EXPECT_TRUE(Proximo(ponto, {-200, -60, 20})) << "moved with the rest, as navigation moves";
    // Six steps: 466 − 240 = 226, and 200 ≤ 0.9 · 226; a seventh would leave 186.
    EXPECT_EQ(Window(), (std::array<double, 4>{-113, 113, -142, 142}));
}

// Ten steps take 400 off both dimensions: 466 leaves 66 and 524 leaves 124. The second framing
// must widen the window again.
TEST_F(Enquadra, StopsAtTheZoomLimitAndWidensForLargeBoxes) {
    cena.Adicionar(Diagonal({1, 1, 0}, {2, 2, 0}));
    Enquadrar(cena, *CaixaDaCena(cena));
    EXPECT_EQ(Window(), (std::array<double, 4>{-33, 33, -62, 62})) << "ten steps, as far as the zoom goes";
    EXPECT_FALSE(cena.Window().LimiteAlcancado());

    cena.Adicionar(Diagonal({0, 0, 0}, {0, 9000, 0}));
    Enquadrar(cena, *CaixaDaCena(cena));
    const auto [xMin, xMax, yMin, yMax] = Window();
    EXPECT_GE(yMax - yMin, 9000 / Preenchimento);
    EXPECT_LT(yMax - yMin - 40, 9000 / Preenchimento) << "the smallest window of the steps that holds it";
    EXPECT_EQ(xMax - xMin - (yMax - yMin), 466 - 524) << "the zoom's steps keep the shape";
}

// Both ends shift by −150, so the 100 between their depths is kept.
TEST_F(Enquadra, InPerspectiveTheNearestPointGoesOntoTheProjectionPlane) {
    cena.Perspectiva = true;
    cena.Distancia = TCena::DistanciaPerspectiva;
    cena.Adicionar(Diagonal({-10, -10, 200}, {10, 10, 300}));
    Enquadrar(cena, *CaixaDaCena(cena));
    EXPECT_EQ(Reta(1).PontoInicial.Z, 50);
    EXPECT_EQ(Reta(1).PontoFinal.Z, 150);
}

// One bad coordinate drops the whole point, not just that coordinate. Both ends of the second line
// have an infinite one, so no box is left.
TEST_F(Enquadra, NonFinitePointsAreLeftOutOfTheBox) {
    cena.Adicionar(Diagonal({1, 2, 3}, {std::numeric_limits<double>::quiet_NaN(), 0, 0}));
    const auto caixa = CaixaDaCena(cena);
    ASSERT_TRUE(caixa);
    EXPECT_EQ(caixa->XMin, 1);
    EXPECT_EQ(caixa->XMax, 1);
    cena.Excluir(1);
    cena.Adicionar(Diagonal({INFINITY, 0, 0}, {0, -INFINITY, 0}));
    EXPECT_FALSE(CaixaDaCena(cena)) << "nothing to frame";
}

}  // namespace
