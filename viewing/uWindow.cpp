#include "viewing/uWindow.h"

TWindow::TWindow(double xwMin, double xwMax, double ywMin, double ywMax) {
    XwMin = xwMin;
    XwMax = xwMax;
    YwMin = ywMin;
    YwMax = ywMax;
    Limite = false;
}

double TWindow::GetXwMin() const { return XwMin; }
double TWindow::GetXwMax() const { return XwMax; }
double TWindow::GetYwMin() const { return YwMin; }
double TWindow::GetYwMax() const { return YwMax; }

bool TWindow::SetXwMin(double v) {
    XwMin = v;
    return VerificaLimite();
}
bool TWindow::SetXwMax(double v) {
    XwMax = v;
    return VerificaLimite();
}
bool TWindow::SetYwMin(double v) {
    YwMin = v;
    return VerificaLimite();
}
bool TWindow::SetYwMax(double v) {
    YwMax = v;
    return VerificaLimite();
}

bool TWindow::VerificaLimite() {
    Limite = XwMax - XwMin < MenorExtensao || YwMax - YwMin < MenorExtensao;
    return Limite;
}

bool TWindow::LimiteAlcancado() const { return Limite; }
