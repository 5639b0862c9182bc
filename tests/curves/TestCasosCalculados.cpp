#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/UPonto.h"
#include "model/uObjeto3d.h"
#include "model/uPoligono.h"
#include "model/uReta.h"
#include "tests/apoio/uGeometria.h"
#include "uPontosDoObjeto.h"

// Transformations of every kind worked out by hand: one object, one change, the
// points it must leave. A wireframe's links never move with its vertices.

namespace {

struct TCasoCalculado {
    const char* Nome;
    std::function<std::unique_ptr<TObjeto>()> Cria;
    std::function<void(TObjeto&)> Aplica;
    std::vector<XYZ> Esperados;
    double Tolerancia = 1e-9;
};

void PrintTo(const TCasoCalculado& caso, std::ostream* saida) { *saida << caso.Nome; }

auto Ponto(XYZ p) {
    return [=] { return std::unique_ptr<TObjeto>(std::make_unique<TPonto>("", p.X, p.Y, p.Z)); };
}

auto Linha(XYZ a, XYZ b) {
    return [=] {
        return std::unique_ptr<TObjeto>(
            std::make_unique<TReta>("r", TPonto("", a.X, a.Y, a.Z), TPonto("", b.X, b.Y, b.Z)));
    };
}

// The triangle (0, 0, 0), (3, 0, 0), (0, 3, 0), centre (1, 1, 0).
std::unique_ptr<TObjeto> Triangulo() {
    auto t = std::make_unique<TPoligono>("tri");
    t->AdicionarPonto(0, 0, 0);
    t->AdicionarPonto(3, 0, 0);
    t->AdicionarPonto(0, 3, 0);
    return t;
}

// The square (0, 0, 0), (2, 0, 0), (2, 2, 0), (0, 2, 0), centre (1, 1, 0), each
// vertex linked to the next.
std::unique_ptr<TObjeto> Quadrado() {
    TTabelaVertices tabela{};
    tabela[0] = {0, 0, 0, 2, 4, 0, 0, 0, 0};
    tabela[1] = {2, 0, 0, 3, 0, 0, 0, 0, 0};
    tabela[2] = {2, 2, 0, 4, 0, 0, 0, 0, 0};
    tabela[3] = {0, 2, 0, 1, 0, 0, 0, 0, 0};
    auto q = std::make_unique<TObjeto3d>("quadrado", 4);
    q->CarregarVertices(tabela);
    return q;
}

// A wireframe of one vertex, without links.
auto Vertice(XYZ p) {
    return [=] {
        TTabelaVertices tabela{};
        tabela[0] = {p.X, p.Y, p.Z, 0, 0, 0, 0, 0, 0};
        auto w = std::make_unique<TObjeto3d>("w", 1);
        w->CarregarVertices(tabela);
        return std::unique_ptr<TObjeto>(std::move(w));
    };
}

auto Gira(int modo, int eixo, int angulo) {
    return [=](TObjeto& o) { o.Rotacionar(modo, eixo, angulo); };
}
auto Escala(bool emRelacaoOrigem, XYZ f) {
    return [=](TObjeto& o) { o.Escalonar(emRelacaoOrigem, f.X, f.Y, f.Z); };
}
auto Move(XYZ d) {
    return [=](TObjeto& o) { o.Transladar(d.X, d.Y, d.Z); };
}
auto GiraNoEixo(void (TObjeto3d::*gira)(int), int angulo) {
    return [=](TObjeto& o) { (dynamic_cast<TObjeto3d&>(o).*gira)(angulo); };
}

TCasoCalculado GiroDoPonto(const char* nome, int eixo, int angulo, XYZ de, XYZ para) {
    return {nome, Ponto(de), Gira(0, eixo, angulo), {para}};
}

class CasoCalculado : public ::testing::TestWithParam<TCasoCalculado> {};

TEST_P(CasoCalculado, DeixaOsPontosCalculados) {
    const TCasoCalculado& caso = GetParam();
    const std::unique_ptr<TObjeto> objeto = caso.Cria();
    const auto* wireframe = dynamic_cast<const TObjeto3d*>(objeto.get());
    const TMatriz ligacoes = wireframe ? wireframe->MatrizLigacoes : TMatriz(0, 0);
    caso.Aplica(*objeto);
    const std::vector<XYZ> pontos = PontosDoObjeto(*objeto);
    ASSERT_EQ(pontos.size(), caso.Esperados.size());
    for (std::size_t i = 0; i < pontos.size(); ++i)
        EXPECT_TRUE(Proximo(pontos[i], caso.Esperados[i], caso.Tolerancia)) << "ponto " << i + 1;
    if (!wireframe) return;
    for (int i = 1; i <= ligacoes.Linhas(); ++i)
        for (int j = 1; j <= ligacoes.Colunas(); ++j)
            EXPECT_EQ(wireframe->MatrizLigacoes.ObterElemento(i, j), ligacoes.ObterElemento(i, j));
}

const TCasoCalculado Casos[] = {
    // A point turns by the right-hand rule; (1, 2, 3) keeps the coordinate of its
    // axis and shows whether each new value is computed from the old ones.
    GiroDoPonto("PontoZ90", 2, 90, {1, 0, 0}, {0, 1, 0}),
    GiroDoPonto("PontoZMenos90", 2, -90, {1, 0, 0}, {0, -1, 0}),
    GiroDoPonto("PontoX90DeY", 0, 90, {0, 1, 0}, {0, 0, 1}),
    GiroDoPonto("PontoXMenos90DeY", 0, -90, {0, 1, 0}, {0, 0, -1}),
    GiroDoPonto("PontoX90DeZ", 0, 90, {0, 0, 1}, {0, -1, 0}),
    GiroDoPonto("PontoY90DeZ", 1, 90, {0, 0, 1}, {1, 0, 0}),
    GiroDoPonto("PontoY90DeX", 1, 90, {1, 0, 0}, {0, 0, -1}),
    GiroDoPonto("PontoYMenos90DeZ", 1, -90, {0, 0, 1}, {-1, 0, 0}),
    GiroDoPonto("PontoX90", 0, 90, {1, 2, 3}, {1, -3, 2}),
    GiroDoPonto("PontoXMenos90", 0, -90, {1, 2, 3}, {1, 3, -2}),
    GiroDoPonto("PontoY90", 1, 90, {1, 2, 3}, {3, 2, -1}),
    GiroDoPonto("PontoYMenos90", 1, -90, {1, 2, 3}, {-3, 2, 1}),
    GiroDoPonto("PontoZ90Geral", 2, 90, {1, 2, 3}, {-2, 1, 3}),
    GiroDoPonto("PontoZMenos90Geral", 2, -90, {1, 2, 3}, {2, -1, 3}),
    GiroDoPonto("PontoX30", 0, 30, {0, 2, 0}, {0, 1.7320508075688772, 1}),
    GiroDoPonto("PontoZ180", 2, 180, {1, 2, 3}, {-1, -2, 3}),
    GiroDoPonto("PontoZ360", 2, 360, {1, 2, 3}, {1, 2, 3}),
    GiroDoPonto("PontoY0", 1, 0, {1, 2, 3}, {1, 2, 3}),
    // every axis value other than 0 and 1 turns about Z
    GiroDoPonto("PontoEixo5GiraEmZ", 5, 90, {1, 0, 0}, {0, 1, 0}),
    GiroDoPonto("PontoEixoMenos1GiraEmZ", -1, 90, {1, 2, 3}, {-2, 1, 3}),
    // A lone point turns about the origin under every mode but 2, where it is its
    // own centre.
    {"PontoModo0", Ponto({1, 2, 3}), Gira(0, 2, 90), {{-2, 1, 3}}},
    {"PontoModo1", Ponto({1, 2, 3}), Gira(1, 2, 90), {{-2, 1, 3}}},
    {"PontoModo2", Ponto({1, 2, 3}), Gira(2, 2, 90), {{1, 2, 3}}},
    {"PontoModo3", Ponto({1, 2, 3}), Gira(3, 2, 90), {{-2, 1, 3}}},
    {"PontoTransladaDuasVezes", Ponto({1, 2, 0}),
     [](TObjeto& o) {
         o.Transladar(2, 2, 0);
         o.Transladar(-0.5, 0, 4);
     },
     {{2.5, 4, 4}}, 0},
    // A point scales only about the origin: about itself it stays.
    {"PontoEscalaNaOrigem", Ponto({2, -3, 4}), Escala(true, {2, 3, 4}), {{4, -9, 16}}, 0},
    {"PontoEscalaNaOrigemAchata", Ponto({2, -3, 4}), Escala(true, {0, -1, 0.5}), {{0, 3, 2}}, 0},
    {"PontoEscalaEmSiFica", Ponto({2, -3, 4}), Escala(false, {10, 20, 0}), {{2, -3, 4}}, 0},

    // A line turns and scales about the origin or its midpoint; the line off the
    // origin, midpoint (3, 6, 8), shows whether the midpoint is taken before the
    // line is moved to the origin.
    {"RetaGiraNoCentro", Linha({0, 0, 0}, {10, 0, 0}), Gira(2, 2, 90), {{5, -5, 0}, {5, 5, 0}}},
    {"RetaGiraNaOrigem", Linha({0, 0, 0}, {10, 0, 0}), Gira(0, 2, 90), {{0, 0, 0}, {0, 10, 0}}},
    {"RetaModo1GiraNaOrigem", Linha({0, 0, 0}, {10, 0, 0}), Gira(1, 2, 90), {{0, 0, 0}, {0, 10, 0}}},
    {"RetaGiraEmXNoCentro", Linha({2, 4, 6}, {4, 8, 10}), Gira(2, 0, 90), {{2, 8, 6}, {4, 4, 10}}},
    {"RetaGiraEmYNoCentro", Linha({2, 4, 6}, {4, 8, 10}), Gira(2, 1, -90), {{5, 4, 7}, {1, 8, 9}}},
    {"RetaEscalaNoCentro", Linha({0, 0, 0}, {10, 0, 0}), Escala(false, {2, 2, 2}), {{-5, 0, 0}, {15, 0, 0}}, 0},
    {"RetaEscalaNaOrigem", Linha({0, 0, 0}, {10, 0, 0}), Escala(true, {2, 2, 2}), {{0, 0, 0}, {20, 0, 0}}, 0},
    // a factor 0 collapses that coordinate onto the origin's or the midpoint's
    {"RetaFatorZeroNaOrigem", Linha({2, 4, 6}, {4, 8, 10}), Escala(true, {0, 1, 1}), {{0, 4, 6}, {0, 8, 10}}, 0},
    {"RetaFatorZeroNoCentro", Linha({2, 4, 6}, {4, 8, 10}), Escala(false, {1, 0, -1}), {{2, 6, 10}, {4, 6, 6}}, 0},
    {"RetaTranslada", Linha({0, 0, 0}, {10, 0, 0}), Move({1, 2, 3}), {{1, 2, 3}, {11, 2, 3}}, 0},

    // A polygon about its centre or the origin.
    {"TrianguloEscalaNoCentro", Triangulo, Escala(false, {2, 2, 1}), {{-1, -1, 0}, {5, -1, 0}, {-1, 5, 0}}},
    {"TrianguloEscalaNaOrigem", Triangulo, Escala(true, {2, 2, 1}), {{0, 0, 0}, {6, 0, 0}, {0, 6, 0}}},
    {"TrianguloGiraNoCentro", Triangulo, Gira(2, 2, 90), {{2, 0, 0}, {2, 3, 0}, {-1, 0, 0}}},
    {"TrianguloModo1GiraNaOrigem", Triangulo, Gira(1, 2, 90), {{0, 0, 0}, {0, 3, 0}, {-3, 0, 0}}},

    // A wireframe moves its vertices, never its links.
    {"QuadradoGiraNoCentro", Quadrado, Gira(2, 2, 90), {{2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {0, 0, 0}}},
    {"QuadradoGiraNaOrigem", Quadrado, Gira(0, 2, 90), {{0, 0, 0}, {0, 2, 0}, {-2, 2, 0}, {-2, 0, 0}}},
    {"QuadradoModo1GiraNaOrigem", Quadrado, Gira(1, 2, 90), {{0, 0, 0}, {0, 2, 0}, {-2, 2, 0}, {-2, 0, 0}}},
    {"QuadradoGiraEmXNoCentro", Quadrado, Gira(2, 0, 90), {{0, 1, -1}, {2, 1, -1}, {2, 1, 1}, {0, 1, 1}}},
    {"QuadradoGiraEmYNoCentro", Quadrado, Gira(2, 1, -90), {{1, 0, -1}, {1, 0, 1}, {1, 2, 1}, {1, 2, -1}}},
    {"QuadradoEscalaNoCentro", Quadrado, Escala(false, {2, 2, 2}), {{-1, -1, 0}, {3, -1, 0}, {3, 3, 0}, {-1, 3, 0}}},
    {"QuadradoEscalaNaOrigem", Quadrado, Escala(true, {2, 2, 2}), {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}}},
    {"QuadradoEscalonarOrigem", Quadrado,
     [](TObjeto& o) { dynamic_cast<TObjeto3d&>(o).EscalonarOrigem(-1, 0.5, 3); },
     {{0, 0, 0}, {-2, 0, 0}, {-2, 1, 0}, {0, 1, 0}}},
    {"QuadradoTranslada", Quadrado, Move({1, 2, 3}), {{1, 2, 3}, {3, 2, 3}, {3, 4, 3}, {1, 4, 3}}},
    // Each axis's own turn turns a vertex as a point turns.
    {"VerticeGiraEmX", Vertice({0, 1, 0}), GiraNoEixo(&TObjeto3d::RotacionarX, 90), {{0, 0, 1}}},
    {"VerticeGiraEmY", Vertice({1, 0, 0}), GiraNoEixo(&TObjeto3d::RotacionarY, 90), {{0, 0, -1}}},
    {"VerticeGiraEmZ", Vertice({1, 0, 0}), GiraNoEixo(&TObjeto3d::RotacionarZ, 90), {{0, 1, 0}}},
    {"VerticeGiraEmXMenos90", Vertice({1, 2, 3}), GiraNoEixo(&TObjeto3d::RotacionarX, -90), {{1, 3, -2}}},
    {"VerticeGiraEmYMenos90", Vertice({1, 2, 3}), GiraNoEixo(&TObjeto3d::RotacionarY, -90), {{-3, 2, 1}}},
    {"VerticeGiraEmZMenos90", Vertice({1, 2, 3}), GiraNoEixo(&TObjeto3d::RotacionarZ, -90), {{2, -1, 3}}},
};

INSTANTIATE_TEST_SUITE_P(Todos, CasoCalculado, ::testing::ValuesIn(Casos),
                         [](const auto& info) { return std::string(info.param.Nome); });

}  // namespace
