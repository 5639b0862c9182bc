/*
 * Keeps the window's rectangle and a flag that tells whether a side is shorter than MenorExtensao.
 * The setters store first, then recompute the flag and return it.
 */
#include "viewing/uWindow.h"

#include <cmath>

TWindow::TWindow(double xwMin, double xwMax, double ywMin, double ywMax)
    : TWindow(TRetanguloWindow{xwMin, xwMax, ywMin, ywMax}) {}

// The flag starts false whatever the limits; the first setter call works it out.
TWindow::TWindow(const TRetanguloWindow& limites) {
    limites_ = limites;
    Limite = false;
}

double TWindow::GetXwMin() const { return limites_.XMin; }
double TWindow::GetXwMax() const { return limites_.XMax; }
double TWindow::GetYwMin() const { return limites_.YMin; }
double TWindow::GetYwMax() const { return limites_.YMax; }
TRetanguloWindow TWindow::Limites() const { return limites_; }

// True means the window is now too small, not that the call succeeded; the value stays stored
// either way.
bool TWindow::SetXwMin(double v) {
    limites_.XMin = v;
    return VerificaLimite();
}
bool TWindow::SetXwMax(double v) {
    limites_.XMax = v;
    return VerificaLimite();
}
bool TWindow::SetYwMin(double v) {
    limites_.YMin = v;
    return VerificaLimite();
}
bool TWindow::SetYwMax(double v) {
    limites_.YMax = v;
    return VerificaLimite();
}

// Checks once, with all four limits in: moving 0..1 to 5..6 by SetXwMin first would pass through a
// width of -4.
bool TWindow::DefineLimites(const TRetanguloWindow& limites) {
    limites_ = limites;
    return VerificaLimite();
}

bool TWindow::VerificaLimite() {
    Limite = limites_.XMax - limites_.XMin < MenorExtensao || limites_.YMax - limites_.YMin < MenorExtensao;
    return Limite;
}

bool TWindow::LimiteAlcancado() const { return Limite; }

double LarguraDaWindow(const TRetanguloWindow& limites) { return limites.XMax - limites.XMin; }
double AlturaDaWindow(const TRetanguloWindow& limites) { return limites.YMax - limites.YMin; }

// Finite limits can still overflow: from -1e308 to 1e308 the width is infinite, which isfinite
// turns down.
bool LimitesUtilizaveis(const TRetanguloWindow& limites) {
    const double largura = LarguraDaWindow(limites), altura = AlturaDaWindow(limites);
    // Written so that NaN gives false.
    return std::isfinite(largura) && std::isfinite(altura) && largura >= TWindow::MenorExtensao &&
           altura >= TWindow::MenorExtensao;
}
