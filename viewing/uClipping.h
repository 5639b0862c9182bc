#pragma once
#include <optional>

#include "model/uReta.h"
#include "model/uXYZ.h"
#include "viewing/uWindow.h"

// The line-clipping algorithm a scene draws with: the region codes with a single
// pass of cuts, each cut end set one unit inside its border, or Liang–Barsky's
// parametric cut, each cut end exactly on its border.
enum class TAlgoritmoRecorte { CohenSutherland, LiangBarsky };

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
    static bool ClipSegmento(TXYZ& a, TXYZ& b, const TRetanguloWindow& window) {
        // The trivial tests inline: most segments of a redraw end there.
        const int codigoA = Codigo(a, window), codigoB = Codigo(b, window);
        if ((codigoA & codigoB) != 0) return false;  // no bit comes from a NaN
        return Corta(a, b, codigoA, codigoB, window);
    }

    // Region code of a point: 1 left, 2 right, 4 below, 8 above; strict tests, so a
    // point on a border gets no bit for it.
    static int Codigo(const TXYZ& p, const TRetanguloWindow& w) {
        return (p.X > w.XMax ? 2 : 0) + (p.X < w.XMin ? 1 : 0) + (p.Y > w.YMax ? 8 : 0) + (p.Y < w.YMin ? 4 : 0);
    }

private:
    // What follows the trivial reject: the finiteness check, the trivial accept and
    // the cuts.
    static bool Corta(TXYZ& a, TXYZ& b, int codigoA, int codigoB, const TRetanguloWindow& window);
};
