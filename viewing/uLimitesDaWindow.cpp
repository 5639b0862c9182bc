#include "viewing/uLimitesDaWindow.h"

TLimitesDaWindow LimitesDe(const TWindow& window) {
    return {window.GetXwMin(), window.GetXwMax(), window.GetYwMin(), window.GetYwMax()};
}

void DefineLimites(TWindow& window, const TLimitesDaWindow& limites) {
    window.SetXwMin(limites.XwMin);
    window.SetXwMax(limites.XwMax);
    window.SetYwMin(limites.YwMin);
    window.SetYwMax(limites.YwMax);
}
