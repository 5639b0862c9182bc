#include "raster/uDesenhistaSvg.h"

#include <QPolygonF>
#include <algorithm>

#include "raster/uRedesenho.h"

namespace {

// The centre of a pixel.
QPointF Centro(int x, int y) { return {x + 0.5, y + 0.5}; }

}  // namespace

TDesenhistaSvg::TDesenhistaSvg(QPainter& pintor, TViewport viewport, const TWindow& window)
    : pintor_(pintor), viewport_(viewport), mapeamento_(viewport, window), cor_(Qt::black) {}

void TDesenhistaSvg::CorCaneta(TCor cor) { cor_ = QColor(cor.R, cor.G, cor.B); }

void TDesenhistaSvg::DesenhaPonto(double x, double y) {
    const TPontoViewport centro = mapeamento_.Mapeia(x, y);
    const auto x1 = Pixel(centro.X - RaioMarcador), y1 = Pixel(centro.Y - RaioMarcador);
    const auto x2 = Pixel(centro.X + RaioMarcador), y2 = Pixel(centro.Y + RaioMarcador);
    if (!(x1 && y1 && x2 && y2)) return;
    pintor_.setPen(QPen(cor_, 1));
    pintor_.setBrush(Qt::white);
    pintor_.drawEllipse(QRectF(Centro(*x1, *y1), Centro(*x2, *y2)).normalized());
}

void TDesenhistaSvg::DesenhaReta(double x1, double y1, double x2, double y2) {
    const TPontoViewport a = mapeamento_.Mapeia(x1, y1);
    const TPontoViewport b = mapeamento_.Mapeia(x2, y2);
    const auto xa = Pixel(a.X), ya = Pixel(a.Y), xb = Pixel(b.X), yb = Pixel(b.Y);
    if (!(xa && ya && xb && yb)) return;
    if (*xa == *xb && *ya == *yb) {
        // A stroke of no length shows nothing in most viewers: the pixel itself.
        pintor_.fillRect(QRectF(*xa, *ya, 1, 1), cor_);
        return;
    }
    pintor_.setPen(QPen(cor_, 1, Qt::SolidLine, Qt::SquareCap));
    pintor_.drawLine(Centro(*xa, *ya), Centro(*xb, *yb));
}

void TDesenhistaSvg::Moldura(TCor cor) {
    pintor_.setPen(QPen(QColor(cor.R, cor.G, cor.B), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    pintor_.setBrush(Qt::NoBrush);
    pintor_.drawRect(QRectF(Centro(viewport_.XvMin, viewport_.YvMin), Centro(viewport_.XvMax - 1, viewport_.YvMax - 1)));
}

void TDesenhistaSvg::PreenchePoligono(std::span<const TXYZ> vertices, TCor cor) {
    if (viewport_.XvMax - viewport_.XvMin < 3 || viewport_.YvMax - viewport_.YvMin < 3) return;  // no inside
    QPolygonF poligono;
    for (const TXYZ& v : vertices) {
        const TPontoViewport p = mapeamento_.Mapeia(v.X, v.Y);
        const auto x = Pixel(p.X), y = Pixel(p.Y);
        if (!x || !y) return;
        // The polygon lies within the window: inside the frame it is only nudged off it.
        poligono << Centro(std::clamp(*x, viewport_.XvMin + 1, viewport_.XvMax - 2),
                           std::clamp(*y, viewport_.YvMin + 1, viewport_.YvMax - 2));
    }
    if (poligono.size() < 3) return;
    pintor_.setPen(Qt::NoPen);
    pintor_.setBrush(QColor(cor.R, cor.G, cor.B));
    pintor_.drawPolygon(poligono, Qt::OddEvenFill);
}
