/*
 * Maps points and polygons from world coordinates to pixels, which the canvas clips and draws; a
 * shape with any coordinate that yields no pixel is left out whole.
 */
#include "raster/uDesenhistaCanvas.h"

#include <vector>

TDesenhistaCanvas::TDesenhistaCanvas(TCanvas& canvas, TViewport viewport, const TWindow& window, int raioMarcador)
    : TDesenhistaPixels(viewport, window), canvas_(canvas), viewport_(viewport), raioMarcador_(raioMarcador) {}

void TDesenhistaCanvas::CorCaneta(TCor cor) { canvas_.CorCaneta(qRgb(cor.R, cor.G, cor.B)); }

void TDesenhistaCanvas::DesenhaPonto(double x, double y) {
    const TPontoViewport centro = Mapeamento().Mapeia(x, y);
    // With radius 2, a centre at 10.3 gives columns 8 to 12.
    const auto x1 = Pixel(centro.X - raioMarcador_), y1 = Pixel(centro.Y - raioMarcador_);
    const auto x2 = Pixel(centro.X + raioMarcador_), y2 = Pixel(centro.Y + raioMarcador_);
    if (x1 && y1 && x2 && y2) canvas_.Marcador(*x1, *y1, *x2, *y2);
}

void TDesenhistaCanvas::PreenchePoligono(std::span<const TXYZ> vertices, TCor cor) {
    thread_local std::vector<TPixel> pixels;  // kept: a redraw allocates nothing once it has grown
    pixels.clear();
    for (const TXYZ& v : vertices) {
        const std::optional<TPixel> p = PixelDe(v.X, v.Y);
        if (!p) return;
        pixels.push_back(*p);
    }
    // The box includes both corners while XvMax is exclusive: from 0 to 100 the frame takes
    // columns 0 and 99, the fill 1 to 98.
    canvas_.PreenchePoligono(pixels, qRgb(cor.R, cor.G, cor.B), viewport_.XvMin + 1, viewport_.YvMin + 1,
                             viewport_.XvMax - 2, viewport_.YvMax - 2);
}
