#pragma once
#include <QImage>
#include <vector>

#include "viewing/uDesenho.h"
#include "viewing/uViewport.h"

// The raster floor of a redraw: its final segments, in pixels, written by a plain
// Bresenham into the same image. What a redraw costs over it is the pipeline
// (sampling, trimming, projection, clipping, mapping).

struct TSegmentoPixels {
    int X1, Y1, X2, Y2;
    QRgb Cor;
};

// Keeps the pixel segments that a redraw draws, mapped and rounded as the canvas's
// painter maps and rounds them.
class TGravadorDePixels final : public TDesenhistaPixels {
public:
    TGravadorDePixels(const TViewport& viewport, const TWindow& window) : TDesenhistaPixels(viewport, window) {}
    std::vector<TSegmentoPixels> Segmentos;

    void CorCaneta(TCor cor) override { cor_ = qRgb(cor.R, cor.G, cor.B); }
    void DesenhaPonto(double, double) override {}
    void DesenhaSegmento(TPixel a, TPixel b) override { Segmentos.push_back({a.X, a.Y, b.X, b.Y, cor_}); }

private:
    QRgb cor_ = 0;
};

// The segments that drawing the scene's visible list (as the last rebuild left it)
// ends in.
std::vector<TSegmentoPixels> SegmentosFinais(const TCena& cena, const TViewport& viewport);

// Seconds to write the segments into the image, one pixel at a time.
double TempoDoPiso(QImage& imagem, const std::vector<TSegmentoPixels>& segmentos);
