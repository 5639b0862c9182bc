#pragma once
#include <optional>

#include "viewing/uWindow.h"

// A pixel rectangle of the drawing surface (x to the right, y downwards) and the
// mapping of world coordinates onto it. Nothing is clamped.
struct TViewport {
    int XvMin, XvMax, YvMin, YvMax;
};

struct TPontoViewport {
    double X, Y;
};

// The mapping of the window, as it is now, onto a viewport, with its two scales
// worked out once: a redraw maps every segment through one of these.
class TMapeamento {
public:
    TMapeamento(const TViewport& viewport, const TWindow& window);
    TPontoViewport Mapeia(double x, double y) const {
        return {(x - xwMin_) * escalaX_ + xvMin_, yvMax_ - (y - ywMin_) * escalaY_};
    }

private:
    double xwMin_, ywMin_, escalaX_, escalaY_, xvMin_, yvMax_;
};

// A point of the world's X and Y (on the projection plane in perspective mode).
struct TPontoMundo {
    double X, Y;
};

TPontoViewport TransformaViewport(const TViewport& viewport, const TWindow& window, double x, double y);

// The nearest pixel to a viewport coordinate, halves to even; none when the value
// is not finite or does not fit an int. Every segment's ends come through here, so
// it rounds inline: adding and taking away 2^52 leaves the integer that the default
// rounding (to nearest, halves to even) picks, exactly as nearbyint does.
inline std::optional<int> Pixel(double valor) {
    constexpr double DoisA52 = 0x1p52;
    // Outside [−2^31 − 0.5, 2^31 − 0.5) the result does not fit; NaN fails both tests.
    if (!(valor >= -2147483648.5 && valor < 2147483647.5)) return std::nullopt;
    const double arredondado = valor >= 0 ? (valor + DoisA52) - DoisA52 : -((-valor + DoisA52) - DoisA52);
    return static_cast<int>(arredondado);
}

// A pixel of the picture: column X, row Y.
struct TPixel {
    int X, Y;
};

// The two end pixels of a segment.
struct TParDePixels {
    TPixel A, B;
};

// The pixel a viewport point lands on; none when either coordinate does not.
inline std::optional<TPixel> PixelDe(const TPontoViewport& p) {
    const std::optional<int> x = Pixel(p.X), y = Pixel(p.Y);
    if (!x || !y) return std::nullopt;
    return TPixel{*x, *y};
}

// What a viewport coordinate shows of the window as it is now: TransformaViewport
// undone.
TPontoMundo PontoDoMundo(const TViewport& viewport, const TWindow& window, double xv, double yv);
