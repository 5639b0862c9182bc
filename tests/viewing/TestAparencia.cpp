/*
 * Each test builds a scene, adds objects and calls MontaVisiveis before looking at the results,
 * because the visible list and the polygon trace come from that rebuild. What was drawn is checked
 * by passing TDesenhistaGravador to DesenhaVisiveis: it paints nothing and keeps the calls in
 * order, each with its colour. Two parametrised suites repeat one test for several kinds of object
 * and for two clipping algorithms.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "model/uPoligono.h"
#include "viewing/uDesenho.h"

// An object's chosen colours through the rebuild and the drawing: the pen of every
// stroke of every kind, the fill of a polygon before its edges, and the clipping
// algorithm that the scene chose.

namespace {

// Red, green and blue from the high byte down: 0xFF8000 is the TCor{255, 128, 0} expected below.
constexpr std::uint32_t Laranja = 0xFF8000, Azulado = 0x3366CC;

struct TFeito {
    enum { Ponto, Reta, Preenchimento } Tipo;
    TCor Cor;
    std::vector<TXYZ> Vertices;
};

// The pen colour is state: CorCaneta sets it and later points and lines copy it, whereas a fill
// brings its own colour and leaves the pen alone.
class TDesenhistaGravador : public TDesenhista {
public:
    std::vector<TFeito> Feitos;
    void CorCaneta(TCor cor) override { cor_ = cor; }
    void DesenhaPonto(double x, double y) override { Feitos.push_back({TFeito::Ponto, cor_, {{x, y, 0}}}); }
    void DesenhaReta(double x1, double y1, double x2, double y2) override {
        Feitos.push_back({TFeito::Reta, cor_, {{x1, y1, 0}, {x2, y2, 0}}});
    }
    void PreenchePoligono(std::span<const TXYZ> vertices, TCor cor) override {
        Feitos.push_back({TFeito::Preenchimento, cor, {vertices.begin(), vertices.end()}});
    }

private:
    // Matches no colour expected here, so a stroke made before the first CorCaneta fails the
    // comparison.
    TCor cor_{-1, -1, -1};
};

template <class T>
std::unique_ptr<TObjeto> ComPontos(std::initializer_list<std::array<int, 3>> pontos) {
    auto objeto = std::make_unique<T>("o");
    for (auto [x, y, z] : pontos) objeto->AdicionarPonto(x, y, z);
    return objeto;
}

// Centred on the origin with sides of 2 * lado: 300 gives corners at ±300, which covers the whole
// window of these tests.
std::unique_ptr<TObjeto> Quadrado(int lado) {
    return ComPontos<TPoligono>({{-lado, -lado, 0}, {lado, -lado, 0}, {lado, lado, 0}, {-lado, lado, 0}});
}

std::unique_ptr<TObjeto> WireFrame() {
    auto w = std::make_unique<TObjeto3d>("w", 2);
    TTabelaVertices tabela{};
    tabela[0] = {0, 0, 0, 2, 0, 0, 0, 0, 0};
    tabela[1] = {50, 50, 0, 1, 0, 0, 0, 0, 0};
    w->CarregarVertices(tabela);
    return w;
}

struct CasoTraco {
    const char* tipo;
    std::function<std::unique_ptr<TObjeto>()> cria;
};

std::ostream& operator<<(std::ostream& os, const CasoTraco& c) { return os << c.tipo; }

class TracoEscolhido : public ::testing::TestWithParam<CasoTraco> {};

// Every pen of the object, the curves' several pens and the point's red included,
// gives way to the chosen colour.
TEST_P(TracoEscolhido, PintaTodoTracoDoObjeto) {
    TCena cena(TWindow(-233, 233, -262, 262));
    std::unique_ptr<TObjeto> objeto = GetParam().cria();
    objeto->Nome = "Eixo que escolheu cor";
    objeto->Aparencia.Traco = Laranja;
    cena.Adicionar(std::move(objeto));
    cena.MontaVisiveis();
    TDesenhistaGravador gravador;
    DesenhaVisiveis(cena, gravador);
    // Without this, an object that drew nothing would pass, since the loop would have nothing to
    // check.
    ASSERT_FALSE(gravador.Feitos.empty());
    for (const TFeito& feito : gravador.Feitos) EXPECT_EQ(feito.Cor, (TCor{255, 128, 0}));
}

// std::function converts the different unique_ptr types the lambdas return to unique_ptr<TObjeto>.
// The surface receives just a name, yet must still draw something.
INSTANTIATE_TEST_SUITE_P(
    Tipos, TracoEscolhido,
    ::testing::Values(CasoTraco{"ponto", [] { return std::make_unique<TPonto>("p", 10, 10, 0); }},
                      CasoTraco{"reta", [] { return std::make_unique<TReta>("r", TPonto("", 0, 0, 0), TPonto("", 9, 9, 0)); }},
                      CasoTraco{"poligono", [] { return Quadrado(20); }},
                      CasoTraco{"bezier", [] { return ComPontos<TBezier>({{0, 0, 0}, {10, 40, 0}, {30, 40, 0}, {40, 0, 0}}); }},
                      CasoTraco{"spline", [] { return ComPontos<TSpline>({{0, 0, 0}, {10, 40, 0}, {30, 40, 0}, {40, 0, 0}}); }},
                      CasoTraco{"wireframe", [] { return WireFrame(); }},
                      CasoTraco{"superficie", [] { return std::make_unique<TSuperficie>("s"); }}));

TEST(Preenchimento, VemAntesDasArestasRecortadoComoPoligono) {
    TCena cena(TWindow(-233, 233, -262, 262));
    std::unique_ptr<TObjeto> quadrado = Quadrado(300);  // larger than the window
    // Pen first, then fill: blue edges, orange inside.
    quadrado->Aparencia = {Azulado, Laranja};
    cena.Adicionar(Quadrado(10));  // not filled: its edges only
    cena.Adicionar(std::move(quadrado));
    cena.MontaVisiveis();
    ASSERT_EQ(cena.NumVisiveis(), 1 + 4);  // the big square's edges all lie outside
    // Entries 1 to 4 are the small square's edges; entry 5 is the fill of the object in slot 2,
    // clipped to four corners. Entry 1, an edge, has no fill to give.
    EXPECT_EQ(cena.ClasseVisivel(5), TClasse::Poligono);
    EXPECT_EQ(&cena.Visiveis(5), &cena.DisplayFile(2));
    EXPECT_EQ(cena.SlotVisivel(5), 2);
    EXPECT_EQ(cena.Preenchimento(5).size(), 4u);
    EXPECT_THROW(cena.Preenchimento(1), std::out_of_range);

    TDesenhistaGravador gravador;
    DesenhaVisiveis(cena, gravador);
    ASSERT_EQ(gravador.Feitos.size(), 5u);
    EXPECT_EQ(gravador.Feitos[4].Tipo, TFeito::Preenchimento);
    EXPECT_EQ(gravador.Feitos[4].Cor, (TCor{255, 128, 0}));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(gravador.Feitos[i].Cor, Cores::Preto);

    // Inside the window, the fill first, then the edges in the chosen pen.
    cena.Excluir(1);
    // Excluir moved the big square from slot 2 to slot 1, where it is now replaced. The new square
    // spans −50 to 50, so its fill and four edges are all visible: five calls again.
    cena.Substituir(1, [] {
        auto q = Quadrado(50);
        q->Aparencia = {Azulado, Laranja};
        return q;
    }());
    cena.MontaVisiveis();
    gravador.Feitos.clear();
    DesenhaVisiveis(cena, gravador);
    ASSERT_EQ(gravador.Feitos.size(), 5u);
    EXPECT_EQ(gravador.Feitos[0].Tipo, TFeito::Preenchimento);
    for (int i = 1; i < 5; ++i) EXPECT_EQ(gravador.Feitos[i].Cor, (TCor{0x33, 0x66, 0xCC}));
}

TEST(Preenchimento, RastroGuardaCadaEtapa) {
    TCena cena(TWindow(-233, 233, -262, 262));
    std::unique_ptr<TObjeto> quadrado = Quadrado(300);
    quadrado->Aparencia.Preenchimento = Laranja;
    // Must come before the move, which leaves quadrado empty. The address stays good because the
    // move hands over ownership without moving the object.
    cena.Rastreia(quadrado.get());
    cena.Adicionar(std::move(quadrado));
    cena.MontaVisiveis();
    const auto& etapas = cena.Rastro().EtapasPoligono;
    ASSERT_EQ(etapas.size(), std::size_t{TRecortePoligono::NumEtapas});
    EXPECT_EQ(etapas[TRecortePoligono::Projetado].size(), 4u);
    EXPECT_EQ(etapas[TRecortePoligono::Acima].size(), 4u);
    // The first corner started at X = −300; clipping on the left border brings it to −233.
    EXPECT_DOUBLE_EQ(etapas[TRecortePoligono::Esquerda][0].X, -233);
}

struct CasoAlgoritmo {
    TAlgoritmoRecorte algoritmo;
    double extremo;
};

class AlgoritmoDaCena : public ::testing::TestWithParam<CasoAlgoritmo> {};

// Cohen–Sutherland sets a cut end one unit inside the border, Liang–Barsky on it.
TEST_P(AlgoritmoDaCena, RecortaAsRetasDaListaEOsSegmentosDoPipeline) {
    TCena cena(TWindow(-233, 233, -262, 262));
    cena.AlgoritmoRecorte = GetParam().algoritmo;
    // Both ends pass the borders, so both are cut, and symmetry lets one number serve for the two:
    // −232 and 232, or −233 and 233.
    cena.Adicionar(std::make_unique<TReta>("r", TPonto("", -300, 0, 0), TPonto("", 300, 0, 0)));
    cena.MontaVisiveis();
    const auto& reta = static_cast<const TReta&>(cena.Visiveis(1));
    EXPECT_DOUBLE_EQ(reta.PontoInicial.X, -GetParam().extremo);
    EXPECT_DOUBLE_EQ(reta.PontoFinal.X, GetParam().extremo);

    // Segmento changes its arguments in place. Just b lies outside, and it must land where the
    // listed line's end did.
    TXYZ a{0, 0, 0}, b{300, 0, 0};
    ASSERT_TRUE(cena.Pipeline().Segmento(a, b));
    EXPECT_DOUBLE_EQ(b.X, GetParam().extremo);
}

INSTANTIATE_TEST_SUITE_P(Algoritmos, AlgoritmoDaCena,
                         ::testing::Values(CasoAlgoritmo{TAlgoritmoRecorte::CohenSutherland, 232},
                                           CasoAlgoritmo{TAlgoritmoRecorte::LiangBarsky, 233}));

}  // namespace
