/*
 * Copies the window's four bounds out to plain values and back, and judges whether bounds leave a
 * width and height the program can work with.
 */
#include "viewing/uLimitesDaWindow.h"

#include <cmath>

TRetanguloWindow LimitesDe(const TWindow& window) {
    return {window.GetXwMin(), window.GetXwMax(), window.GetYwMin(), window.GetYwMax()};
}

void DefineLimites(TWindow& window, const TRetanguloWindow& limites) {
    window.SetXwMin(limites.XMin);
    window.SetXwMax(limites.XMax);
    window.SetYwMin(limites.YMin);
    window.SetYwMax(limites.YMax);
}

double LarguraDaWindow(const TRetanguloWindow& limites) { return limites.XMax - limites.XMin; }
double AlturaDaWindow(const TRetanguloWindow& limites) { return limites.YMax - limites.YMin; }

bool LimitesUtilizaveis(const TRetanguloWindow& limites) {
    // Finite bounds may still overflow here: XMin = -1e308 with XMax = 1e308 gives an infinite
    // width, which is refused.
    const double largura = LarguraDaWindow(limites), altura = AlturaDaWindow(limites);
    // Written so that NaN gives false.
    return std::isfinite(largura) && std::isfinite(altura) && largura >= TWindow::MenorExtensao &&
           altura >= TWindow::MenorExtensao;
}
