#pragma once
#include "viewing/uWindow.h"

// The four bounds of the world window as plain values: read once for work that
// reads them many times (the clipping of a whole redraw), or kept to be put back.
struct TRetanguloWindow {
    double XMin, XMax, YMin, YMax;
};

TRetanguloWindow LimitesDe(const TWindow& window);
// Stores the four bounds through the window's setters; the limit is then computed
// with all four in place.
void DefineLimites(TWindow& window, const TRetanguloWindow& limites);
