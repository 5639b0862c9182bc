#include <gtest/gtest.h>

#include <climits>

#include "model/uPoligono.h"
#include "raster/uCanvas.h"
#include "raster/uRedesenho.h"
#include "tests/ui/uImagemTeste.h"
#include "tests/ui/uSorteio.h"

// The scan-line fill, exact on small pictures worked out by hand: concave and
// self-crossing polygons by the even–odd rule, the box it keeps to, coordinates far
// outside the picture; and a filled concave polygon half outside the window drawn
// by the whole redraw, in both projections and with both clipping algorithms.

namespace {

using ImagemTeste::Arte;

const QRgb Fundo = qRgb(200, 200, 200);
const QRgb Tinta = qRgb(0, 0, 255);

struct CasoPreenchimento {
    const char* nome;
    std::vector<TPixel> vertices;
    QRect caixa;
    std::vector<std::string> esperado;
};

std::ostream& operator<<(std::ostream& os, const CasoPreenchimento& c) { return os << c.nome; }

class PreenchePoligono : public ::testing::TestWithParam<CasoPreenchimento> {};

TEST_P(PreenchePoligono, PintaOsCentrosDentroPelaRegraParImpar) {
    const CasoPreenchimento& c = GetParam();
    QImage imagem(static_cast<int>(c.esperado.front().size()), static_cast<int>(c.esperado.size()), QImage::Format_RGB32);
    imagem.fill(Fundo);
    TCanvas canvas(imagem);
    canvas.PreenchePoligono(c.vertices, Tinta, c.caixa.left(), c.caixa.top(), c.caixa.right(), c.caixa.bottom());
    EXPECT_EQ(Arte(imagem, imagem.rect(), {{Fundo, '.'}, {Tinta, 'b'}}), c.esperado);
}

const QRect Toda(0, 0, 100, 100);
const std::vector<TPixel> U{{0, 0}, {6, 0}, {6, 5}, {4, 5}, {4, 2}, {2, 2}, {2, 5}, {0, 5}};

INSTANTIATE_TEST_SUITE_P(
    Casos, PreenchePoligono,
    ::testing::Values(
        // Columns 1 to 4 and rows 1 to 3: the right and lower edges are left out.
        CasoPreenchimento{"quadrado", {{1, 1}, {5, 1}, {5, 4}, {1, 4}}, Toda,
                          {".......", ".bbbb..", ".bbbb..", ".bbbb..", ".......", "......."}},
        CasoPreenchimento{"concavo", U, Toda,
                          {"bbbbbb.", "bbbbbb.", "bb..bb.", "bb..bb.", "bb..bb.", "......."}},
        CasoPreenchimento{"so dentro da caixa", U, QRect(QPoint(1, 1), QPoint(4, 3)),
                          {".......", ".bbbb..", ".b..b..", ".b..b..", ".......", "......."}},
        // Crossings at x = 1.5·y and 6 − 1.5·y: each row fills from the first
        // column at or right of a crossing.
        CasoPreenchimento{"que se cruza", {{0, 0}, {6, 4}, {6, 0}, {0, 4}}, Toda,
                          {".......", "bb...b.", "bbbbbb.", "bb...b.", "......."}},
        // The square drawn twice round: every point inside is crossed twice.
        CasoPreenchimento{"dupla volta", {{1, 1}, {5, 1}, {5, 4}, {1, 4}, {1, 1}, {5, 1}, {5, 4}, {1, 4}}, Toda,
                          {".......", ".......", ".......", ".......", "......."}},
        CasoPreenchimento{"muito maior que a imagem", {{INT_MIN, INT_MIN}, {INT_MAX, INT_MIN}, {0, INT_MAX}}, Toda,
                          {"bbbbb", "bbbbb", "bbbbb", "bbbbb"}},
        CasoPreenchimento{"fora da imagem", {{-10, -10}, {-2, -10}, {-2, -2}}, Toda, {"....", "...."}},
        CasoPreenchimento{"alinhados", {{0, 0}, {2, 2}, {4, 4}}, Toda, {".....", ".....", ".....", "....."}},
        CasoPreenchimento{"dois vertices", {{0, 0}, {4, 4}}, Toda, {".....", ".....", ".....", "....."}}));

// Whether the pixel's centre is filled, worked out alone for that pixel: the
// edges that hold its row (from the upper end down to just above the lower one)
// whose crossing lies at or left of it, counted exactly in 128 bits; odd is inside.
bool DentroPorContagem(const std::vector<TPixel>& vertices, long long x, long long y) {
    int cruzadas = 0;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        TPixel a = vertices[i], b = vertices[(i + 1) % vertices.size()];
        if (a.Y > b.Y) std::swap(a, b);
        if (y < a.Y || y >= b.Y) continue;
        // crossing ≤ x  ⇔  a.X + (y − a.Y)·dx/dy ≤ x  ⇔  (y − a.Y)·dx ≤ (x − a.X)·dy
        const __int128 dx = __int128(b.X) - a.X, dy = __int128(b.Y) - a.Y;
        if (__int128(y - a.Y) * dx <= __int128(x - a.X) * dy) ++cruzadas;
    }
    return cruzadas % 2 == 1;
}

// Random polygons, convex or not, crossing themselves, with ends far outside the
// picture and long thin slivers: the walk down the rows, which steps each edge's
// crossing instead of dividing, fills exactly the pixels that the count gives,
// and never one outside the box.
TEST(PreenchePoligonoSorteado, OsMesmosPixelsQueAContagemPorPixel) {
    TSorteio sorteio(8270);
    const QRect caixa(QPoint(3, 2), QPoint(36, 27));
    for (int caso = 0; caso < 300; ++caso) {
        const int alcance = sorteio.Um(std::vector<int>{20, 60, 100000, INT_MAX / 2});
        std::vector<TPixel> vertices(static_cast<std::size_t>(sorteio.Inteiro(3, 9)));
        for (TPixel& v : vertices) v = {sorteio.Inteiro(-alcance, alcance) + 20, sorteio.Inteiro(-alcance, alcance) + 15};
        QImage imagem(40, 30, QImage::Format_RGB32);
        imagem.fill(Fundo);
        TCanvas canvas(imagem);
        canvas.PreenchePoligono(vertices, Tinta, caixa.left(), caixa.top(), caixa.right(), caixa.bottom());
        for (int y = 0; y < imagem.height(); ++y)
            for (int x = 0; x < imagem.width(); ++x) {
                const bool esperado = caixa.contains(x, y) && DentroPorContagem(vertices, x, y);
                ASSERT_EQ(imagem.pixel(x, y) == Tinta, esperado) << "caso " << caso << ", pixel (" << x << ", " << y << ")";
            }
    }
}

// A U opening upwards, from x = 10 to 70 in a window [0, 50] × [0, 50] drawn on the
// viewport (0, 10)–(0, 10): a world unit is a fifth of a pixel, y downwards. Clipped
// at x = 50 its vertices land on the pixels (2, 8), (10, 8), (10, 2), (8, 2), (8, 5),
// (5, 5), (5, 2), (2, 2): the fill covers rows 2 to 7, columns 2 to 4 and 8 above
// row 5 and 2 to 8 below it, never the frame (columns and rows 0 and 9); the
// outline is drawn over it, its bottom and the right arm's top running to column
// 10 (the cut end, 49 or 50, rounds there).
struct CasoCena {
    bool perspectiva;
    TAlgoritmoRecorte algoritmo;
};

class PoligonoPreenchidoNaCena : public ::testing::TestWithParam<CasoCena> {};

TEST_P(PoligonoPreenchidoNaCena, MeioForaDaWindowPixelAPixel) {
    const CasoCena& c = GetParam();
    TCena cena(TWindow(0, 50, 0, 50));
    // In perspective the polygon stands at Z = 100, twice as large: it projects
    // onto the same points.
    const double escala = c.perspectiva ? 2 : 1, z = c.perspectiva ? 100 : 0;
    cena.Perspectiva = c.perspectiva;
    cena.Distancia = c.perspectiva ? TCena::DistanciaPerspectiva : 0;
    cena.AlgoritmoRecorte = c.algoritmo;
    auto u = std::make_unique<TPoligono>("u");
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{
             {10, 10}, {70, 10}, {70, 40}, {40, 40}, {40, 25}, {25, 25}, {25, 40}, {10, 40}}) {
        u->AdicionarPonto(0, 0, 0);
        u->DefinirPonto(u->NumPontos(), x * escala, y * escala, z);
    }
    u->Aparencia.Preenchimento = 0xFF8000;
    cena.Adicionar(std::move(u));

    QImage imagem(11, 11, QImage::Format_RGB32);
    Redesenha(cena, TViewport{0, 10, 0, 10}, imagem);
    const std::map<QRgb, char> letras{{ImagemTeste::Branco, '.'}, {ImagemTeste::Azul, 'f'},
                                      {ImagemTeste::Preto, 'k'}, {qRgb(255, 128, 0), 'o'}};
    EXPECT_EQ(Arte(imagem, imagem.rect(), letras), (std::vector<std::string>{
                                                       "ffffffffff.",
                                                       "f........f.",
                                                       "f.kkkk..kkk",
                                                       "f.kook..kf.",
                                                       "f.kook..kf.",
                                                       "f.kookkkkf.",
                                                       "f.koooooof.",
                                                       "f.koooooof.",
                                                       "f.kkkkkkkkk",
                                                       "ffffffffff.",
                                                       "...........",
                                                   }));
}

INSTANTIATE_TEST_SUITE_P(Projecoes, PoligonoPreenchidoNaCena,
                         ::testing::Values(CasoCena{false, TAlgoritmoRecorte::CohenSutherland},
                                           CasoCena{true, TAlgoritmoRecorte::CohenSutherland},
                                           CasoCena{false, TAlgoritmoRecorte::LiangBarsky},
                                           CasoCena{true, TAlgoritmoRecorte::LiangBarsky}));

}  // namespace
