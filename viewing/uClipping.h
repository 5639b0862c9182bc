#pragma once
#include <optional>

#include "model/uReta.h"
#include "viewing/uWindow.h"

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
};
