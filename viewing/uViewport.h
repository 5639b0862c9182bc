#pragma once
#include <optional>
#if defined(__SSE2__)
#include <emmintrin.h>
#else
#include <cmath>
#endif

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
#if defined(__SSE2__)
    // The same on a point held in one register, x below and y above: the same
    // operations on each coordinate, yvMax − t taken as yvMax + (−t), which is exact.
    __m128d Mapeia(__m128d xy) const {
        const __m128d t = _mm_mul_pd(_mm_sub_pd(xy, _mm_set_pd(ywMin_, xwMin_)), _mm_set_pd(escalaY_, escalaX_));
        return _mm_add_pd(_mm_xor_pd(t, _mm_set_pd(-0.0, 0.0)), _mm_set_pd(yvMax_, xvMin_));
    }
#endif

private:
    double xwMin_, ywMin_, escalaX_, escalaY_, xvMin_, yvMax_;
};

// A point of the world's X and Y (on the projection plane in perspective mode).
struct TPontoMundo {
    double X, Y;
};

TPontoViewport TransformaViewport(const TViewport& viewport, const TWindow& window, double x, double y);

// Whether a viewport coordinate lands on an int pixel: finite and within
// [−2^31 − 0.5, 2^31 − 0.5), so that its rounding fits (NaN fails both tests).
inline bool CabeEmPixel(double valor) { return valor >= -2147483648.5 && valor < 2147483647.5; }

// The nearest int to a value that CabeEmPixel, halves to even, exactly as nearbyint
// rounds; some int, never undefined behaviour, for any other value. No branch, so
// that a table of vertices is mapped in one straight pass.
inline int ArredondaPixel(double valor) {
#if defined(__SSE2__)
    return _mm_cvtsd_si32(_mm_set_sd(valor));  // the current rounding: to nearest, halves to even
#else
    return CabeEmPixel(valor) ? static_cast<int>(std::nearbyint(valor)) : 0;
#endif
}

// The nearest pixel to a viewport coordinate, halves to even; none when the value
// is not finite or does not fit an int.
inline std::optional<int> Pixel(double valor) {
    if (!CabeEmPixel(valor)) return std::nullopt;
    return ArredondaPixel(valor);
}

// A pixel of the picture: column X, row Y.
struct TPixel {
    int X, Y;
};

// The two end pixels of a segment.
struct TParDePixels {
    TPixel A, B;
};

// Whether the viewport point lands on a pixel, with that pixel in pixel (some pixel
// when it does not); no branch.
inline bool CaiEmPixel(const TPontoViewport& p, TPixel& pixel) {
    pixel = {ArredondaPixel(p.X), ArredondaPixel(p.Y)};
    const bool x = CabeEmPixel(p.X), y = CabeEmPixel(p.Y);
    return x & y;
}

// The pixel a viewport point lands on; none when either coordinate does not.
inline std::optional<TPixel> PixelDe(const TPontoViewport& p) {
    TPixel pixel;
    if (!CaiEmPixel(p, pixel)) return std::nullopt;
    return pixel;
}

// What a viewport coordinate shows of the window as it is now: TransformaViewport
// undone.
TPontoMundo PontoDoMundo(const TViewport& viewport, const TWindow& window, double xv, double yv);
