/*
 * Checks a polygon as an ordered list of named points, reached by indices from 1 to NumPontos. A
 * fixture adds three vertices, and each test changes or reads them and then compares the whole
 * list, so that a change to the wrong vertex shows too. Points take the polygon's name, and a bad
 * index throws.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "tests/apoio/uGeometria.h"
#include "model/uPoligono.h"

namespace {

std::vector<XYZ> Vertices(const TPoligono& p) {
    std::vector<XYZ> v;
    for (int i = 1; i <= p.NumPontos(); ++i) v.push_back(Coordenadas(p.ObterPonto(i)));
    return v;
}

// The count is asserted first, since the loop indexes esperados by the polygon's own count.
void EsperaVertices(const TPoligono& p, const std::vector<XYZ>& esperados) {
    ASSERT_EQ(p.NumPontos(), static_cast<int>(esperados.size()));
    for (int i = 1; i <= p.NumPontos(); ++i)
        EXPECT_TRUE(Proximo(p.ObterPonto(i), esperados[static_cast<std::size_t>(i - 1)])) << "vértice " << i;
}

// The triangle (0, 0, 0), (3, 0, 0), (0, 3, 0), centre (1, 1, 0).
class Triangulo : public ::testing::Test {
protected:
    Triangulo() {
        t.AdicionarPonto(0, 0, 0);
        t.AdicionarPonto(3, 0, 0);
        t.AdicionarPonto(0, 3, 0);
    }
    TPoligono t{"tri"};
};

TEST_F(Triangulo, VerticesNaOrdemEmQueForamAdicionados) {
    EXPECT_EQ(t.Tipo, "Poligono");
    EXPECT_EQ(t.NumPontos(), 3);
    EsperaVertices(t, {{0, 0, 0}, {3, 0, 0}, {0, 3, 0}});
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(t.ObterPonto(i).Nome, "tri");
}

TEST_F(Triangulo, DefinirPontoTrocaSoAqueleVertice) {
    // Only index 2 may change, and the new point still carries the polygon's name.
    t.DefinirPonto(2, 7.5, -1, 2);
    EsperaVertices(t, {{0, 0, 0}, {7.5, -1, 2}, {0, 3, 0}});
    EXPECT_EQ(t.ObterPonto(2).Nome, "tri");
}

// Moving a vertex replaces it, so it takes the name the polygon has now.
TEST_F(Triangulo, TransladarDaAosVerticesONomeAtual) {
    t.Nome = "novo";
    t.Transladar(1, 2, 3);
    EsperaVertices(t, {{1, 2, 3}, {4, 2, 3}, {1, 5, 3}});
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(t.ObterPonto(i).Nome, "novo");
}

TEST_F(Triangulo, IndiceForaDoPoligonoLanca) {
    // Kept so that the end of the test can show that the refused DefinirPonto calls altered
    // nothing.
    const std::vector<XYZ> antes = Vertices(t);
    for (int i : {0, 4, -1}) {
        EXPECT_THROW(t.ObterPonto(i), std::out_of_range) << i;
        // Asked through a const reference as well, because a call on the non-const t could choose
        // a different overload.
        EXPECT_THROW(std::as_const(t).ObterPonto(i), std::out_of_range) << i;
        EXPECT_THROW(t.DefinirPonto(i, 1, 1, 1), std::out_of_range) << i;
    }
    EsperaVertices(t, antes);
}

TEST(Poligono, AdicionarPontoGuardaOsInteirosComoDoubles) {
    TPoligono p("p");
    p.AdicionarPonto(1, 2, 3);
    EXPECT_EQ(p.ObterPonto(1).X, 1.0);
    EXPECT_EQ(p.ObterPonto(1).Y, 2.0);
    EXPECT_EQ(p.ObterPonto(1).Z, 3.0);
    EXPECT_EQ(p.ObterPonto(1).Tipo, "Ponto");
}

}  // namespace
