#include "raster/uDesenhistaCanvas.h"

TDesenhistaCanvas::TDesenhistaCanvas(TCanvas& canvas, TViewport viewport, const TWindow& window, int raioMarcador)
    : TDesenhistaPixels(viewport, window), canvas_(canvas), raioMarcador_(raioMarcador) {}

void TDesenhistaCanvas::CorCaneta(TCor cor) { canvas_.CorCaneta(qRgb(cor.R, cor.G, cor.B)); }

void TDesenhistaCanvas::DesenhaPonto(double x, double y) {
    const TPontoViewport centro = Mapeamento().Mapeia(x, y);
    const auto x1 = Pixel(centro.X - raioMarcador_), y1 = Pixel(centro.Y - raioMarcador_);
    const auto x2 = Pixel(centro.X + raioMarcador_), y2 = Pixel(centro.Y + raioMarcador_);
    if (x1 && y1 && x2 && y2) canvas_.Marcador(*x1, *y1, *x2, *y2);
}
