#pragma once
#include <cmath>
#include <limits>
#include <optional>

#include "viewing/uViewport.h"

// Where a drawing lands in the picture: viewport coordinates taken to the nearest
// pixel, halves to even. A segment or marker with a coordinate that is not finite
// or does not fit an int lands nowhere and is not drawn.

// Two pixels: a segment's ends, or the opposite corners of a point's marker.
struct TParDePixels {
    int X1, Y1, X2, Y2;
};

namespace Pixels {

inline std::optional<int> Pixel(double valor) {
    if (!std::isfinite(valor)) return std::nullopt;
    const double arredondado = std::nearbyint(valor);  // the default rounding: halves to even
    if (arredondado < std::numeric_limits<int>::min() || arredondado > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(arredondado);
}

inline std::optional<TParDePixels> Par(double x1, double y1, double x2, double y2) {
    const auto xa = Pixel(x1), ya = Pixel(y1), xb = Pixel(x2), yb = Pixel(y2);
    if (!(xa && ya && xb && yb)) return std::nullopt;
    return TParDePixels{*xa, *ya, *xb, *yb};
}

}  // namespace Pixels

// The segment from world (x1, y1) to world (x2, y2).
inline std::optional<TParDePixels> PixelsDaReta(const TViewport& viewport, const TWindow& window, double x1,
                                                double y1, double x2, double y2) {
    const TPontoViewport a = TransformaViewport(viewport, window, x1, y1);
    const TPontoViewport b = TransformaViewport(viewport, window, x2, y2);
    return Pixels::Par(a.X, a.Y, b.X, b.Y);
}

// The box of a point's marker at world (x, y): 2 pixels around it each way.
inline std::optional<TParDePixels> PixelsDoMarcador(const TViewport& viewport, const TWindow& window, double x,
                                                    double y) {
    const TPontoViewport centro = TransformaViewport(viewport, window, x, y);
    return Pixels::Par(centro.X - 2, centro.Y - 2, centro.X + 2, centro.Y + 2);
}
