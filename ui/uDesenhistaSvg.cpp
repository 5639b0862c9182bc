/*
 * Draws a scene through a QPainter from the same pixel positions as the canvas drawing, moved to
 * pixel centres. CorCaneta only stores the colour; each drawing method sets the pen it needs, so
 * none depends on what was drawn before.
 */
#include "ui/uDesenhistaSvg.h"

#include "ui/uPixels.h"

namespace {
// The centre of a pixel.
QPointF Centro(int x, int y) { return {x + 0.5, y + 0.5}; }
}  // namespace

TDesenhistaSvg::TDesenhistaSvg(QPainter& pintor, TViewport viewport, const TWindow& window)
    : pintor_(pintor), viewport_(viewport), window_(window), cor_(Qt::black) {}

void TDesenhistaSvg::CorCaneta(TCor cor) { cor_ = QColor(cor.R, cor.G, cor.B); }

void TDesenhistaSvg::DesenhaPonto(double x, double y) {
    const auto caixa = PixelsDoMarcador(viewport_, window_, x, y);
    if (!caixa) return;
    pintor_.setPen(QPen(cor_, 1));
    pintor_.setBrush(Qt::white);
    const QPointF a = Centro(caixa->X1, caixa->Y1), b = Centro(caixa->X2, caixa->Y2);
    // normalized() keeps width and height positive whichever corner comes first.
    pintor_.drawEllipse(QRectF(a, b).normalized());
}

void TDesenhistaSvg::DesenhaReta(double x1, double y1, double x2, double y2) {
    const auto reta = PixelsDaReta(viewport_, window_, x1, y1, x2, y2);
    if (!reta) return;
    if (reta->X1 == reta->X2 && reta->Y1 == reta->Y2) {
        // A stroke of no length shows nothing in most viewers: the pixel itself.
        pintor_.fillRect(QRectF(reta->X1, reta->Y1, 1, 1), cor_);
        return;
    }
    // The square cap adds half a pixel at each end: from pixel 2 to 5 the centres are 2.5 and 5.5,
    // and the stroke covers 2 to 6, both end pixels whole.
    pintor_.setPen(QPen(cor_, 1, Qt::SolidLine, Qt::SquareCap));
    pintor_.drawLine(Centro(reta->X1, reta->Y1), Centro(reta->X2, reta->Y2));
}

void TDesenhistaSvg::Moldura(TCor cor) {
    pintor_.setPen(QPen(QColor(cor.R, cor.G, cor.B), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    pintor_.setBrush(Qt::NoBrush);
    // For a viewport from 0 to 300 the centres are 0.5 and 299.5, so the stroke stays inside its
    // edges.
    pintor_.drawRect(QRectF(Centro(viewport_.XvMin, viewport_.YvMin), Centro(viewport_.XvMax - 1, viewport_.YvMax - 1)));
}
