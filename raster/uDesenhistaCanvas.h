#pragma once
#include "raster/uCanvas.h"
#include "viewing/uDesenho.h"
#include "viewing/uViewport.h"

// Draws world coordinates onto a canvas through the world-to-viewport mapping of
// the window as it is when the painter is made (TDesenhistaPixels).
class TDesenhistaCanvas final : public TDesenhistaPixels {
public:
    // The canvas must outlive the painter. A point's marker reaches raioMarcador
    // pixels from its centre each way.
    TDesenhistaCanvas(TCanvas& canvas, TViewport viewport, const TWindow& window, int raioMarcador = 2);

    void CorCaneta(TCor cor) override;
    void DesenhaPonto(double x, double y) override;
    void DesenhaSegmento(TPixel a, TPixel b) override { canvas_.Segmento(a.X, a.Y, b.X, b.Y); }
    void DesenhaSegmentos(std::span<const TParDePixels> segmentos) override { canvas_.Segmentos(segmentos); }
    // Filled inside the viewport's frame only, so that the frame stays whole; the
    // vertices go to the nearest pixel as the ends of segments do.
    void PreenchePoligono(std::span<const TXYZ> vertices, TCor cor) override;

private:
    TCanvas& canvas_;
    TViewport viewport_;
    int raioMarcador_;
};
