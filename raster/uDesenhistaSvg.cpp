#include "raster/uDesenhistaSvg.h"

#include <QPolygonF>
#include <algorithm>

#include "raster/uRedesenho.h"

namespace {

// The centre of a pixel.
QPointF Centro(int x, int y) { return {x + 0.5, y + 0.5}; }

}  // namespace

TDesenhistaSvg::TDesenhistaSvg(QPainter& pintor, TViewport viewport, const TWindow& window)
    : TDesenhistaPixels(viewport, window), pintor_(pintor), viewport_(viewport), cor_(Qt::black) {}

void TDesenhistaSvg::CorCaneta(TCor cor) {
    const QColor nova(cor.R, cor.G, cor.B);
    if (nova == cor_) return;
    Conclui();
    cor_ = nova;
}

void TDesenhistaSvg::Conclui() {
    if (!tracos_.isEmpty()) {
        pintor_.setPen(QPen(cor_, 1, Qt::SolidLine, Qt::SquareCap));
        pintor_.setBrush(Qt::NoBrush);
        pintor_.drawPath(tracos_);
        tracos_.clear();
    }
    if (!pixels_.empty()) {
        pintor_.setPen(Qt::NoPen);
        pintor_.setBrush(cor_);
        pintor_.drawRects(pixels_.data(), static_cast<int>(pixels_.size()));
        pixels_.clear();
    }
}

void TDesenhistaSvg::DesenhaPonto(double x, double y) {
    const TPontoViewport centro = Mapeamento().Mapeia(x, y);
    const auto x1 = Pixel(centro.X - RaioMarcador), y1 = Pixel(centro.Y - RaioMarcador);
    const auto x2 = Pixel(centro.X + RaioMarcador), y2 = Pixel(centro.Y + RaioMarcador);
    if (!(x1 && y1 && x2 && y2)) return;
    Conclui();  // its white inside covers what came before it
    pintor_.setPen(QPen(cor_, 1));
    pintor_.setBrush(Qt::white);
    pintor_.drawEllipse(QRectF(Centro(*x1, *y1), Centro(*x2, *y2)).normalized());
}

void TDesenhistaSvg::DesenhaSegmento(TPixel a, TPixel b) {
    if (a.X == b.X && a.Y == b.Y) {
        // A stroke of no length shows nothing in most viewers: the pixel itself.
        pixels_.emplace_back(a.X, a.Y, 1, 1);
        return;
    }
    tracos_.moveTo(Centro(a.X, a.Y));
    tracos_.lineTo(Centro(b.X, b.Y));
}

void TDesenhistaSvg::Moldura(TCor cor) {
    Conclui();
    pintor_.setPen(QPen(QColor(cor.R, cor.G, cor.B), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    pintor_.setBrush(Qt::NoBrush);
    pintor_.drawRect(QRectF(Centro(viewport_.XvMin, viewport_.YvMin), Centro(viewport_.XvMax - 1, viewport_.YvMax - 1)));
}

void TDesenhistaSvg::PreenchePoligono(std::span<const TXYZ> vertices, TCor cor) {
    if (viewport_.XvMax - viewport_.XvMin < 3 || viewport_.YvMax - viewport_.YvMin < 3) return;  // no inside
    QPolygonF poligono;
    for (const TXYZ& v : vertices) {
        const std::optional<TPixel> p = PixelDe(v.X, v.Y);
        if (!p) return;
        // The polygon lies within the window: inside the frame it is only nudged off it.
        poligono << Centro(std::clamp(p->X, viewport_.XvMin + 1, viewport_.XvMax - 2),
                           std::clamp(p->Y, viewport_.YvMin + 1, viewport_.YvMax - 2));
    }
    if (poligono.size() < 3) return;
    pintor_.setPen(Qt::NoPen);
    pintor_.setBrush(QColor(cor.R, cor.G, cor.B));
    pintor_.drawPolygon(poligono, Qt::OddEvenFill);
}
