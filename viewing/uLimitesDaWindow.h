#pragma once
#include "viewing/uWindow.h"

// The four bounds of the world window as plain values, to keep and to put back.
struct TLimitesDaWindow {
    double XwMin, XwMax, YwMin, YwMax;
};

TLimitesDaWindow LimitesDe(const TWindow& window);
// Stores the four bounds through the window's setters; the limit is then computed
// with all four in place.
void DefineLimites(TWindow& window, const TLimitesDaWindow& limites);
