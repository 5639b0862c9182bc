#pragma once
#include "model/uXYZ.h"
#include "viewing/uPipeline.h"

// The bounds of a set of points as a redraw sees them, for skipping a curve,
// surface or wireframe whose every segment lies within the points' convex hull:
// one test instead of a sampling. Conservative: it only says "invisible" when no
// rounding of any sample could bring a pixel into view.
class TCaixaVisao {
public:
    explicit TCaixaVisao(const TPipeline& pipeline);

    void Inclui(const TXYZ& p);
    // True when everything within the hull of the points lies behind the near side,
    // or beyond one border of the window: in parallel mode, or in perspective mode
    // when every point is in front (the projection of the hull is then the hull of
    // the projected points).
    bool Invisivel() const;

private:
    struct TFaixa {
        double Min, Max;
    };
    static void Estende(TFaixa& faixa, double v);

    const TPipeline& pipeline_;
    TFaixa x_, y_, z_;
    bool finita_ = true;      // every coordinate finite
    bool naFrente_ = true;  // every point in front
};
