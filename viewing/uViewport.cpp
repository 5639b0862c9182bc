/*
 * Maps window to viewport linearly and back, turning Y over: the window's top edge lands on YvMin.
 */
#include "viewing/uViewport.h"

// Copies the limits, so a later window change needs a new mapping. A window of -2..2 over columns
// 0..800 scales by 200: x = 1 lands at 600.
TMapeamento::TMapeamento(const TViewport& viewport, const TWindow& window)
    : xwMin_(window.GetXwMin()), ywMin_(window.GetYwMin()),
      escalaX_(static_cast<double>(viewport.XvMax - viewport.XvMin) / (window.GetXwMax() - window.GetXwMin())),
      escalaY_(static_cast<double>(viewport.YvMax - viewport.YvMin) / (window.GetYwMax() - window.GetYwMin())),
      xvMin_(viewport.XvMin), yvMax_(viewport.YvMax) {}

TPontoViewport TransformaViewport(const TViewport& viewport, const TWindow& window, double x, double y) {
    return TMapeamento(viewport, window).Mapeia(x, y);
}

// The viewport's width and height must not be zero, being the divisors here.
TPontoMundo PontoDoMundo(const TViewport& viewport, const TWindow& window, double xv, double yv) {
    const double larguraMundo = window.GetXwMax() - window.GetXwMin();
    const double alturaMundo = window.GetYwMax() - window.GetYwMin();
    return {window.GetXwMin() + (xv - viewport.XvMin) * larguraMundo / (viewport.XvMax - viewport.XvMin),
            window.GetYwMin() + (viewport.YvMax - yv) * alturaMundo / (viewport.YvMax - viewport.YvMin)};
}
