#pragma once
#include <algorithm>

#include "model/uCaixa.h"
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
        if (!pipeline_.Perspectiva()) {
            caixa_.Inclui(p.X, p.Y, p.Z);
            return;
        }
        caixa_.Finitude += (p.X - p.X) + (p.Y - p.Y) + (p.Z - p.Z);
        caixa_.Z.Estende(p.Z);
        IncluiProjetado(p);
    }
    // Every point within a world box at once: the same as including each of them,
    // in parallel mode only (in perspective mode the box is of the projections).
    void IncluiEmParalelo(const TCaixaDosPontos& caixa) {
        caixa_.Finitude += caixa.Finitude;
        Junta(caixa_.X, caixa.X);
        Junta(caixa_.Y, caixa.Y);
        Junta(caixa_.Z, caixa.Z);
    }

    // True when everything within the hull of the points lies behind the near side,
    // or beyond one border of the window: in parallel mode, or in perspective mode
    // when every point is in front (the projection of the hull is then the hull of
    // the projected points).
    bool Invisivel() const;

private:
    static void Junta(TFaixa& faixa, const TFaixa& outra) {
        faixa.Min = std::min(faixa.Min, outra.Min);
        faixa.Max = std::max(faixa.Max, outra.Max);
    }
    // In perspective mode the box is of what is drawn, the projected points; once a
    // point is not in front the box is not used for the borders.
    void IncluiProjetado(const TXYZ& p);

    const TPipeline& pipeline_;
    TCaixaDosPontos caixa_;  // X and Y projected in perspective mode
    bool naFrente_ = true;  // every point in front
};
