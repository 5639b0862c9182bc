#pragma once
#include <optional>

#include "model/uReta.h"
#include "model/uXYZ.h"
#include "viewing/uWindow.h"

// The window's bounds as read at one moment, for work that reads them many times.
struct TRetanguloWindow {
    explicit TRetanguloWindow(const TWindow& window);
    double XMin, XMax, YMin, YMax;
};

// Tests points against the world window and cuts line segments to it, on X and Y
// only (Z is carried along). Region codes: 1 left, 2 right, 4 below, 8 above.
class TClipping {
public:
    TClipping() = default;
    // True when the point lies inside the window, borders included.
    static bool ClipPonto(const TPonto& ponto, const TWindow& window);
    // The visible part of the line, named as the line, lying inside the window
    // (borders included); none when nothing of it is visible.
    static std::optional<TReta> ClipReta(const TReta& linha, const TWindow& window);

    // The same on plain coordinates. ClipSegmento leaves in a and b the visible part
    // and returns true, or returns false (a and b then hold nothing of use).
    static bool ClipPonto(double x, double y, const TRetanguloWindow& window);
    static bool ClipSegmento(TXYZ& a, TXYZ& b, const TRetanguloWindow& window);
};
