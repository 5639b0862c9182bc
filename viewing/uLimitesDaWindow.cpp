#include "viewing/uLimitesDaWindow.h"

TRetanguloWindow LimitesDe(const TWindow& window) {
    return {window.GetXwMin(), window.GetXwMax(), window.GetYwMin(), window.GetYwMax()};
}

void DefineLimites(TWindow& window, const TRetanguloWindow& limites) {
    window.SetXwMin(limites.XMin);
    window.SetXwMax(limites.XMax);
    window.SetYwMin(limites.YMin);
    window.SetYwMax(limites.YMax);
}
