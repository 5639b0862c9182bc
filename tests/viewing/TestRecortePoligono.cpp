/*
 * Sends random and hand-made polygons through TRecortePoligono::Recorta and compares the vertices
 * returned with results worked out here by other means. A TPipeline carries the projection, the
 * distance and the window into each call. Polygons go in as world coordinates and come out
 * projected, so the random tests project their expectation before comparing. Two of the hand-made
 * tests also pass a vector that receives the polygon after each stage, which shows the order of
 * the cuts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tests/apoio/uGeometria.h"
#include "viewing/uRecortePoligono.h"

// The clipping of a polygon as a polygon: inside the window, a polygon wholly inside
// left as it is, the area of a convex polygon's visible part against an integration
// of its vertical extent over the window, and the near side cut first.

namespace {

// PoligonoTodoDentroFicaComoEra repeats these limits as literals, so the two must change together.
const TWindow Window(-233, 233, -262, 262);

// Printed when a random polygon fails, so that the case can be rebuilt by hand.
std::string Texto(const std::vector<TXYZ>& vertices) {
    std::ostringstream texto;
    for (const TXYZ& p : vertices) texto << XYZ{p.X, p.Y, p.Z} << ' ';
    return texto.str();
}

// Sums the cross products of consecutive vertices, which gives twice the signed area; the absolute
// value makes the direction of the vertices irrelevant. Z is ignored. An empty polygon gives 0
// without reaching the remainder by its size.
double Area(const std::vector<TXYZ>& poligono) {
    double dobro = 0;
    for (std::size_t i = 0; i < poligono.size(); ++i) {
        const TXYZ& a = poligono[i];
        const TXYZ& b = poligono[(i + 1) % poligono.size()];
        dobro += a.X * b.Y - b.X * a.Y;
    }
    return std::abs(dobro) / 2;
}

// The area of the convex polygon within the rectangle: at each abscissa the polygon
// spans one interval of ordinates, cut to the rectangle's, integrated by midpoints.
double AreaIntegrada(const std::vector<TXYZ>& convexo, const TRetanguloWindow& w) {
    constexpr int Faixas = 20000;
    const double passo = (w.XMax - w.XMin) / Faixas;
    double area = 0;
    for (int k = 0; k < Faixas; ++k) {
        const double x = w.XMin + (k + 0.5) * passo;
        // Starting from an inverted interval lets a column that misses the polygon count as
        // nothing: its height comes out as minus infinity and is raised to 0 below.
        double baixo = std::numeric_limits<double>::infinity(), alto = -baixo;
        for (std::size_t i = 0; i < convexo.size(); ++i) {
            const TXYZ& a = convexo[i];
            const TXYZ& b = convexo[(i + 1) % convexo.size()];
            // Each edge takes in its left end but not its right one, so a column through a vertex
            // is not counted on both edges that continue across it. A vertical edge never matches,
            // which keeps b.X - a.X from being zero in the division.
            if ((a.X <= x && x < b.X) || (b.X <= x && x < a.X)) {
                const double y = a.Y + (x - a.X) * (b.Y - a.Y) / (b.X - a.X);
                baixo = std::min(baixo, y);
                alto = std::max(alto, y);
            }
        }
        area += std::max(0.0, std::min(alto, w.YMax) - std::max(baixo, w.YMin)) * passo;
    }
    return area;
}

// The parameter chooses the projection: true is perspective at distance 50, false is parallel at
// distance 0. Both run the same tests over the same ranges of projected coordinates.
class RecortePoligonoAleatorio : public ::testing::TestWithParam<bool> {
protected:
    TPipeline Pipeline() const { return TPipeline(GetParam(), GetParam() ? 50 : 0, Window); }
    // In perspective the polygon stands at Z = 100 and is drawn at half its size.
    double Profundidade() const { return GetParam() ? 100 : 0; }
    // Makes up for the perspective division: an abscissa of 300 is stored as 600, and at Z = 100
    // it is divided by 100 / 50 = 2, giving 300 again.
    double Escala() const { return GetParam() ? 2 : 1; }
    double Uniforme(double a, double b) { return std::uniform_real_distribution<double>(a, b)(aleatorio_); }

    // The ranges go beyond the window on all four sides, and the vertices are drawn independently,
    // so edges may cross each other and the polygon need not be convex.
    std::vector<TXYZ> Qualquer(int n) {
        std::vector<TXYZ> p;
        for (int i = 0; i < n; ++i) p.push_back({Escala() * Uniforme(-500, 500), Escala() * Uniforme(-550, 550), Profundidade()});
        return p;
    }
    std::vector<TXYZ> Convexo() {
        const double cx = Uniforme(-400, 400), cy = Uniforme(-400, 400), raio = Uniforme(10, 500);
        std::vector<double> angulos(static_cast<std::size_t>(std::uniform_int_distribution<int>(3, 12)(aleatorio_)));
        for (double& a : angulos) a = Uniforme(0, 2 * std::numbers::pi);
        // Points of a circle taken in order of angle form a convex polygon. Unsorted, the edges
        // could cross and a column could span more than one interval, which AreaIntegrada does not
        // handle.
        std::sort(angulos.begin(), angulos.end());
        std::vector<TXYZ> p;
        for (double a : angulos)
            p.push_back({Escala() * (cx + raio * std::cos(a)), Escala() * (cy + raio * std::sin(a)), Profundidade()});
        return p;
    }
    std::vector<TXYZ> Projetado(std::vector<TXYZ> p) const {
        for (TXYZ& v : p) v = {v.X / Escala(), v.Y / Escala(), v.Z};
        return p;
    }

    TRecortePoligono recorte_;
    // The fixed seed starts each test with the same sequence, so a failure can be repeated.
    std::mt19937 aleatorio_{8270};
};

TEST_P(RecortePoligonoAleatorio, FicaDentroDaWindow) {
    const TRetanguloWindow w = Window.Limites();
    for (int n = 0; n < 5000; ++n) {
        const std::vector<TXYZ> poligono = Qualquer(std::uniform_int_distribution<int>(3, 9)(aleatorio_));
        const std::vector<TXYZ>& visivel = recorte_.Recorta(Pipeline(), poligono);
        // The comparison has no tolerance: a cut vertex must not pass the border even by a
        // rounding error. An empty result is accepted, as the polygon may miss the window.
        for (const TXYZ& p : visivel)
            ASSERT_TRUE(w.XMin <= p.X && p.X <= w.XMax && w.YMin <= p.Y && p.Y <= w.YMax) << Texto(poligono);
    }
}

TEST_P(RecortePoligonoAleatorio, PoligonoTodoDentroFicaComoEra) {
    for (int n = 0; n < 2000; ++n) {
        std::vector<TXYZ> poligono = Qualquer(std::uniform_int_distribution<int>(3, 9)(aleatorio_));
        for (TXYZ& p : poligono) {
            // Vertices outside are pulled onto the border, so many lie exactly on a limit. These
            // count as inside and must neither be cut nor duplicated.
            p.X = std::clamp(p.X, -233 * Escala(), 233 * Escala());
            p.Y = std::clamp(p.Y, -262 * Escala(), 262 * Escala());
        }
        const std::vector<TXYZ> esperado = Projetado(poligono);
        const std::vector<TXYZ>& visivel = recorte_.Recorta(Pipeline(), poligono);
        ASSERT_EQ(visivel.size(), esperado.size()) << Texto(poligono);
        for (std::size_t i = 0; i < esperado.size(); ++i)
            ASSERT_TRUE(Proximo({visivel[i].X, visivel[i].Y, visivel[i].Z}, {esperado[i].X, esperado[i].Y, esperado[i].Z}, 0))
                << Texto(poligono);
    }
}

TEST_P(RecortePoligonoAleatorio, AreaDoConvexoVisivel) {
    const TRetanguloWindow w = Window.Limites();
    for (int n = 0; n < 300; ++n) {
        const std::vector<TXYZ> poligono = Convexo();
        const double esperada = AreaIntegrada(Projetado(poligono), w);
        const double obtida = Area(recorte_.Recorta(Pipeline(), poligono));
        // The tolerance is a ten-thousandth of the window's area, about 24.4 of 244184, to leave
        // room for the error of the strips.
        ASSERT_NEAR(obtida, esperada, 1e-4 * (w.XMax - w.XMin) * (w.YMax - w.YMin)) << Texto(poligono);
    }
}

INSTANTIATE_TEST_SUITE_P(Projecoes, RecortePoligonoAleatorio, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Perspectiva" : "Paralela"; });

// The order and the starting vertex count too: the same polygon begun at another vertex fails. The
// size is asserted first because the loop indexes both vectors.
void ExpectVertices(const std::vector<TXYZ>& obtido, const std::vector<XYZ>& esperado) {
    ASSERT_EQ(obtido.size(), esperado.size()) << Texto(obtido);
    for (std::size_t i = 0; i < esperado.size(); ++i)
        EXPECT_TRUE(Proximo({obtido[i].X, obtido[i].Y, obtido[i].Z}, esperado[i])) << "vertice " << i;
}

TEST(RecortePoligono, CortadoPeloLadoProximoAntesDaProjecao) {
    // Half of the square lies behind Z = 50; the plane cuts it at y = 0.
    const std::vector<TXYZ> quadrado{{-100, -100, 100}, {100, -100, 100}, {100, 100, 0}, {-100, 100, 0}};
    TRecortePoligono recorte;
    std::vector<std::vector<TXYZ>> etapas;
    const std::vector<TXYZ>& visivel = recorte.Recorta(TPipeline(true, 50, Window), quadrado, &etapas);
    ExpectVertices(visivel, {{-100, 0, 50}, {-50, -50, 100}, {50, -50, 100}, {100, 0, 50}});
    ASSERT_EQ(etapas.size(), std::size_t{TRecortePoligono::NumEtapas});
    // This stage still has world coordinates; only the next one halves the vertices at Z = 100.
    // Cutting first also removes the vertices at Z = 0, whose divisor would be zero. The list
    // begins with the crossing on the closing edge, from the last vertex to the first.
    ExpectVertices(etapas[TRecortePoligono::NaFrente], {{-100, 0, 50}, {-100, -100, 100}, {100, -100, 100}, {100, 0, 50}});
    ExpectVertices(etapas[TRecortePoligono::Projetado], {{-100, 0, 50}, {-50, -50, 100}, {50, -50, 100}, {100, 0, 50}});
}

TEST(RecortePoligono, CadaBordaPorSuaVez) {
    // A triangle over the right and top borders: each pass cuts its own corner.
    const std::vector<TXYZ> triangulo{{0, 0, 0}, {300, 0, 0}, {0, 300, 0}};
    TRecortePoligono recorte;
    std::vector<std::vector<TXYZ>> etapas;
    recorte.Recorta(TPipeline(false, 0, Window), triangulo, &etapas);
    ExpectVertices(etapas[TRecortePoligono::Esquerda], {{0, 0, 0}, {300, 0, 0}, {0, 300, 0}});
    // The slanted side is x + y = 300, so it meets x = 233 at y = 67, and the corner (300, 0)
    // gives way to two vertices.
    ExpectVertices(etapas[TRecortePoligono::Direita], {{0, 0, 0}, {233, 0, 0}, {233, 67, 0}, {0, 300, 0}});
    ExpectVertices(etapas[TRecortePoligono::Abaixo], {{0, 0, 0}, {233, 0, 0}, {233, 67, 0}, {0, 300, 0}});
    // The same side meets y = 262 at x = 38. The vertex (0, 262) comes first because it lies on
    // the closing edge, from (0, 300) back to the origin.
    ExpectVertices(etapas[TRecortePoligono::Acima], {{0, 262, 0}, {0, 0, 0}, {233, 0, 0}, {233, 67, 0}, {38, 262, 0}});
}

TEST(RecortePoligono, WindowDentroDoPoligonoDaAWindow) {
    // No vertex of the square is inside the window, so the whole result has to come from the cuts.
    // Comparing areas leaves the starting vertex open.
    const std::vector<TXYZ> grande{{-1000, -1000, 0}, {1000, -1000, 0}, {1000, 1000, 0}, {-1000, 1000, 0}};
    TRecortePoligono recorte;
    EXPECT_DOUBLE_EQ(Area(recorte.Recorta(TPipeline(false, 0, Window), grande)), 466.0 * 524);
}

TEST(RecortePoligono, NadaParaPreencher) {
    constexpr double Inf = std::numeric_limits<double>::infinity();
    const TPipeline pipeline(false, 0, Window);
    TRecortePoligono recorte;
    const std::vector<std::vector<TXYZ>> casos{
        {},
        {{0, 0, 0}, {10, 10, 0}},                                   // not yet a triangle
        {{0, 0, -1}, {10, 0, -1}, {0, 10, -5}},                     // behind the viewer
        {{300, 0, 0}, {400, 0, 0}, {300, 100, 0}},                  // right of the window
        {{0, 0, 0}, {Inf, 0, 0}, {0, 10, 0}},                       // not finite
        {{0, 0, 0}, {std::nan(""), 0, 0}, {0, 10, 0}},
    };
    // Each case must give no vertices at all, not a degenerate polygon; a single vertex that is
    // not finite discards the whole polygon.
    for (const auto& poligono : casos) EXPECT_TRUE(recorte.Recorta(pipeline, poligono).empty()) << Texto(poligono);
}

}  // namespace
