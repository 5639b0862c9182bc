#include "raster/uDesenhistaCanvas.h"

#include <vector>

TDesenhistaCanvas::TDesenhistaCanvas(TCanvas& canvas, TViewport viewport, const TWindow& window, int raioMarcador)
    : canvas_(canvas), viewport_(viewport), mapeamento_(viewport, window), raioMarcador_(raioMarcador) {}

void TDesenhistaCanvas::CorCaneta(TCor cor) { canvas_.CorCaneta(qRgb(cor.R, cor.G, cor.B)); }

void TDesenhistaCanvas::DesenhaPonto(double x, double y) {
    const TPontoViewport centro = mapeamento_.Mapeia(x, y);
    const auto x1 = Pixel(centro.X - raioMarcador_), y1 = Pixel(centro.Y - raioMarcador_);
    const auto x2 = Pixel(centro.X + raioMarcador_), y2 = Pixel(centro.Y + raioMarcador_);
    if (x1 && y1 && x2 && y2) canvas_.Marcador(*x1, *y1, *x2, *y2);
}

void TDesenhistaCanvas::DesenhaReta(double x1, double y1, double x2, double y2) {
    const TPontoViewport a = mapeamento_.Mapeia(x1, y1);
    const TPontoViewport b = mapeamento_.Mapeia(x2, y2);
    const auto xa = Pixel(a.X), ya = Pixel(a.Y), xb = Pixel(b.X), yb = Pixel(b.Y);
    if (xa && ya && xb && yb) canvas_.Segmento(*xa, *ya, *xb, *yb);
}

void TDesenhistaCanvas::PreenchePoligono(std::span<const TXYZ> vertices, TCor cor) {
    thread_local std::vector<TPixel> pixels;  // kept: a redraw allocates nothing once it has grown
    pixels.clear();
    for (const TXYZ& v : vertices) {
        const TPontoViewport p = mapeamento_.Mapeia(v.X, v.Y);
        const auto x = Pixel(p.X), y = Pixel(p.Y);
        if (!x || !y) return;
        pixels.push_back({*x, *y});
    }
    canvas_.PreenchePoligono(pixels, qRgb(cor.R, cor.G, cor.B), viewport_.XvMin + 1, viewport_.YvMin + 1,
                             viewport_.XvMax - 2, viewport_.YvMax - 2);
}
