#pragma once
#include <vector>

#include "raster/uTextoSvg.h"
#include "viewing/uDesenho.h"
#include "viewing/uViewport.h"

// Draws world coordinates as vector strokes, one pixel wide, that land on the
// pixels the canvas fills: the same rounding to the nearest pixel, and each pixel
// stroked through its centre. A segment runs between the centres of its end pixels
// with square caps, so both are covered; a point's marker is the circle inscribed
// in its 5 × 5 box, filled white. The segments drawn one after another in one
// colour are one group of long paths (and their single pixels one run of squares):
// a few elements for a whole model instead of one per segment, in the same order of
// colours, so the same picture.
class TDesenhistaSvg final : public TDesenhistaPixels {
public:
    // The text must outlive the painter; the window is mapped as it is when the
    // painter is made.
    TDesenhistaSvg(TTextoSvg& texto, TViewport viewport, const TWindow& window);

    void CorCaneta(TCor cor) override;
    void DesenhaPonto(double x, double y) override;
    void DesenhaSegmento(TPixel a, TPixel b) override;
    // A model's links in one call, each written as DesenhaSegmento writes it.
    void DesenhaSegmentos(std::span<const TParDePixels> segmentos) override;
    // The polygon through the centres of the pixels its vertices round to, filled by
    // the even–odd rule with no stroke, kept inside the frame as on the canvas.
    void PreenchePoligono(std::span<const TXYZ> vertices, TCor cor) override;

    // The frame's outline, the second corner exclusive as on the canvas.
    void Moldura(TCor cor);
    // Room kept ahead for about so many segments of one colour, which are held until
    // the colour ends (room never written costs no memory).
    void Reserva(std::size_t segmentos) { segmentos_.reserve(segmentos); }
    // Writes what is still held of the last colour: before the text ends.
    void Conclui();

private:
    TTextoSvg& texto_;
    TViewport viewport_;
    TCor cor_ = Cores::Preto;
    std::vector<TParDePixels> segmentos_;  // of the colour, still to be written
    std::vector<TPixel> pixels_;           // and its segments of one pixel, written after them
};
