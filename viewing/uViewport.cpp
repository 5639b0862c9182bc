#include "viewing/uViewport.h"

TPontoViewport TransformaViewport(const TViewport& viewport, const TWindow& window, double x, double y) {
    const double larguraViewport = static_cast<double>(viewport.XvMax - viewport.XvMin);
    const double alturaViewport = static_cast<double>(viewport.YvMax - viewport.YvMin);
    const double xv =
        (x - window.GetXwMin()) * (larguraViewport / (window.GetXwMax() - window.GetXwMin())) + viewport.XvMin;
    const double yv =
        viewport.YvMax - (y - window.GetYwMin()) * (alturaViewport / (window.GetYwMax() - window.GetYwMin()));
    return {xv, yv};
}
