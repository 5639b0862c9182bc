#pragma once
#include "viewing/uWindow.h"

// A pixel rectangle of the drawing surface (x to the right, y downwards) and the
// mapping of world coordinates onto it. Nothing is clamped.
struct TViewport {
    int XvMin, XvMax, YvMin, YvMax;
};

struct TPontoViewport {
    double X, Y;
};

TPontoViewport TransformaViewport(const TViewport& viewport, const TWindow& window, double x, double y);
