#pragma once
#include "raster/uCanvas.h"
#include "viewing/uDesenho.h"
#include "viewing/uViewport.h"

// Draws world coordinates onto a canvas through the world-to-viewport mapping of
// the window as it is when the painter is made (the one window whose bounds every
// TWindow shares; the painter keeps its mapping, not the window). Viewport coordinates go to the
// nearest pixel, halves to even; a point or segment with a coordinate that is not
// finite or does not fit an int is not drawn.
class TDesenhistaCanvas : public TDesenhista {
public:
    // The canvas must outlive the painter. A point's marker reaches raioMarcador
    // pixels from its centre each way.
    TDesenhistaCanvas(TCanvas& canvas, TViewport viewport, const TWindow& window, int raioMarcador = 2);

    void CorCaneta(TCor cor) override;
    void DesenhaPonto(double x, double y) override;
    void DesenhaReta(double x1, double y1, double x2, double y2) override;
    // Filled inside the viewport's frame only, so that the frame stays whole; the
    // vertices go to the nearest pixel as the ends of segments do.
    void PreenchePoligono(std::span<const TXYZ> vertices, TCor cor) override;

private:
    TCanvas& canvas_;
    TViewport viewport_;
    TMapeamento mapeamento_;
    int raioMarcador_;
};
