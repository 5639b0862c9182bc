#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "viewing/uDesenho.h"

namespace {

// Records what the scene draws, with the pen colour of each stroke.
struct TTraco {
    enum { Ponto, Reta } Tipo;
    TCor Cor;
    double X1, Y1, X2, Y2;
};

class TDesenhistaGravador : public TDesenhista {
public:
    std::vector<TTraco> Tracos;

    void CorCaneta(TCor cor) override { cor_ = cor; }
    void DesenhaPonto(double x, double y) override { Tracos.push_back({TTraco::Ponto, cor_, x, y, x, y}); }
    void DesenhaReta(double x1, double y1, double x2, double y2) override {
        Tracos.push_back({TTraco::Reta, cor_, x1, y1, x2, y2});
    }

    int Conta(decltype(TTraco::Ponto) tipo, TCor cor) const {
        int n = 0;
        for (const TTraco& t : Tracos) n += t.Tipo == tipo && t.Cor == cor;
        return n;
    }

private:
    TCor cor_{-1, -1, -1};
};

std::unique_ptr<TBezier> Bezier(const std::string& nome, std::initializer_list<std::array<int, 3>> pontos) {
    auto b = std::make_unique<TBezier>(nome);
    for (auto [x, y, z] : pontos) b->AdicionarPonto(x, y, z);
    return b;
}

std::unique_ptr<TSpline> Spline(std::initializer_list<std::array<int, 3>> pontos) {
    auto s = std::make_unique<TSpline>("s");
    for (auto [x, y, z] : pontos) s->AdicionarPonto(x, y, z);
    return s;
}

// A wireframe from its vertices and, for each, its links.
std::unique_ptr<TObjeto3d> WireFrame(const std::string& nome, const std::vector<TVertice>& vertices) {
    auto w = std::make_unique<TObjeto3d>(nome, static_cast<int>(vertices.size()));
    TTabelaVertices tabela{};
    std::copy(vertices.begin(), vertices.end(), tabela.begin());
    w->CarregarVertices(tabela);
    return w;
}

class Desenho : public ::testing::Test {
protected:
    TCena cena{TWindow(-233, 233, -262, 262)};
    TDesenhistaGravador gravador;

    const std::vector<TTraco>& Desenha(std::unique_ptr<TObjeto> objeto) {
        cena.Adicionar(std::move(objeto));
        cena.MontaVisiveis();
        DesenhaVisiveis(cena, gravador);
        return gravador.Tracos;
    }
};

TEST_F(Desenho, EixosSaoRetasVerdes) {
    cena.Adicionar(std::make_unique<TReta>("Eixo X", TPonto("", -200, 0, 0), TPonto("", 200, 0, 0)));
    Desenha(std::make_unique<TReta>("Eixo Y", TPonto("", 0, -200, 0), TPonto("", 0, 200, 0)));
    EXPECT_EQ(gravador.Conta(TTraco::Reta, Cores::Verde), 2);
    EXPECT_EQ(gravador.Tracos.size(), 2u);
}

TEST_F(Desenho, CoresPeloNomeEPelaClasse) {
    cena.Adicionar(std::make_unique<TPonto>("Eixo1", 1, 2, 0));
    cena.Adicionar(std::make_unique<TReta>("eixo minusculo", TPonto("", 0, 0, 0), TPonto("", 10, 0, 0)));
    cena.Adicionar(WireFrame("Eixo3d", {{0, 0, 0, 2, 0, 0, 0, 0, 0}, {10, 10, 0, 0, 0, 0, 0, 0, 0}}));
    Desenha(Bezier("Eixo curva", {{0, 0, 0}, {0, 100, 0}, {100, 100, 0}, {100, 0, 0}}));
    ASSERT_GE(gravador.Tracos.size(), 4u);
    EXPECT_EQ(gravador.Tracos[0].Tipo, TTraco::Ponto);
    EXPECT_EQ(gravador.Tracos[0].Cor, Cores::Vermelho);
    EXPECT_EQ(gravador.Tracos[1].Cor, Cores::Preto);
    EXPECT_EQ(gravador.Tracos[2].Cor, Cores::Verde);
    for (std::size_t i = 3; i < gravador.Tracos.size(); ++i) EXPECT_EQ(gravador.Tracos[i].Cor, Cores::Roxo);
}

// The Bézier step follows the window's width: (width, segments of the curve).
class PassoBezier : public ::testing::TestWithParam<std::pair<double, int>> {};

TEST_P(PassoBezier, NumeroDeSegmentosSegueALargura) {
    const auto [largura, segmentos] = GetParam();
    TCena cena{TWindow(-largura / 2, largura / 2, -500, 500)};
    // A curve that fits even the narrowest window, so that nothing is clipped away.
    cena.Adicionar(Bezier("b", {{-4, 0, 0}, {-4, 4, 0}, {4, 4, 0}, {4, 0, 0}}));
    cena.MontaVisiveis();
    TDesenhistaGravador gravador;
    DesenhaVisiveis(cena, gravador);
    EXPECT_EQ(gravador.Conta(TTraco::Reta, Cores::Roxo), segmentos + 2);
}

INSTANTIATE_TEST_SUITE_P(Larguras, PassoBezier,
                         ::testing::Values(std::pair{50.0, 401}, std::pair{100.0, 200}, std::pair{466.0, 43},
                                           std::pair{1000.0, 20}, std::pair{20000.0, 1}, std::pair{1e6, 1},
                                           // narrower than any zoom allows: sampled as the narrowest
                                           std::pair{10.0, 401}));

TEST_F(Desenho, BezierPernasECurva) {
    const auto& tracos = Desenha(Bezier("b", {{0, 0, 0}, {0, 100, 0}, {100, 100, 0}, {100, 0, 0}}));
    ASSERT_EQ(tracos.size(), 45u);
    EXPECT_EQ((std::array{tracos[0].X1, tracos[0].Y1, tracos[0].X2, tracos[0].Y2}), (std::array{0.0, 0.0, 0.0, 100.0}));
    EXPECT_EQ((std::array{tracos[1].X1, tracos[1].Y1, tracos[1].X2, tracos[1].Y2}),
              (std::array{100.0, 100.0, 100.0, 0.0}));
    EXPECT_EQ(tracos[2].X1, 0.0);
    EXPECT_EQ(tracos[2].Y1, 0.0);
    // The last sample lies just past t = 1, a little below the end point (100, 0).
    EXPECT_NEAR(tracos.back().X2, 100.0, 0.01);
    EXPECT_NEAR(tracos.back().Y2, -0.57, 0.01);
    for (std::size_t i = 3; i < tracos.size(); ++i) {
        EXPECT_EQ(tracos[i].X1, tracos[i - 1].X2) << "segments join at " << i;
        EXPECT_EQ(tracos[i].Y1, tracos[i - 1].Y2) << "segments join at " << i;
    }
}

TEST_F(Desenho, BezierIncompletaNaoEDesenhada) {
    EXPECT_TRUE(Desenha(Bezier("b", {{0, 0, 0}, {0, 100, 0}, {100, 100, 0}})).empty());
}

TEST_F(Desenho, SplineMarcadoresECurva) {
    const auto& tracos = Desenha(Spline({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 0, 0}}));
    EXPECT_EQ(gravador.Conta(TTraco::Ponto, Cores::Marrom), 4);
    ASSERT_EQ(gravador.Conta(TTraco::Reta, Cores::AzulCeu), 50);
    EXPECT_NEAR(tracos[4].X1, 10, 1e-9);
    EXPECT_NEAR(tracos.back().X2, 20, 1e-9);
    for (const TTraco& t : tracos) EXPECT_EQ(t.Y1, 0.0);
}

TEST_F(Desenho, SplineDeCincoPontosContinua) {
    const auto& tracos = Desenha(Spline({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 0, 0}, {40, 0, 0}}));
    EXPECT_EQ(gravador.Conta(TTraco::Ponto, Cores::Marrom), 5);
    ASSERT_EQ(gravador.Conta(TTraco::Reta, Cores::AzulCeu), 100);
    EXPECT_NEAR(tracos[5 + 50].X1, 20, 1e-9);
    EXPECT_NEAR(tracos.back().X2, 30, 1e-9);
}

TEST_F(Desenho, SplineSemSegmentos) {
    Desenha(Spline({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}}));
    EXPECT_EQ(gravador.Conta(TTraco::Ponto, Cores::Marrom), 3);
    EXPECT_EQ(gravador.Tracos.size(), 3u);
}

TEST_F(Desenho, SplineMarcadorAtrasNaoAparece) {
    // The first control point is behind the viewer; the curve still runs in front.
    Desenha(Spline({{0, 0, -30}, {10, 0, 10}, {20, 0, 10}, {30, 0, 10}}));
    EXPECT_EQ(gravador.Conta(TTraco::Ponto, Cores::Marrom), 3);
    EXPECT_GT(gravador.Conta(TTraco::Reta, Cores::AzulCeu), 0);
    for (const TTraco& t : gravador.Tracos) {
        if (t.Tipo == TTraco::Ponto) {
            EXPECT_NE(t.X1, 0.0);
        }
    }
}

TEST_F(Desenho, SplineEmPerspectivaProjetaMarcadores) {
    cena.Perspectiva = true;
    cena.Distancia = 50;
    Desenha(Spline({{100, 50, 100}, {10, 0, 49}, {20, 0, 50}, {30, 0, 50}}));
    std::vector<std::pair<double, double>> marcadores;
    for (const TTraco& t : gravador.Tracos)
        if (t.Tipo == TTraco::Ponto) marcadores.emplace_back(t.X1, t.Y1);
    EXPECT_THAT(marcadores, ::testing::ElementsAre(std::pair{50.0, 25.0}, std::pair{20.0, 0.0}, std::pair{30.0, 0.0}));
}

TEST_F(Desenho, SuperficieNaOrigemDesenha110SegmentosNulos) {
    const auto& tracos = Desenha(std::make_unique<TSuperficie>("sup"));
    ASSERT_EQ(tracos.size(), 110u);
    for (const TTraco& t : tracos) {
        EXPECT_EQ(t.Cor, Cores::Preto);
        EXPECT_NEAR(std::abs(t.X1) + std::abs(t.Y1) + std::abs(t.X2) + std::abs(t.Y2), 0, 1e-12);
    }
}

TEST_F(Desenho, SuperficieDeEixoEVerde) {
    Desenha(std::make_unique<TSuperficie>("Eixo superficie"));
    EXPECT_EQ(gravador.Conta(TTraco::Reta, Cores::Verde), 110);
}

// A triangle's links: (links of each vertex, segments drawn).
struct TCasoLigacoes {
    std::array<std::array<double, 2>, 3> Ligacoes;
    int Segmentos;
};

class LigacoesWireFrame : public ::testing::TestWithParam<TCasoLigacoes> {};

TEST_P(LigacoesWireFrame, CadaLigacaoEUmSegmento) {
    const TCasoLigacoes caso = GetParam();
    const double coordenadas[3][2] = {{0, 0}, {100, 0}, {0, 100}};
    std::vector<TVertice> vertices;
    for (int i = 0; i < 3; ++i)
        vertices.push_back({coordenadas[i][0], coordenadas[i][1], 0, caso.Ligacoes[i][0], caso.Ligacoes[i][1], 0, 0, 0, 0});
    TCena cena{TWindow(-233, 233, -262, 262)};
    cena.Adicionar(WireFrame("w", vertices));
    cena.MontaVisiveis();
    TDesenhistaGravador gravador;
    DesenhaVisiveis(cena, gravador);
    EXPECT_EQ(gravador.Conta(TTraco::Reta, Cores::Preto), caso.Segmentos);
}

INSTANTIATE_TEST_SUITE_P(
    Triangulo, LigacoesWireFrame,
    ::testing::Values(TCasoLigacoes{{{{2, 3}, {1, 3}, {1, 2}}}, 6},  // every edge from both ends
                      TCasoLigacoes{{{{2, 3}, {3, 0}, {0, 0}}}, 3},  // every edge from one end
                      TCasoLigacoes{{{{0, 3}, {0, 0}, {0, 0}}}, 0},  // links after a 0 are ignored
                      // links that name no vertex are skipped, 2.9 is vertex 2
                      TCasoLigacoes{{{{4, 2.9}, {-1, 0.5}, {1e300, -1e300}}}, 1}));

TEST_F(Desenho, PerspectivaCortaAntesDeProjetar) {
    cena.Perspectiva = true;
    cena.Distancia = 50;
    const auto& tracos = Desenha(WireFrame("w", {{100, 0, 100, 2, 0, 0, 0, 0, 0},
                                                 {0, 0, 20, 0, 0, 0, 0, 0, 0},
                                                 {10, 0, 10, 4, 0, 0, 0, 0, 0},
                                                 {20, 0, 49, 0, 0, 0, 0, 0, 0}}));
    ASSERT_EQ(tracos.size(), 1u);
    EXPECT_DOUBLE_EQ(tracos[0].X1, 50);
    EXPECT_DOUBLE_EQ(tracos[0].X2, 37.5);
    EXPECT_DOUBLE_EQ(tracos[0].Y2, 0);
}

TEST_F(Desenho, CurvaForaDaWindowNadaDesenha) {
    Desenha(Bezier("b", {{1000, 0, 0}, {1000, 100, 0}, {1100, 100, 0}, {1100, 0, 0}}));
    EXPECT_EQ(cena.NumVisiveis(), 1);
    EXPECT_TRUE(gravador.Tracos.empty());
}

// The curve's last sample lies past its fourth point, by one step of t: a curve
// whose control points all lie beyond the right border may still come back into
// the window there, and that last segment is drawn.
TEST_F(Desenho, CaudaDaBezierQueVoltaAWindowEDesenhada) {
    const auto& tracos = Desenha(Bezier("b", {{300, 0, 0}, {600, 0, 0}, {3000, 0, 0}, {234, 0, 0}}));
    ASSERT_EQ(tracos.size(), 1u);
    EXPECT_LT(tracos[0].X1, 220);
    EXPECT_DOUBLE_EQ(tracos[0].X2, 232);  // cut one unit inside the border
}

// What lies wholly beyond one border, or behind the viewer, draws nothing, in
// either mode; in perspective the test is on the projected points.
TEST_F(Desenho, ForaDeVistaNadaDesenha) {
    for (bool perspectiva : {false, true}) {
        TCena cena{TWindow(-233, 233, -262, 262)};
        cena.Perspectiva = perspectiva;
        cena.Distancia = perspectiva ? 50 : 0;
        const int z = perspectiva ? 100 : 0;  // projected, X and Y are halved
        cena.Adicionar(Bezier("b", {{500, 0, z}, {500, 100, z}, {600, 100, z}, {600, 0, z}}));
        cena.Adicionar(Spline({{0, 600, z}, {10, 600, z}, {20, 600, z}, {30, 600, z}}));
        cena.Adicionar(Bezier("atras", {{0, 0, -100}, {0, 10, -100}, {10, 10, -100}, {10, 0, -100}}));
        cena.Adicionar(WireFrame("w", {{-480, 0, double(z), 2, 0, 0, 0, 0, 0}, {-470, 10, double(z), 0, 0, 0, 0, 0, 0}}));
        cena.MontaVisiveis();
        TDesenhistaGravador gravador;
        DesenhaVisiveis(cena, gravador);
        EXPECT_TRUE(gravador.Tracos.empty()) << perspectiva;
    }
}

}  // namespace

namespace {

// A large curve through a window at the zoom limit, in both modes: the runs of
// samples that cannot reach the window are stepped over, and what is drawn is
// exactly what every sample joined to the next through the pipeline gives, the
// same segments in the same order, bit for bit.
TEST(DesenhoNoLimite, BezierDaOsMesmosSegmentosQueTodasAsAmostras) {
    for (bool perspectiva : {false, true}) {
        TCena cena{TWindow(-25, 25, -25, 25)};
        cena.Perspectiva = perspectiva;
        cena.Distancia = perspectiva ? 50 : 0;
        const int z = perspectiva ? 60 : 0;
        // Through the origin at t = 1/2, far beyond the window everywhere else.
        cena.Adicionar(Bezier("b", {{-4000, -4000, z}, {-1000, 3000, z + 40}, {1000, -3000, z + 40}, {4000, 4000, z}}));
        cena.MontaVisiveis();
        TDesenhistaGravador gravador;
        DesenhaVisiveis(cena, gravador);

        const auto& curva = static_cast<const TBezier&>(cena.DisplayFile(1));
        const TPipeline pipeline = cena.Pipeline();
        std::vector<TTraco> esperados;
        auto segmento = [&](TXYZ a, TXYZ b) {
            if (pipeline.Segmento(a, b)) esperados.push_back({TTraco::Reta, Cores::Roxo, a.X, a.Y, b.X, b.Y});
        };
        auto ponto = [&](int i) {
            const TPonto& p = curva.ObterPonto(i);
            return TXYZ{p.X, p.Y, p.Z};
        };
        segmento(ponto(1), ponto(2));
        segmento(ponto(3), ponto(4));
        const double dt = 50 * 0.00005;
        TXYZ anterior = curva.AvaliarCoordenadas(0);
        for (double t = 0; t < 1; t += dt) {
            const TXYZ proximo = curva.AvaliarCoordenadas(t + dt);
            segmento(anterior, proximo);
            anterior = proximo;
        }
        ASSERT_FALSE(esperados.empty()) << perspectiva;
        ASSERT_EQ(gravador.Tracos.size(), esperados.size()) << perspectiva;
        for (std::size_t k = 0; k < esperados.size(); ++k) {
            const TTraco &obtido = gravador.Tracos[k], &esperado = esperados[k];
            EXPECT_TRUE(obtido.X1 == esperado.X1 && obtido.Y1 == esperado.Y1 && obtido.X2 == esperado.X2 &&
                        obtido.Y2 == esperado.Y2)
                << perspectiva << " segmento " << k;
        }
    }
}

}  // namespace
