#include "ui/uDesenhistaCanvas.h"

#include <cmath>
#include <limits>
#include <optional>

namespace {

// The nearest pixel, halves to even, when the value is finite and within int.
std::optional<int> Pixel(double valor) {
    if (!std::isfinite(valor)) return std::nullopt;
    const double arredondado = std::nearbyint(valor);  // the default rounding: halves to even
    if (arredondado < std::numeric_limits<int>::min() || arredondado > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(arredondado);
}

}  // namespace

TDesenhistaCanvas::TDesenhistaCanvas(TCanvas& canvas, TViewport viewport, const TWindow& window)
    : canvas_(canvas), viewport_(viewport), window_(window) {}

void TDesenhistaCanvas::CorCaneta(TCor cor) { canvas_.CorCaneta(qRgb(cor.R, cor.G, cor.B)); }

void TDesenhistaCanvas::DesenhaPonto(double x, double y) {
    const TPontoViewport centro = TransformaViewport(viewport_, window_, x, y);
    const auto x1 = Pixel(centro.X - 2), y1 = Pixel(centro.Y - 2);
    const auto x2 = Pixel(centro.X + 2), y2 = Pixel(centro.Y + 2);
    if (x1 && y1 && x2 && y2) canvas_.Marcador(*x1, *y1, *x2, *y2);
}

void TDesenhistaCanvas::DesenhaReta(double x1, double y1, double x2, double y2) {
    const TPontoViewport a = TransformaViewport(viewport_, window_, x1, y1);
    const TPontoViewport b = TransformaViewport(viewport_, window_, x2, y2);
    const auto xa = Pixel(a.X), ya = Pixel(a.Y), xb = Pixel(b.X), yb = Pixel(b.Y);
    if (xa && ya && xb && yb) canvas_.Segmento(*xa, *ya, *xb, *yb);
}
