/*
 * Crosses seven kinds of object with a list of rotations, scalings and a translation, and checks
 * each pair in one parameterized test. That test creates a fresh object, records its points,
 * transforms the object as a whole, and then repeats the change on each recorded point alone to
 * get the expected position. A last test covers objects that have no points.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "tests/apoio/uGeometria.h"
#include "curves/uBezier.h"
#include "curves/uSpline.h"
#include "curves/uSuperficie.h"
#include "model/uObjeto3d.h"
#include "model/uPoligono.h"
#include "model/uReta.h"
#include "uPontosDoObjeto.h"

// Every kind transforms itself by transforming its points: about the origin, or
// about the mean of its points taken before anything moves. A lone point, checked on
// its own, is the oracle for the others.

namespace {

// The mean is (−0.25, 1.5, 2), nonzero on every axis, so turning about the origin cannot pass for
// turning about the centre. The values are whole because some kinds receive them cast to int.
const std::vector<XYZ> Base = {{1, 2, 3}, {-4, 5, 1}, {2, -1, -3}, {0, 0, 7}};

// Holds a factory rather than an object, so no test sees points moved by another. The name becomes
// part of a test name and must keep to letters, digits and underscores.
struct Especie {
    std::string nome;
    std::function<std::unique_ptr<TObjeto>()> cria;
};

// Works for a T that is built from a name alone and has AdicionarPonto with three coordinates.
template <class T>
Especie ComPontosAdicionados(std::string nome) {
    return {nome,
            [] {
                auto o = std::make_unique<T>("o");
                for (const XYZ& p : Base)
                    o->AdicionarPonto(static_cast<int>(p.X), static_cast<int>(p.Y), static_cast<int>(p.Z));
                return std::unique_ptr<TObjeto>(std::move(o));
            }};
}

std::vector<Especie> Especies() {
    return {
        {"Ponto", [] { return std::make_unique<TPonto>("o", 1, 2, 3); }},
        {"Reta", [] { return std::make_unique<TReta>("o", TPonto("", 1, 2, 3), TPonto("", -4, 5, 1)); }},
        ComPontosAdicionados<TPoligono>("Poligono"),
        ComPontosAdicionados<TBezier>("Bezier"),
        ComPontosAdicionados<TSpline>("Spline"),
        {"Objeto3d",
         [] {
             auto w = std::make_unique<TObjeto3d>("o", 4);
             // The table starts zeroed, so rows beyond the four vertices hold zeros; the vertices
             // here have no links.
             TTabelaVertices tabela{};
             for (std::size_t i = 0; i < Base.size(); ++i)
                 tabela[i] = {Base[i].X, Base[i].Y, Base[i].Z, 0, 0, 0, 0, 0, 0};
             w->CarregarVertices(tabela);
             return std::unique_ptr<TObjeto>(std::move(w));
         }},
        // the four base points four times over, so the centre is still their mean
        {"Superficie",
         [] {
             auto s = std::make_unique<TSuperficie>("o");
             for (int k = 1; k <= 16; ++k) {
                 // Points count from 1 and Base from 0, so point 6 takes Base[1].
                 const XYZ& p = Base[static_cast<std::size_t>(k - 1) % Base.size()];
                 s->DefinirPonto(k, p.X, p.Y, p.Z);
             }
             return std::unique_ptr<TObjeto>(std::move(s));
         }},
    };
}

struct Transformacao {
    std::string nome;
    // Tells the test to shift each expected point by the centre before and after naOrigem.
    bool emTornoDoCentro;
    std::function<void(TObjeto&)> noObjeto;
    std::function<void(TPonto&)> naOrigem;  // the same change made about the origin
};

// Only mode 2 turns about the centre. The expected point uses mode 0 throughout, since a lone
// point under mode 2 would turn about itself and stay put.
Transformacao Rotacao(int modo, int eixo, int angulo) {
    // A minus sign is not allowed in a test name, so −30 becomes menos30.
    const std::string sinal = angulo < 0 ? "menos" : "";
    return {"Rotacao_modo" + std::to_string(modo) + "_eixo" + std::to_string(eixo) + "_" + sinal +
                std::to_string(std::abs(angulo)),
            modo == 2, [=](TObjeto& o) { o.Rotacionar(modo, eixo, angulo); },
            [=](TPonto& p) { p.Rotacionar(0, eixo, angulo); }};
}

// The expected point is scaled with true even for a scaling about the centre, because a point
// scaled about itself would not move.
Transformacao Escala(std::string nome, bool emRelacaoOrigem, double sx, double sy, double sz) {
    return {std::move(nome), !emRelacaoOrigem, [=](TObjeto& o) { o.Escalonar(emRelacaoOrigem, sx, sy, sz); },
            [=](TPonto& p) { p.Escalonar(true, sx, sy, sz); }};
}

std::vector<Transformacao> Transformacoes() {
    std::vector<Transformacao> t;
    for (int modo : {0, 1, 2})
        for (int eixo : {0, 1, 2})
            for (int angulo : {90, -30}) t.push_back(Rotacao(modo, eixo, angulo));
    // An axis outside 0 to 2 must be treated by every kind as a lone point treats it.
    t.push_back(Rotacao(0, 7, 45));
    t.push_back(Escala("EscalaNaOrigem", true, 2, 3, 4));
    t.push_back(Escala("EscalaNoCentro", false, 2, 3, 4));
    // About the mean of Base this puts every X at −0.25, mirrors Y across 1.5 and halves the
    // distances to Z = 2.
    t.push_back(Escala("EscalaNoCentroAchataEEspelha", false, 0, -1, 0.5));
    // The flag is false because a translation gives the same result whatever the centre.
    t.push_back({"Translacao", false, [](TObjeto& o) { o.Transladar(1, -2, 3.5); },
                 [](TPonto& p) { p.Transladar(1, -2, 3.5); }});
    return t;
}

// An empty list gives (0, 0, 0), since the loop that divides by the size never runs.
XYZ Media(const std::vector<XYZ>& pontos) {
    XYZ m{0, 0, 0};
    for (const XYZ& p : pontos) {
        m.X += p.X / static_cast<double>(pontos.size());
        m.Y += p.Y / static_cast<double>(pontos.size());
        m.Z += p.Z / static_cast<double>(pontos.size());
    }
    return m;
}

class TodaEspecie : public ::testing::TestWithParam<std::tuple<Especie, Transformacao>> {};

TEST_P(TodaEspecie, TransformaComoOsSeusPontos) {
    const auto& [especie, transformacao] = GetParam();
    const std::unique_ptr<TObjeto> objeto = especie.cria();
    const std::vector<XYZ> antes = PontosDoObjeto(*objeto);
    // Must be taken from the points before the change, as the object's own centre is.
    const XYZ centro = Media(antes);

    transformacao.noObjeto(*objeto);

    const std::vector<XYZ> depois = PontosDoObjeto(*objeto);
    ASSERT_EQ(depois.size(), antes.size());
    for (std::size_t i = 0; i < antes.size(); ++i) {
        TPonto esperado("", antes[i].X, antes[i].Y, antes[i].Z);
        // Scaling (1, 2, 3) by 2, 3, 4 about (−0.25, 1.5, 2) shifts it to (1.25, 0.5, 1), scales
        // it to (2.5, 1.5, 4) and shifts it back to (2.25, 3, 6).
        if (transformacao.emTornoDoCentro) esperado.Transladar(-centro.X, -centro.Y, -centro.Z);
        transformacao.naOrigem(esperado);
        if (transformacao.emTornoDoCentro) esperado.Transladar(centro.X, centro.Y, centro.Z);
        // Points are paired by position, so a transformation must also keep their order.
        EXPECT_TRUE(Proximo(depois[i], Coordenadas(esperado))) << "ponto " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, TodaEspecie,
                         ::testing::Combine(::testing::ValuesIn(Especies()), ::testing::ValuesIn(Transformacoes())),
                         [](const auto& info) {
                             // Joining both names keeps each combination distinct, as the test
                             // framework requires.
                             return std::get<0>(info.param).nome + "_" + std::get<1>(info.param).nome;
                         });

// An object created without points has no centre; turning or scaling it about its
// centre leaves it empty and usable.
TEST(ObjetoVazio, TransformarEmTornoDoCentroNaoFazNada) {
    TPoligono poligono("p");
    TBezier bezier("b");
    TSpline spline("s");
    TObjeto3d wireframe("w", 0);
    // The calls go through the base class, as they would for code that does not know the kind.
    for (TObjeto* o : std::initializer_list<TObjeto*>{&poligono, &bezier, &spline, &wireframe}) {
        EXPECT_NO_THROW(o->Rotacionar(2, 1, 30));
        EXPECT_NO_THROW(o->Escalonar(false, 2, 2, 2));
    }
    EXPECT_EQ(poligono.NumPontos(), 0);
    EXPECT_EQ(bezier.NumPontos(), 0);
    EXPECT_EQ(spline.NumPontos(), 0);
    EXPECT_EQ(wireframe.QuantidadeVertices(), 0);
    // A point added afterwards must arrive unshifted, which shows that the earlier calls left
    // nothing behind that affects it.
    poligono.AdicionarPonto(1, 2, 3);
    bezier.AdicionarPonto(1, 2, 3);
    spline.AdicionarPonto(1, 2, 3);
    for (const TPonto* p : {&poligono.ObterPonto(1), &bezier.ObterPonto(1), &spline.ObterPonto(1)})
        EXPECT_TRUE(Proximo(*p, {1, 2, 3}, 0));
}

}  // namespace
