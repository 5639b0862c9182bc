#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <memory>
#include <numbers>
#include <vector>

#include "tests/apoio/uGeometria.h"
#include "curves/uBezier.h"
#include "curves/uSpline.h"
#include "curves/uSuperficie.h"
#include "model/uObjeto3d.h"
#include "model/uPoligono.h"
#include "viewing/uCena.h"

namespace {

// A kind the visible list does not know, although it is a point.
class TPontoMarcado : public TPonto {
public:
    using TPonto::TPonto;
};

// The start-up scene: the window of the design size and the two axes.
class Visiveis : public ::testing::Test {
protected:
    void SetUp() override {
        Adiciona(std::make_unique<TReta>(Reta3d({-200, 0, 0}, {200, 0, 0}, "Eixo X")));
        Adiciona(std::make_unique<TReta>(Reta3d({0, -200, 0}, {0, 200, 0}, "Eixo Y")));
    }

    template <class T>
    T& Adiciona(std::unique_ptr<T> objeto) {
        T& referencia = *objeto;
        cena.Adicionar(std::move(objeto));
        return referencia;
    }

    TPonto& AdicionaPonto(XYZ p) { return Adiciona(std::make_unique<TPonto>("p", p.X, p.Y, p.Z)); }

    void AdicionaReta(XYZ inicial, XYZ final) { Adiciona(std::make_unique<TReta>(Reta3d(inicial, final))); }

    const TReta& RetaVisivel(int i) const { return dynamic_cast<const TReta&>(cena.Visiveis(i)); }
    const TPonto& PontoVisivel(int i) const { return dynamic_cast<const TPonto&>(cena.Visiveis(i)); }

    void EntraEmPerspectiva() {
        cena.Perspectiva = true;
        cena.Distancia = 50;
    }

    TCena cena{TWindow(-233, 233, -262, 262)};
};

TEST_F(Visiveis, OsEixosEntramComoRetasNovasComOsSeusNomes) {
    cena.MontaVisiveis();
    ASSERT_EQ(cena.NumVisiveis(), 2);
    EXPECT_EQ(RetaVisivel(1).Nome, "Eixo X");
    EXPECT_EQ(RetaVisivel(2).Nome, "Eixo Y");
    EXPECT_NE(&cena.Visiveis(1), &cena.DisplayFile(1));
    EXPECT_TRUE(Proximo(RetaVisivel(1).PontoInicial, {-200, 0, 0}));
    EXPECT_TRUE(Proximo(RetaVisivel(1).PontoFinal, {200, 0, 0}));
    EXPECT_TRUE(Proximo(RetaVisivel(2).PontoInicial, {0, -200, 0}));
    EXPECT_TRUE(Proximo(RetaVisivel(2).PontoFinal, {0, 200, 0}));
}

TEST_F(Visiveis, ReconstruirSubstituiOConteudo) {
    cena.MontaVisiveis();
    cena.MontaVisiveis();
    EXPECT_EQ(cena.NumVisiveis(), 2);
}

TEST_F(Visiveis, PontoEmParaleloEntraPorReferenciaQuandoNaFrenteEDentro) {
    AdicionaPonto({10, 10, -1});
    const TPonto& visivel = AdicionaPonto({10, 10, 0});
    AdicionaPonto({300, 0, 0});
    AdicionaPonto({10, 10, std::numeric_limits<double>::quiet_NaN()});
    cena.MontaVisiveis();
    ASSERT_EQ(cena.NumVisiveis(), 3);
    EXPECT_EQ(&cena.Visiveis(3), &visivel);
}

TEST_F(Visiveis, PontoEmPerspectivaEntraProjetado) {
    EntraEmPerspectiva();
    AdicionaPonto({100, 50, 100});
    AdicionaPonto({100, 50, 50});
    AdicionaPonto({100, 50, 49});
    AdicionaPonto({1000, 0, 100});  // projects to 500, outside
    cena.MontaVisiveis();
    ASSERT_EQ(cena.NumVisiveis(), 2);  // the axes at Z = 0 lie behind
    EXPECT_EQ(PontoVisivel(1).Nome, "PontoF");
    EXPECT_TRUE(Proximo(PontoVisivel(1), {50, 25, 100}));
    EXPECT_TRUE(Proximo(PontoVisivel(2), {100, 50, 50}));
}

struct CasoLinha {
    const char* descricao;
    bool perspectiva;
    XYZ inicial, final;
    RetaEsperada visivel;
};

std::ostream& operator<<(std::ostream& os, const CasoLinha& c) { return os << c.descricao; }

class LinhaVisivel : public Visiveis, public ::testing::WithParamInterface<CasoLinha> {};

TEST_P(LinhaVisivel, RecortadaEmZProjetadaERecortadaNaWindow) {
    const CasoLinha& c = GetParam();
    if (c.perspectiva) {
        EntraEmPerspectiva();
        cena.Excluir(1);  // the axes at Z = 0 lie behind the projection plane
        cena.Excluir(1);
    }
    const int antes = cena.NumObjetos();
    AdicionaReta(c.inicial, c.final);
    cena.MontaVisiveis();
    const int eixos = c.perspectiva ? 0 : 2;
    ASSERT_EQ(cena.NumVisiveis(), eixos + (c.visivel ? 1 : 0));
    if (!c.visivel) return;
    const TReta& reta = RetaVisivel(antes + 1);
    EXPECT_EQ(reta.Nome, "r");
    EXPECT_TRUE(ExtremosSao(reta, c.visivel->first, c.visivel->second));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, LinhaVisivel,
    ::testing::Values(
        CasoLinha{"final atras", false, {10, 20, 10}, {30, 40, -10}, {{{10, 20}, {20, 30}}}},
        CasoLinha{"inicial atras", false, {30, 40, -10}, {10, 20, 10}, {{{10, 20}, {20, 30}}}},
        CasoLinha{"corte verdadeiro", false, {5, 0, 10}, {-3, 0, -10}, {{{5, 0}, {1, 0}}}},
        CasoLinha{"inteira atras", false, {0, 0, -5}, {50, 50, -1}, {}},
        CasoLinha{"fora da window", false, {300, 0, 0}, {400, 10, 0}, {}},
        CasoLinha{"recortada na window", false, {-500, 0, 5}, {0, 0, 5}, {{{-232, 0}, {0, 0}}}},
        CasoLinha{"perspectiva cortada no plano", true, {100, 0, 100}, {0, 0, 20}, {{{50, 0}, {37.5, 0}}}},
        CasoLinha{"perspectiva vertical", true, {100, 0, 100}, {100, 0, 0}, {{{50, 0}, {100, 0}}}},
        CasoLinha{"perspectiva projetada fora", true, {1000, 0, 100}, {1000, 10, 100}, {}},
        CasoLinha{"Z indefinido num extremo", false, {10, 10, 5}, {20, 20, std::numeric_limits<double>::quiet_NaN()},
                  {}},
        CasoLinha{"extremos enormes", false, {1e308, 0, 1e308}, {-1e308, 0, -1e308}, {{{0, 0}, {232, 0}}}}));

// The rounding allowance at the near plane belongs to each end: one end's huge
// depth must not carry the other, far behind, into view.
TEST_F(Visiveis, UmExtremoEnormeNaoTrazOutroDeTrasParaAFrente) {
    AdicionaReta({10, 10, -1e20}, {20, 20, -5});
    AdicionaReta({-300, 0, -1e308}, {-91, -91, -91});
    cena.MontaVisiveis();
    EXPECT_EQ(cena.NumVisiveis(), 2) << "only the axes";
}

// An end that counts as in front only by the allowance (its X is huge) lies on the
// plane: what is drawn of it never keeps a depth behind the plane.
TEST(VisiveisNoPlano, ExtremoNaFrentePelaToleranciaFicaNoPlano) {
    TCena cena{TWindow(-6.8627450986212518e-309, 50, 50, 100)};
    cena.Perspectiva = true;
    cena.Distancia = 50;
    cena.Adicionar(std::make_unique<TReta>(
        Reta3d({50, 50, 50}, {-6.8627450941283286e+66, -6.8627450980392153e+66, -6.8749999999999994e-144})));
    cena.MontaVisiveis();
    for (int i = 1; i <= cena.NumVisiveis(); ++i) {
        const auto& reta = dynamic_cast<const TReta&>(cena.Visiveis(i));
        EXPECT_GE(reta.PontoInicial.Z, 50);
        EXPECT_GE(reta.PontoFinal.Z, 50);
    }
}

TEST_F(Visiveis, TrianguloDaUmaRetaSemNomePorAresta) {
    auto triangulo = std::make_unique<TPoligono>("t");
    triangulo->AdicionarPonto(0, 0, 0);
    triangulo->AdicionarPonto(100, 0, 0);
    triangulo->AdicionarPonto(100, 100, 0);
    Adiciona(std::move(triangulo));
    cena.MontaVisiveis();
    ASSERT_EQ(cena.NumVisiveis(), 5);
    const XY esperados[] = {{0, 0}, {100, 0}, {100, 100}, {0, 0}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(RetaVisivel(3 + i).Nome, "");
        EXPECT_TRUE(ExtremosSao(RetaVisivel(3 + i), esperados[i], esperados[i + 1])) << "aresta " << i + 1;
    }
}

TEST_F(Visiveis, PoligonoDeUmVerticeDaUmaArestaAteEleMesmoEVazioNada) {
    auto unico = std::make_unique<TPoligono>("u");
    unico->AdicionarPonto(7, 8, 0);
    Adiciona(std::move(unico));
    Adiciona(std::make_unique<TPoligono>("vazio"));
    cena.MontaVisiveis();
    ASSERT_EQ(cena.NumVisiveis(), 3);
    EXPECT_TRUE(ExtremosSao(RetaVisivel(3), {7, 8}, {7, 8}));
}

TEST_F(Visiveis, PoligonoEmPerspectivaTemAsArestasProjetadas) {
    EntraEmPerspectiva();
    auto quadrado = std::make_unique<TPoligono>("q");
    for (auto [x, y] : {std::pair{-100, -100}, {100, -100}, {100, 100}, {-100, 100}}) quadrado->AdicionarPonto(x, y, 100);
    Adiciona(std::move(quadrado));
    cena.MontaVisiveis();
    ASSERT_EQ(cena.NumVisiveis(), 4);  // the axes at Z = 0 lie behind
    EXPECT_TRUE(ExtremosSao(RetaVisivel(1), {-50, -50}, {50, -50}));
    EXPECT_TRUE(ExtremosSao(RetaVisivel(4), {-50, 50}, {-50, -50}));
}

TEST_F(Visiveis, TresPoligonosDeDezArestasEOsEixosDao32Entradas) {
    std::vector<XY> vertices;
    for (int k = 0; k < 3; ++k) {
        auto decagono = std::make_unique<TPoligono>("d");
        for (int j = 0; j < 10; ++j) {
            const double angulo = 2 * std::numbers::pi * j / 10;
            const XY v{std::round(-120 + 120 * k + 50 * std::cos(angulo)), std::round(50 * std::sin(angulo))};
            decagono->AdicionarPonto(static_cast<int>(v.X), static_cast<int>(v.Y), 0);
            vertices.push_back(v);
        }
        Adiciona(std::move(decagono));
    }
    cena.MontaVisiveis();
    ASSERT_EQ(cena.NumVisiveis(), 32);
    for (int k = 0; k < 3; ++k)
        for (int j = 0; j < 10; ++j) {
            const XY de = vertices[10 * k + j], ate = vertices[10 * k + (j + 1) % 10];
            EXPECT_TRUE(ExtremosSao(RetaVisivel(3 + 10 * k + j), de, ate)) << "poligono " << k << ", aresta " << j;
        }
}

// Curves, surfaces and wireframes enter as references, wherever they lie.
TEST_F(Visiveis, CurvasSuperficiesEWireframesPassamPorReferencia) {
    auto bezier = std::make_unique<TBezier>("b");
    for (int i = 0; i < 4; ++i) bezier->AdicionarPonto(1000 + i, 0, -500);
    const TObjeto* objetos[] = {&Adiciona(std::move(bezier)), &Adiciona(std::make_unique<TSpline>("s")),
                                &Adiciona(std::make_unique<TObjeto3d>("w", 0)),
                                &Adiciona(std::make_unique<TSuperficie>("f"))};
    Adiciona(std::make_unique<TPontoMarcado>("m", 0, 0, 0));
    for (bool perspectiva : {false, true}) {
        cena.Perspectiva = perspectiva;
        cena.Distancia = perspectiva ? 50 : 0;
        cena.MontaVisiveis();
        const int eixos = perspectiva ? 0 : 2;
        ASSERT_EQ(cena.NumVisiveis(), eixos + 4) << "perspectiva " << perspectiva;
        for (int i = 0; i < 4; ++i) EXPECT_EQ(&cena.Visiveis(eixos + 1 + i), objetos[i]);
    }
}

// The visible line carries its source's name whatever its length, in both modes:
// a name too long to be kept inside the string itself lives on the heap, which a
// projected copy must not read after it is gone.
TEST_F(Visiveis, NomeLongoSobreviveAProjecao) {
    const std::string nome = "Eixo de nome comprido demais para caber na string: ção " + std::string(40, 'x');
    Adiciona(std::make_unique<TReta>(Reta3d({-100, 10, 0}, {100, 10, 0}, nome)));
    Adiciona(std::make_unique<TReta>(Reta3d({-100, 20, 0}, {100, 20, 0}, std::string(16, 'n'))));
    for (bool perspectiva : {false, true}) {
        if (perspectiva) {
            EntraEmPerspectiva();
            for (int slot = 1; slot <= cena.NumObjetos(); ++slot) cena.DisplayFile(slot).Transladar(0, 0, 50);
        }
        for (int vez = 0; vez < 2; ++vez) {  // a rebuild reuses the slots of the last
            cena.MontaVisiveis();
            ASSERT_EQ(cena.NumVisiveis(), 4);
            EXPECT_EQ(RetaVisivel(1).Nome, "Eixo X");
            EXPECT_EQ(RetaVisivel(3).Nome, nome);
            EXPECT_EQ(RetaVisivel(4).Nome, std::string(16, 'n'));
            EXPECT_TRUE(ExtremosSao(RetaVisivel(3), {-100, 10}, {100, 10}));
        }
    }
}

// Turning the window by half or a whole turn about X or Y leaves the axes where
// they were: the end that the turn's rounding puts a hair behind Z = 0 still counts
// as on it.
TEST_F(Visiveis, MeiaVoltaEVoltaInteiraGuardamOsEixos) {
    for (int eixo : {0, 1})
        for (int angulo : {180, 360}) {
            TCena cena{TWindow(-233, 233, -262, 262)};
            cena.Adicionar(std::make_unique<TReta>(Reta3d({-200, 0, 0}, {200, 0, 0}, "Eixo X")));
            cena.Adicionar(std::make_unique<TReta>(Reta3d({0, -200, 0}, {0, 200, 0}, "Eixo Y")));
            for (int slot = 1; slot <= 2; ++slot) cena.DisplayFile(slot).Rotacionar(0, eixo, -angulo);
            cena.MontaVisiveis();
            ASSERT_EQ(cena.NumVisiveis(), 2) << eixo << " " << angulo;
            for (int i = 1; i <= 2; ++i) {
                const auto& reta = dynamic_cast<const TReta&>(cena.Visiveis(i));
                const double comprimento = std::hypot(reta.PontoFinal.X - reta.PontoInicial.X,
                                                      reta.PontoFinal.Y - reta.PontoInicial.Y);
                EXPECT_NEAR(comprimento, 400, 1e-9) << eixo << " " << angulo << " " << reta.Nome;
            }
        }
}

// In perspective a point whose Z is not finite would land on the centre of the
// picture; it is never visible. In parallel mode a point at Z = +∞ is in front.
TEST_F(Visiveis, PontoComZNaoFinitoEmPerspectivaNaoEntra) {
    constexpr double Inf = std::numeric_limits<double>::infinity();
    AdicionaPonto({10, 10, Inf});
    AdicionaPonto({10, 10, -Inf});
    AdicionaPonto({10, 10, std::numeric_limits<double>::quiet_NaN()});
    AdicionaReta({1, 1, 100}, {5, 5, Inf});
    cena.MontaVisiveis();
    EXPECT_EQ(cena.NumVisiveis(), 4);  // the axes, the point at +∞ and the line
    EntraEmPerspectiva();
    cena.MontaVisiveis();
    EXPECT_EQ(cena.NumVisiveis(), 0);  // the axes lie behind Z = 50 too
}

}  // namespace
