/*
 * Runs Mover, Zoom, RotacionarWindow and DefinirProjecao on a scene holding two axes, then checks
 * the coordinates stored in the objects, the limits of the window and what is visible. Moves,
 * turns and the switch of projection act on the objects' own points, so their effect is read back
 * from the display file; zoom is read back from the window. The visible list is derived from both:
 * after a change MontaVisiveis has to run before NumVisiveis or Visiveis is read.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "tests/apoio/uGeometria.h"
#include "tests/apoio/uMensagensCapturadas.h"
#include "viewing/uNavegacao.h"

namespace {

// The start-up scene (window of the design size, the two axes at Z = 0), with the
// messages caught instead of shown.
class Navegacao : public ::testing::Test {
protected:
    void SetUp() override {
        // The order matters: slots count from 1, so Eixo(1) is the X axis and Eixo(2) the Y axis
        // in the tests below.
        cena.Adicionar(std::make_unique<TReta>(Reta3d({-200, 0, 0}, {200, 0, 0}, "Eixo X")));
        cena.Adicionar(std::make_unique<TReta>(Reta3d({0, -200, 0}, {0, 200, 0}, "Eixo Y")));
    }

    // The cast to a reference throws if the slot holds another kind of object, so a wrong slot
    // ends the test instead of giving wrong coordinates.
    const TReta& Eixo(int slot) { return dynamic_cast<const TReta&>(cena.DisplayFile(slot)); }

    ::testing::AssertionResult WindowE(TRetanguloWindow e) {
        // A failure prints the limits found, which a plain bool could not show.
        const TRetanguloWindow w = cena.Window().Limites();
        if (w == e) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << w;
    }

    // The limits belong to all TWindow instances together, so building this one for each test also
    // wipes out what an earlier test left in them.
    TCena cena{TWindow(-233, 233, -262, 262)};
    TMensagensCapturadas mensagens;
};

// The displacement is the one expected of the objects, not of the viewer: Direita takes the X axis
// from -200..200 to -210..190.
struct CasoMovimento {
    TMovimento movimento;
    XYZ deslocamento;
};

class Movimento : public Navegacao, public ::testing::WithParamInterface<CasoMovimento> {};

TEST_P(Movimento, DeslocaCadaObjetoAoContrarioENaoMexeNaWindow) {
    const auto [movimento, d] = GetParam();
    Mover(cena, movimento);
    EXPECT_TRUE(Proximo(Eixo(1).PontoInicial, {-200 + d.X, d.Y, d.Z}));
    EXPECT_TRUE(Proximo(Eixo(1).PontoFinal, {200 + d.X, d.Y, d.Z}));
    EXPECT_TRUE(Proximo(Eixo(2).PontoInicial, {d.X, -200 + d.Y, d.Z}));
    EXPECT_TRUE(Proximo(Eixo(2).PontoFinal, {d.X, 200 + d.Y, d.Z}));
    EXPECT_TRUE(WindowE({-233, 233, -262, 262}));
}

INSTANTIATE_TEST_SUITE_P(Movimentos, Movimento,
                         ::testing::Values(CasoMovimento{TMovimento::Direita, {-10, 0, 0}},
                                           CasoMovimento{TMovimento::Esquerda, {10, 0, 0}},
                                           CasoMovimento{TMovimento::Cima, {0, -10, 0}},
                                           CasoMovimento{TMovimento::Baixo, {0, 10, 0}},
                                           CasoMovimento{TMovimento::Aproximar, {0, 0, -10}},
                                           CasoMovimento{TMovimento::Afastar, {0, 0, 10}}));

TEST_F(Navegacao, AproximarEmParaleloPoeOsEixosAtrasEAfastarTrazDeVolta) {
    // The axes go from Z = 0 to Z = -10, behind the plane Z = 0 where parallel mode cuts. Afastar
    // brings them back to Z = 0, and an end on the plane counts as in front.
    Mover(cena, TMovimento::Aproximar);
    cena.MontaVisiveis();
    EXPECT_EQ(cena.NumVisiveis(), 0);
    Mover(cena, TMovimento::Afastar);
    cena.MontaVisiveis();
    EXPECT_EQ(cena.NumVisiveis(), 2);
}

TEST_F(Navegacao, ZoomMaisAteOLimiteEDepoisRecusado) {
    EXPECT_TRUE(Zoom(cena, TZoom::Mais));
    // One step moves each border by 20: 233 - 20 = 213 and 262 - 20 = 242.
    EXPECT_TRUE(WindowE({-213, 213, -242, 242}));
    // Starts at 2 because the first step was taken above. Ten steps move each border by 200,
    // leaving a width of 66, still not below the minimum of 50.
    for (int i = 2; i <= 10; ++i) EXPECT_TRUE(Zoom(cena, TZoom::Mais)) << i;
    EXPECT_TRUE(WindowE({-33, 33, -62, 62}));
    EXPECT_TRUE(mensagens.empty());

    // An eleventh step would leave a width of 26, so it is undone: the limits stay as they were,
    // and the flag is clear again because the restored size is large enough.
    EXPECT_FALSE(Zoom(cena, TZoom::Mais));
    EXPECT_EQ(mensagens, std::vector<std::string>{"Limite já alcançado"});
    EXPECT_TRUE(WindowE({-33, 33, -62, 62}));
    EXPECT_FALSE(cena.Window().LimiteAlcancado());
}

TEST_F(Navegacao, ZoomMenosNuncaAtingeOLimite) {
    // Fifty steps of 20 add 1000 to each border, so 233 becomes 1233.
    for (int i = 1; i <= 50; ++i) EXPECT_TRUE(Zoom(cena, TZoom::Menos)) << i;
    EXPECT_TRUE(mensagens.empty());
    EXPECT_TRUE(WindowE({-1233, 1233, -1262, 1262}));
}

// A window made too narrow from the start: the step back is taken once, even though
// it leaves the window too small as well.
TEST_F(Navegacao, OPassoDeVoltaNuncaVoltaOutraVez) {
    // Zooming out gives X from -20 to 25, a width of 45, still below 50. The step back restores 0
    // to 5, which is too narrow as well, so the flag stays set although the zoom was refused with
    // a single message.
    TCena estreita{TWindow(0, 5, 0, 100)};
    EXPECT_FALSE(Zoom(estreita, TZoom::Menos));
    EXPECT_EQ(mensagens.size(), 1u);
    EXPECT_EQ(estreita.Window().GetXwMax(), 5);
    EXPECT_EQ(estreita.Window().GetXwMin(), 0);
    EXPECT_EQ(estreita.Window().GetYwMax(), 100);
    EXPECT_TRUE(estreita.Window().LimiteAlcancado());
}

TEST_F(Navegacao, RotacaoEmZGiraOsObjetosAoContrario) {
    RotacionarWindow(cena, TEixo::Z, 45);
    // Turning the window by 45 turns the objects by -45, so (200, 0) goes to (r, -r), with r = 200
    // · cos 45° ≈ 141.42.
    const double r = 200 / std::numbers::sqrt2;
    EXPECT_TRUE(Proximo(Eixo(1).PontoInicial, {-r, r, 0}));
    EXPECT_TRUE(Proximo(Eixo(1).PontoFinal, {r, -r, 0}));
}

TEST_F(Navegacao, RotacaoEmXPoeOEixoYAoLongoDaVisao) {
    RotacionarWindow(cena, TEixo::X, 90);
    EXPECT_TRUE(Proximo(Eixo(2).PontoInicial, {0, 0, 200}));
    EXPECT_TRUE(Proximo(Eixo(2).PontoFinal, {0, 0, -200}));
    cena.MontaVisiveis();
    // The X axis lies on the axis of rotation and stays at Z = 0, so it remains visible. The count
    // is asserted because the next line reads the second entry.
    ASSERT_EQ(cena.NumVisiveis(), 2);
    const auto& eixoY = dynamic_cast<const TReta&>(cena.Visiveis(2));
    EXPECT_TRUE(ExtremosSao(eixoY, {0, 0}, {0, 0}));
    EXPECT_TRUE(Proximo(eixoY.PontoFinal, {0, 0, 0}));  // the end behind is cut at Z = 0
}

TEST_F(Navegacao, RotacaoEmYGiraOEixoX) {
    RotacionarWindow(cena, TEixo::Y, 90);
    EXPECT_TRUE(Proximo(Eixo(1).PontoInicial, {0, 0, -200}));
    EXPECT_TRUE(Proximo(Eixo(1).PontoFinal, {0, 0, 200}));
}

// −INT_MIN does not fit: the objects turn by (−INT_MIN) mod 360 = 128 degrees.
TEST_F(Navegacao, RotacaoPorIntMinGiraPor128) {
    // 2147483648 = 5965232 · 360 + 128, which is where the 128 comes from.
    RotacionarWindow(cena, TEixo::Z, INT_MIN);
    const double c = std::cos(128 * std::numbers::pi / 180), s = std::sin(128 * std::numbers::pi / 180);
    EXPECT_TRUE(Proximo(Eixo(1).PontoInicial, {-200 * c, -200 * s, 0}));
    EXPECT_TRUE(Proximo(Eixo(1).PontoFinal, {200 * c, 200 * s, 0}));
}

TEST_F(Navegacao, PerspectivaAfastaCinquentaEParaleloDesfaz) {
    // The result says whether the mode changed. Switching on adds 50 to each Z along with
    // Distancia, so what stood at Z = 0 lands on the projection plane, where the divisor Z /
    // Distancia is 1.
    EXPECT_TRUE(DefinirProjecao(cena, true));
    EXPECT_TRUE(cena.Perspectiva);
    EXPECT_EQ(cena.Distancia, 50);
    EXPECT_TRUE(Proximo(Eixo(1).PontoInicial, {-200, 0, 50}));
    cena.MontaVisiveis();
    ASSERT_EQ(cena.NumVisiveis(), 2);  // on the projection plane: same size as before
    EXPECT_TRUE(ExtremosSao(dynamic_cast<const TReta&>(cena.Visiveis(1)), {-200, 0}, {200, 0}));

    // Asking for the mode already in force must not shift the objects again, or the axis would be
    // at Z = 100.
    EXPECT_FALSE(DefinirProjecao(cena, true));
    EXPECT_EQ(cena.Distancia, 50);
    EXPECT_TRUE(Proximo(Eixo(1).PontoInicial, {-200, 0, 50}));

    EXPECT_TRUE(DefinirProjecao(cena, false));
    EXPECT_FALSE(cena.Perspectiva);
    EXPECT_EQ(cena.Distancia, 0);
    EXPECT_TRUE(Proximo(Eixo(1).PontoInicial, {-200, 0, 0}));
    EXPECT_TRUE(Proximo(Eixo(2).PontoFinal, {0, 200, 0}));
    EXPECT_FALSE(DefinirProjecao(cena, false));
}

TEST_F(Navegacao, EmPerspectivaAfastarEncolheEAproximarEsconde) {
    DefinirProjecao(cena, true);
    Mover(cena, TMovimento::Afastar);
    cena.MontaVisiveis();
    ASSERT_EQ(cena.NumVisiveis(), 2);
    // At Z = 60 the divisor is 60 / 50, so the ends at 200 are drawn at about 166.67.
    EXPECT_TRUE(ExtremosSao(dynamic_cast<const TReta&>(cena.Visiveis(1)), {-200.0 * 50 / 60, 0}, {200.0 * 50 / 60, 0}));
    // Two steps are needed to hide the axes: the first brings them from Z = 60 to 50, on the plane
    // and still visible, the second to 40, behind it.
    Mover(cena, TMovimento::Aproximar);
    Mover(cena, TMovimento::Aproximar);
    cena.MontaVisiveis();
    EXPECT_EQ(cena.NumVisiveis(), 0);
}

}  // namespace
