/*
 * Draws points and lines through TDesenhistaCanvas on a 9 × 9 picture and compares the result as
 * rows of text. Each test builds its own TQuadro, draws in world coordinates and reads the picture
 * back with Desenho, where '.' is white and 'r' the red of the pen. The cases cover halves,
 * coordinates that fit no pixel and the ends of the int range.
 */
#include <gtest/gtest.h>

#include <limits>

#include "model/UPonto.h"
#include "tests/ui/uImagemTeste.h"
#include "raster/uDesenhistaCanvas.h"

namespace {

using ImagemTeste::Arte;

constexpr double Infinito = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// World and viewport of the same size, so that world (x, y) lands on viewport
// (x, 8 − y): the pixels below are easy to follow.
struct TQuadro {
    // Members are built in the order declared, and each later one uses those above: the canvas
    // takes the picture, the drawer takes the canvas and the window. Keep this order.
    QImage imagem{9, 9, QImage::Format_RGB32};
    TCanvas canvas{imagem};
    TWindow window{0, 8, 0, 8};
    TDesenhistaCanvas desenhista{canvas, TViewport{0, 8, 0, 8}, window};
    TQuadro() {
        imagem.fill(ImagemTeste::Branco);
        desenhista.CorCaneta(TCor{255, 0, 0});
    }
    std::vector<std::string> Desenho() const {
        return Arte(imagem, imagem.rect(), {{ImagemTeste::Branco, '.'}, {ImagemTeste::Vermelho, 'r'}});
    }
};

TEST(DesenhistaCanvas, RoundsHalvesToEven) {
    TQuadro quadro;
    // Viewport (2.5, 5.5): the box's x from 0.5 → 0 to 4.5 → 4, its y from 3.5 → 4
    // to 7.5 → 8. The line's ends at x 5.5 → 6 and 8.5 → 8, y 0.5 → 0.
    quadro.desenhista.DesenhaPonto(2.5, 2.5);
    quadro.desenhista.DesenhaReta(5.5, 7.5, 8.5, 7.5);
    EXPECT_EQ(quadro.Desenho(), (std::vector<std::string>{
                                    "......rrr",
                                    ".........",
                                    ".........",
                                    ".........",
                                    ".rrr.....",
                                    "r...r....",
                                    "r...r....",
                                    "r...r....",
                                    ".rrr.....",
                                }));
}

TEST(DesenhistaCanvas, DrawsNothingForCoordinatesThatAreNoPixel) {
    // 3e9 is finite but beyond 2147483647, so it fits an int no more than NaN does.
    const double invalidos[] = {NaN, Infinito, -Infinito, 3e9, -3e9, 1e300};
    for (const double valor : invalidos) {
        SCOPED_TRACE(valor);
        TQuadro quadro;
        quadro.desenhista.DesenhaPonto(valor, 4);
        quadro.desenhista.DesenhaPonto(4, valor);
        quadro.desenhista.DesenhaReta(valor, 4, 4, 4);
        quadro.desenhista.DesenhaReta(4, 4, 4, valor);
        // A fresh TQuadro is the blank picture to match.
        EXPECT_EQ(quadro.Desenho(), TQuadro().Desenho());
    }
}

TEST(DesenhistaCanvas, DrawsUpToTheEdgesOfTheIntRange) {
    TQuadro quadro;
    quadro.desenhista.DesenhaReta(-2147483648.0, 4, 2147483647.0, 4);
    // World y 4 lands on row 8 − 4 = 4, which the line crosses from edge to edge.
    EXPECT_EQ(quadro.Desenho()[4], "rrrrrrrrr");
}

}  // namespace
