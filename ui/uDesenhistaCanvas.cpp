/*
 * Draws a scene on a TCanvas: world coordinates are turned into pixels by the functions of
 * uPixels, and the canvas gets whole pixel positions. A point or line for which they give no
 * pixels is skipped.
 */
#include "ui/uDesenhistaCanvas.h"

#include "ui/uPixels.h"

TDesenhistaCanvas::TDesenhistaCanvas(TCanvas& canvas, TViewport viewport, const TWindow& window)
    : canvas_(canvas), viewport_(viewport), window_(window) {}

void TDesenhistaCanvas::CorCaneta(TCor cor) { canvas_.CorCaneta(qRgb(cor.R, cor.G, cor.B)); }

void TDesenhistaCanvas::DesenhaPonto(double x, double y) {
    if (const auto caixa = PixelsDoMarcador(viewport_, window_, x, y))
        canvas_.Marcador(caixa->X1, caixa->Y1, caixa->X2, caixa->Y2);
}

void TDesenhistaCanvas::DesenhaReta(double x1, double y1, double x2, double y2) {
    if (const auto reta = PixelsDaReta(viewport_, window_, x1, y1, x2, y2))
        canvas_.Segmento(reta->X1, reta->Y1, reta->X2, reta->Y2);
}
