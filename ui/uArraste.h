#pragma once
#include <vector>

#include "history/uFaixasDaCena.h"
#include "viewing/uViewport.h"

class TDocumento;

// A drag on the view: the scene as it was at the press, and the world point under
// the cursor then. Every position of the cursor pans that scene by the whole
// distance from the press, so the point under the cursor stays under it (in
// perspective mode, the point on the projection plane) and the last position gives
// the same bits as the step that the end keeps.
class TArraste {
public:
    TArraste(TDocumento& documento, double xv, double yv);

    // Pans to the cursor at (xv, yv); false when that is where the scene already is.
    bool Desloca(double xv, double yv);
    // Ends the drag as the document's step, the pan from the press to the last
    // position; a drag that ends where it started leaves no step.
    void Conclui();

private:
    TPontoMundo Deslocamento(double xv, double yv) const;

    TDocumento& documento_;
    TPontoMundo inicio_;
    std::vector<double> antes_;
    // The press's scene cut once into runs, so that a move allocates nothing of its own.
    std::vector<TFaixaDaCena> faixas_;
    TPontoMundo aplicado_{0, 0};
};
