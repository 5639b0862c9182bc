#pragma once
#include <algorithm>
#include <limits>

#include "model/uXYZ.h"
#include "viewing/uPipeline.h"

// The bounds of a set of points as a redraw sees them, for skipping a curve,
// surface or wireframe whose every segment lies within the points' convex hull:
// one test instead of a sampling. Conservative: it only says "invisible" when no
// rounding of any sample could bring a pixel into view.
class TCaixaVisao {
public:
    explicit TCaixaVisao(const TPipeline& pipeline) : pipeline_(pipeline) {}

    // Inline and without branches in parallel mode: every point of every curve,
    // surface and wireframe comes through here on every redraw.
    void Inclui(const TXYZ& p) {
        // Stays 0 while every coordinate is finite; ∞ − ∞ and NaN make it NaN.
        finitude_ += (p.X - p.X) + (p.Y - p.Y) + (p.Z - p.Z);
        Estende(z_, p.Z);
        if (pipeline_.Perspectiva()) {
            IncluiProjetado(p);
            return;
        }
        Estende(x_, p.X);
        Estende(y_, p.Y);
    }

    // True when everything within the hull of the points lies behind the near side,
    // or beyond one border of the window: in parallel mode, or in perspective mode
    // when every point is in front (the projection of the hull is then the hull of
    // the projected points).
    bool Invisivel() const;

private:
    struct TFaixa {
        double Min = std::numeric_limits<double>::infinity();
        double Max = -std::numeric_limits<double>::infinity();
    };
    static void Estende(TFaixa& faixa, double v) {
        faixa.Min = std::min(faixa.Min, v);
        faixa.Max = std::max(faixa.Max, v);
    }
    // In perspective mode the box is of what is drawn, the projected points; once a
    // point is not in front the box is not used for the borders.
    void IncluiProjetado(const TXYZ& p);

    const TPipeline& pipeline_;
    TFaixa x_, y_, z_;
    double finitude_ = 0;
    bool naFrente_ = true;  // every point in front
};
