#pragma once
#include "viewing/uWindow.h"

// The four bounds of the world window as plain values: read once for work that
// reads them many times (the clipping of a whole redraw), or kept to be put back.
struct TRetanguloWindow {
    double XMin, XMax, YMin, YMax;
};

TRetanguloWindow LimitesDe(const TWindow& window);
// The width and the height of the bounds (either may overflow to infinity).
double LarguraDaWindow(const TRetanguloWindow& limites);
double AlturaDaWindow(const TRetanguloWindow& limites);
// Whether the program can work with these bounds: finite, with a finite width and
// height of at least the zoom limit's TWindow::MenorExtensao. Every path that sets
// the bounds keeps to it (a file's window is refused otherwise).
bool LimitesUtilizaveis(const TRetanguloWindow& limites);
// Stores the four bounds through the window's setters; the limit is then computed
// with all four in place.
void DefineLimites(TWindow& window, const TRetanguloWindow& limites);
