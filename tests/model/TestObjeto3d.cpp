/*
 * Checks a wireframe object that is filled from a table of vertex records and read back through
 * 1-based calls. A record is three coordinates and six links to other vertices, and a link of 0
 * ends its list. The helpers build tables and turn link rows and linked pairs into plain vectors,
 * so that each test can compare whole results. The later tests cover the 0-based pairs worked out
 * from the links, and that they follow changes to either matrix.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <string>
#include <vector>

#include "tests/apoio/uGeometria.h"
#include "model/uObjeto3d.h"

namespace {

TTabelaVertices TabelaVazia() {
    // The empty braces zero every record, so a vertex that a test leaves alone lies at the origin
    // and has no links.
    TTabelaVertices tabela{};
    return tabela;
}

// Record k at (k, 2k, 3k), linked to k + 1.
TTabelaVertices TabelaNumerada() {
    TTabelaVertices tabela{};
    for (std::size_t i = 0; i < tabela.size(); ++i) {
        const double k = static_cast<double>(i + 1);
        tabela[i] = {k, 2 * k, 3 * k, k + 1, 0, 0, 0, 0, 0};
    }
    return tabela;
}

// Copies the one-row matrix of vertex i's links into a vector. Matrix columns count from 1, and a
// vertex without links gives a row of no columns, hence an empty vector.
std::vector<double> Ligacoes(const TObjeto3d& w, int i) {
    const TMatriz m = w.ObterLigacoes(i);
    EXPECT_EQ(m.Linhas(), 1);
    std::vector<double> v;
    for (int j = 1; j <= m.Colunas(); ++j) v.push_back(m.ObterElemento(1, j));
    return v;
}

// The square (0, 0, 0), (2, 0, 0), (2, 2, 0), (0, 2, 0), centre (1, 1, 0), each
// vertex linked to the next.
class Quadrado : public ::testing::Test {
protected:
    Quadrado() {
        TTabelaVertices tabela = TabelaVazia();
        // Vertex 1 has two links, to 2 and 4, and vertex 4 links back to 1, so that side is listed
        // from both ends.
        tabela[0] = {0, 0, 0, 2, 4, 0, 0, 0, 0};
        tabela[1] = {2, 0, 0, 3, 0, 0, 0, 0, 0};
        tabela[2] = {2, 2, 0, 4, 0, 0, 0, 0, 0};
        tabela[3] = {0, 2, 0, 1, 0, 0, 0, 0, 0};
        q.CarregarVertices(tabela);
    }
    void EsperaVertices(const std::vector<XYZ>& esperados) {
        ASSERT_EQ(q.QuantidadeVertices(), static_cast<int>(esperados.size()));
        for (int i = 1; i <= q.QuantidadeVertices(); ++i)
            EXPECT_TRUE(Proximo(q.ObterVertice(i), esperados[static_cast<std::size_t>(i - 1)])) << "vértice " << i;
    }
    // The count of 4 is fixed here, before loading: CarregarVertices reads that many records from
    // the larger table.
    TObjeto3d q{"quadrado", 4};
};

TEST_F(Quadrado, CarregaVerticesELigacoes) {
    EXPECT_EQ(q.Nome, "quadrado");
    EXPECT_EQ(q.Tipo, "");
    EsperaVertices({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}});
    EXPECT_EQ(Ligacoes(q, 1), (std::vector<double>{2, 4}));
    EXPECT_EQ(Ligacoes(q, 4), (std::vector<double>{1}));
    // The link matrix is one column wider than the six links that a record can hold.
    EXPECT_EQ(q.MatrizLigacoes.Colunas(), 7);
}

TEST_F(Quadrado, ObterVerticeDaUmaCopiaSemNome) {
    TPonto p = q.ObterVertice(3);
    EXPECT_EQ(p.Nome, "");
    p.Transladar(100, 100, 100);
    // A tolerance of 0 asks for exactly the old coordinates, so moving the copy must not have
    // reached the object.
    EXPECT_TRUE(Proximo(q.ObterVertice(3), {2, 2, 0}, 0));
}

struct CasoLigacoes {
    TVertice registro;
    std::vector<double> esperadas;
};

class LigacoesDoVertice : public ::testing::TestWithParam<CasoLigacoes> {};

TEST_P(LigacoesDoVertice, ParamNoPrimeiroZero) {
    TObjeto3d w("w", 1);
    TTabelaVertices tabela = TabelaVazia();
    tabela[0] = GetParam().registro;
    w.CarregarVertices(tabela);
    EXPECT_EQ(Ligacoes(w, 1), GetParam().esperadas);
}

// In the first case the 3 stands after a 0 and is not returned, and in the third a leading 0 hides
// the 5. A record with all six links used needs no closing 0. The last case shows that links come
// back as stored, without rounding or a check that such a vertex exists.
INSTANTIATE_TEST_SUITE_P(Casos, LigacoesDoVertice,
                         ::testing::Values(CasoLigacoes{{0, 0, 0, 2, 4, 0, 3, 0, 0}, {2, 4}},
                                           CasoLigacoes{{0, 0, 0, 0, 0, 0, 0, 0, 0}, {}},
                                           CasoLigacoes{{0, 0, 0, 0, 5, 0, 0, 0, 0}, {}},
                                           CasoLigacoes{{0, 0, 0, 2, 3, 4, 5, 6, 7}, {2, 3, 4, 5, 6, 7}},
                                           CasoLigacoes{{0, 0, 0, 1.5, -2, 99, 0, 0, 0}, {1.5, -2, 99}}));

struct CasoQuantidade {
    int n, carregados;
};

class QuantidadeDeVertices : public ::testing::TestWithParam<CasoQuantidade> {};

// Only the first n records are read, and never more than the table holds.
TEST_P(QuantidadeDeVertices, CarregaNoMaximoATabela) {
    const CasoQuantidade& c = GetParam();
    TObjeto3d w("w", c.n);
    w.CarregarVertices(TabelaNumerada());
    // A negative count acts as zero vertices: -5 gives 0.
    ASSERT_EQ(w.QuantidadeVertices(), std::max(c.n, 0));
    for (int i = 1; i <= w.QuantidadeVertices(); ++i) {
        // Vertices past the table stay at the origin without links. With n = 120, vertex 100 is
        // (100, 200, 300) linked to 101, while vertex 101 is (0, 0, 0) with none.
        const double k = i <= c.carregados ? i : 0;
        EXPECT_TRUE(Proximo(w.ObterVertice(i), {k, 2 * k, 3 * k}, 0)) << "vértice " << i;
        EXPECT_EQ(Ligacoes(w, i), i <= c.carregados ? std::vector<double>{k + 1} : std::vector<double>{});
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, QuantidadeDeVertices,
                         ::testing::Values(CasoQuantidade{3, 3}, CasoQuantidade{100, 100}, CasoQuantidade{120, 100},
                                           CasoQuantidade{0, 0}, CasoQuantidade{-5, 0}));

TEST(Objeto3d, IndiceForaDosVerticesLanca) {
    for (int n : {3, 0, -2}) {
        const TObjeto3d w("w", n);
        // The indices tried lie just outside the valid range 1 to ultimo: 0 and 4 for three
        // vertices, 0 and 1 for none.
        const int ultimo = std::max(n, 0);
        for (int i : {0, ultimo + 1, -1}) {
            EXPECT_THROW(w.ObterVertice(i), std::out_of_range) << n << ": " << i;
            EXPECT_THROW(w.ObterLigacoes(i), std::out_of_range) << n << ": " << i;
        }
    }
}

using TPares = std::vector<std::pair<int, int>>;

TPares Pares(const TObjeto3d& w) {
    // The span only views pairs held elsewhere, so they are copied into a vector that stays valid
    // when the object changes.
    const std::optional<std::span<const TParLigado>> pares = w.ParesLigados();
    EXPECT_TRUE(pares.has_value());
    TPares v;
    if (pares)
        for (const TParLigado& p : *pares) v.emplace_back(p.A, p.B);
    return v;
}

// The links as pairs of positions, in the drawing's order: the links of each vertex
// up to its first 0, those that name no vertex left out (a fraction is cut off).
TEST_F(Quadrado, ParesLigadosNaOrdemDasLigacoes) {
    EXPECT_EQ(Pares(q), (TPares{{0, 1}, {0, 3}, {1, 2}, {2, 3}, {3, 0}}));
    // Written over the links of vertex 2. 2.9 is cut to 2, the vertex itself, which gives (1, 1).
    // -1, 0.5, 5 and NAN name no vertex and are passed over; 0.5 does not end the list although it
    // cuts to 0. The true 0 does, so the 3 is never reached.
    const double ligacoes[] = {2.9, -1, 0.5, 5, NAN, 0, 3};
    for (int j = 1; j <= 7; ++j) q.MatrizLigacoes.DefinirElemento(2, j, ligacoes[j - 1]);
    EXPECT_EQ(Pares(q), (TPares{{0, 1}, {0, 3}, {1, 1}, {2, 3}, {3, 0}}));
}

// Kept pairs follow every change that can alter them: the link table written, or
// a vertex matrix of another size put in (links past its last vertex name none).
TEST_F(Quadrado, ParesLigadosSeguemAsMudancas) {
    (void)Pares(q);
    // The pairs were asked for just before, so a stale kept list would show here. Linha takes a
    // 1-based row, but its elements count from 0: this is the first link of vertex 4, and (3, 0)
    // becomes (3, 1).
    q.MatrizLigacoes.Linha(4)[0] = 2;
    EXPECT_EQ(Pares(q), (TPares{{0, 1}, {0, 3}, {1, 2}, {2, 3}, {3, 1}}));
    // With vertex 4 gone, its own row is no longer read and the links to it, (0, 3) and (2, 3),
    // drop out. The link matrix itself is left as it was.
    q.MatrizVertices = TMatriz(3, 3);
    EXPECT_EQ(Pares(q), (TPares{{0, 1}, {1, 2}}));
    TObjeto3d copia = q;
    // The copy must work out its own pairs: emptying its links leaves those of q alone.
    copia.MatrizLigacoes = TMatriz(3, 7);
    EXPECT_EQ(Pares(copia), TPares{});
    EXPECT_EQ(Pares(q), (TPares{{0, 1}, {1, 2}}));
}

TEST(ParesLigados, SoAteOQueUmParNomeia) {
    // At the limit pairs are still given; one vertex more and the result is an empty optional,
    // which callers must check for.
    EXPECT_TRUE(TObjeto3d("w", TParesLigados::MaxVertices).ParesLigados().has_value());
    EXPECT_FALSE(TObjeto3d("w", TParesLigados::MaxVertices + 1).ParesLigados().has_value());
}

}  // namespace
