#include <gtest/gtest.h>

#include <climits>
#include <random>

#include "tests/ui/uImagemTeste.h"
#include "raster/uCanvas.h"

namespace {

using ImagemTeste::Arte;

const QRgb Fundo = qRgb(200, 200, 200);
const QRgb Caneta = qRgb(255, 0, 0);
const QRgb Pincel = qRgb(0, 0, 255);
const std::map<QRgb, char> Letras{{Fundo, '.'}, {Caneta, 'p'}, {Pincel, 'b'}};

QImage Imagem(int largura, int altura) {
    QImage imagem(largura, altura, QImage::Format_RGB32);
    imagem.fill(Fundo);
    return imagem;
}

// A canvas over its own image, with the pen and brush of the pictures above.
struct TQuadro {
    QImage imagem;
    TCanvas canvas;
    TQuadro(int largura, int altura) : imagem(Imagem(largura, altura)), canvas(imagem) {
        canvas.CorCaneta(Caneta);
        canvas.CorPincel(Pincel);
    }
    std::vector<std::string> Desenho() const { return Arte(imagem, imagem.rect(), Letras); }
};

struct TCasoSegmento {
    const char* nome;
    int x1, y1, x2, y2;
    std::vector<std::string> esperado;
};

// The segment drawn from either end gives the picture esperado (of its size).
void ExpectSegmento(int x1, int y1, int x2, int y2, const std::vector<std::string>& esperado) {
    const int largura = static_cast<int>(esperado.front().size()), altura = static_cast<int>(esperado.size());
    TQuadro ida(largura, altura), volta(largura, altura);
    ida.canvas.Segmento(x1, y1, x2, y2);
    volta.canvas.Segmento(x2, y2, x1, y1);
    EXPECT_EQ(ida.Desenho(), esperado);
    EXPECT_EQ(volta.Desenho(), esperado);
}

class SegmentoTest : public testing::TestWithParam<TCasoSegmento> {};

TEST_P(SegmentoTest, DrawsBothEndsAndTheSamePixelsInEitherDirection) {
    const TCasoSegmento& caso = GetParam();
    ExpectSegmento(caso.x1, caso.y1, caso.x2, caso.y2, caso.esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, SegmentoTest,
    testing::Values(
        TCasoSegmento{"SinglePixel", 2, 3, 2, 3, {".......", ".......", ".......", "..p....", ".......", "......."}},
        TCasoSegmento{"Horizontal", 1, 1, 5, 1, {".......", ".ppppp.", ".......", ".......", ".......", "......."}},
        TCasoSegmento{"Vertical", 3, 0, 3, 4, {"...p...", "...p...", "...p...", "...p...", "...p...", "......."}},
        TCasoSegmento{"Diagonal", 0, 5, 5, 0, {".....p.", "....p..", "...p...", "..p....", ".p.....", "p......"}},
        TCasoSegmento{"Shallow", 0, 0, 5, 2, {"pp.....", "..pp...", "....pp.", ".......", ".......", "......."}},
        TCasoSegmento{"ShallowFalling", 0, 5, 5, 3, {".......", ".......", ".......", "....pp.", "..pp...", "pp....."}},
        TCasoSegmento{"Steep", 0, 0, 2, 5, {"p......", "p......", ".p.....", ".p.....", "..p....", "..p...."}},
        // The middle pixel lies exactly between two rows: the same one is taken
        // whichever end the segment starts from.
        TCasoSegmento{"Tie", 0, 0, 2, 1, {"p......", ".pp....", ".......", ".......", ".......", "......."}},
        TCasoSegmento{"SteepTie", 6, 0, 5, 2, {"......p", ".....p.", ".....p.", ".......", ".......", "......."}}),
    [](const testing::TestParamInfo<TCasoSegmento>& info) { return info.param.nome; });

struct TCasoForma {
    const char* nome;
    void (*desenha)(TCanvas&);
    std::vector<std::string> esperado;  // on a picture of its size
};

class FormaTest : public testing::TestWithParam<TCasoForma> {};

TEST_P(FormaTest, DrawsExactlyThesePixels) {
    const TCasoForma& caso = GetParam();
    TQuadro quadro(static_cast<int>(caso.esperado.front().size()), static_cast<int>(caso.esperado.size()));
    caso.desenha(quadro.canvas);
    EXPECT_EQ(quadro.Desenho(), caso.esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FormaTest,
    testing::Values(
        // Outlined with the pen, filled with the brush, the second corner exclusive.
        TCasoForma{"Rectangle", [](TCanvas& c) { c.Retangulo(1, 1, 5, 5); },
                   {".......", ".pppp..", ".pbbp..", ".pbbp..", ".pppp..", "......."}},
        TCasoForma{"RectangleFromTheOtherCorner", [](TCanvas& c) { c.Retangulo(5, 5, 1, 1); },
                   {".......", ".pppp..", ".pbbp..", ".pbbp..", ".pppp..", "......."}},
        TCasoForma{"Fill", [](TCanvas& c) { c.PreencheRetangulo(1, 2, 4, 4); },
                   {".......", ".......", ".bbb...", ".bbb...", ".......", "......."}},
        TCasoForma{"EmptyRectangles",
                   [](TCanvas& c) {
                       c.Retangulo(2, 2, 2, 5);
                       c.PreencheRetangulo(1, 3, 6, 3);
                   },
                   {".......", ".......", ".......", ".......", ".......", "......."}},
        // Both corners included; the four corners of the box left untouched.
        TCasoForma{"Marker", [](TCanvas& c) { c.Marcador(1, 1, 5, 5); },
                   {".......", "..ppp..", ".pbbbp.", ".pbbbp.", ".pbbbp.", "..ppp..", "......."}},
        TCasoForma{"WiderMarker", [](TCanvas& c) { c.Marcador(5, 4, 0, 0); },
                   {".pppp..", "pbbbbp.", "pbbbbp.", "pbbbbp.", ".pppp..", "......."}},
        // Huge corners: only what lies inside the image is drawn.
        TCasoForma{"HugeRectangle", [](TCanvas& c) { c.Retangulo(INT_MIN, INT_MIN, INT_MAX, INT_MAX); },
                   {"bbbbb", "bbbbb", "bbbbb", "bbbbb"}},
        TCasoForma{"HugeMarker", [](TCanvas& c) { c.Marcador(INT_MIN, INT_MIN, INT_MAX, INT_MAX); },
                   {"bbbbb", "bbbbb", "bbbbb", "bbbbb"}},
        TCasoForma{"RectangleCrossingTheImage", [](TCanvas& c) { c.Retangulo(-3, 1, INT_MAX, INT_MAX); },
                   {".....", "ppppp", "bbbbb", "bbbbb"}}),
    [](const testing::TestParamInfo<TCasoForma>& info) { return info.param.nome; });

TEST(CanvasImagem, RejectsAnImageOfAnotherFormat) {
    QImage imagem(4, 4, QImage::Format_ARGB32);
    EXPECT_THROW(TCanvas{imagem}, std::invalid_argument);
}

// Every operation, drawn on a small image, gives exactly the pixels that the same
// drawing leaves in the matching window of an image large enough to hold it all.
TEST(CanvasRecorte, ClippedDrawingMatchesTheUnclippedPicture) {
    constexpr int Largura = 20, Altura = 15, Margem = 60;
    std::mt19937 sorteio(8270);
    std::uniform_int_distribution<int> abscissa(-Margem, Largura + Margem - 1), ordenada(-Margem, Altura + Margem - 1);
    for (int vez = 0; vez < 400; ++vez) {
        const int c[4] = {abscissa(sorteio), ordenada(sorteio), abscissa(sorteio), ordenada(sorteio)};
        TQuadro pequeno(Largura, Altura), grande(Largura + 2 * Margem, Altura + 2 * Margem);
        const auto desenha = [&](TCanvas& canvas, int d) {
            switch (vez % 4) {
                case 0: canvas.Segmento(c[0] + d, c[1] + d, c[2] + d, c[3] + d); break;
                case 1: canvas.Retangulo(c[0] + d, c[1] + d, c[2] + d, c[3] + d); break;
                case 2: canvas.PreencheRetangulo(c[0] + d, c[1] + d, c[2] + d, c[3] + d); break;
                default: canvas.Marcador(c[0] + d, c[1] + d, c[2] + d, c[3] + d); break;
            }
        };
        desenha(pequeno.canvas, 0);
        desenha(grande.canvas, Margem);
        ASSERT_EQ(pequeno.Desenho(), Arte(grande.imagem, QRect(Margem, Margem, Largura, Altura), Letras))
            << "operation " << vez % 4 << " with " << c[0] << "," << c[1] << " " << c[2] << "," << c[3];
    }
}

// A batch draws each segment exactly as Segmento does: the short ones written from
// its table, and the longer ones or those with an end off the image, even far off.
TEST(CanvasSegmentos, DrawEachSegmentAsSegmentoDoes) {
    constexpr int Largura = 9, Altura = 7, Alcance = TCanvas::Curto + 2;
    std::vector<TParDePixels> segmentos;
    for (int y = -1; y <= Altura; ++y)
        for (int x = -1; x <= Largura; ++x)
            for (int dy = -Alcance; dy <= Alcance; ++dy)
                for (int dx = -Alcance; dx <= Alcance; ++dx) segmentos.push_back({{x, y}, {x + dx, y + dy}});
    segmentos.push_back({{2, 3}, {INT_MIN, INT_MAX}});
    segmentos.push_back({{INT_MAX, 3}, {INT_MAX - 1, 4}});
    segmentos.push_back({{INT_MIN, 3}, {INT_MIN + 1, 4}});
    for (const TParDePixels& s : segmentos) {
        TQuadro lote(Largura, Altura), um(Largura, Altura);
        lote.canvas.Segmentos(std::span(&s, 1));
        um.canvas.Segmento(s.A.X, s.A.Y, s.B.X, s.B.Y);
        ASSERT_EQ(lote.Desenho(), um.Desenho()) << s.A.X << "," << s.A.Y << " " << s.B.X << "," << s.B.Y;
    }
    // Several at once, each over the others.
    TQuadro lote(Largura, Altura), um(Largura, Altura);
    const std::span<const TParDePixels> primeiros(segmentos.data(), 200);
    lote.canvas.Segmentos(primeiros);
    for (const TParDePixels& s : primeiros) um.canvas.Segmento(s.A.X, s.A.Y, s.B.X, s.B.Y);
    EXPECT_EQ(lote.Desenho(), um.Desenho());
}

struct TCasoGigante {
    const char* nome;
    int x1, y1, x2, y2;
    // The pixel of column x in the picture, or −1 for none.
    int (*linhaDaColuna)(int x);
};

class SegmentoGiganteTest : public testing::TestWithParam<TCasoGigante> {};

// Ends anywhere in the int range cost no more than the pixels inside the image,
// and the pixels are those of the whole segment that fall inside.
TEST_P(SegmentoGiganteTest, DrawsOnlyThePartInsideTheImage) {
    const TCasoGigante& caso = GetParam();
    TQuadro esperado(64, 40);
    for (int x = 0; x < 64; ++x)
        if (const int y = caso.linhaDaColuna(x); y >= 0 && y < 40) esperado.imagem.setPixel(x, y, Caneta);
    ExpectSegmento(caso.x1, caso.y1, caso.x2, caso.y2, esperado.Desenho());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, SegmentoGiganteTest,
    testing::Values(TCasoGigante{"Diagonal", INT_MIN, INT_MIN, INT_MAX, INT_MAX, [](int x) { return x; }},
                    // Slope exactly one half: y = (x + 1) / 2 rounded down.
                    TCasoGigante{"HalfSlope", INT_MIN, INT_MIN / 2, INT_MAX - 1, INT_MAX / 2,
                                 [](int x) { return (x + 1) / 2; }},
                    TCasoGigante{"Row", INT_MIN, 7, INT_MAX, 7, [](int) { return 7; }},
                    TCasoGigante{"JustAbove", INT_MIN, -1, INT_MAX, -1, [](int) { return -1; }},
                    TCasoGigante{"FarAway", INT_MIN, INT_MAX, INT_MIN + 5, INT_MAX - 3, [](int) { return -1; }}),
    [](const testing::TestParamInfo<TCasoGigante>& info) { return info.param.nome; });

}  // namespace
