#pragma once
#include <QImage>
#include <QRgb>
#include <array>
#include <cstdint>
#include <span>

#include "viewing/uViewport.h"

// Drawing on a retained picture, straight into its scan lines. Every operation is
// clipped to the image: no coordinate, however large, writes outside it, and the
// work done is bounded by the image's size, not by the coordinates'.
class TCanvas {
public:
    // The image must be Format_RGB32; it must outlive the canvas and keep its size
    // and storage while the canvas draws on it.
    explicit TCanvas(QImage& imagem);

    void CorCaneta(QRgb cor) { caneta_ = cor; }
    void CorPincel(QRgb cor) { pincel_ = cor; }
    QRgb CorCaneta() const { return caneta_; }

    // The rectangle from (x1, y1) to (x2, y2), the second corner exclusive:
    // outlined with the pen, filled with the brush.
    void Retangulo(int x1, int y1, int x2, int y2);
    // The same rectangle filled with the brush.
    void PreencheRetangulo(int x1, int y1, int x2, int y2);
    // A point's marker in the box (x1, y1)–(x2, y2), both corners included: a
    // rounded box whose four corners are left untouched, the rest of its border in
    // the pen, its inside in the brush.
    void Marcador(int x1, int y1, int x2, int y2);
    // The segment between two pixels, both included (Bresenham, ties rounded the
    // same way whichever end comes first).
    void Segmento(int x1, int y1, int x2, int y2);
    // Each segment as Segmento draws it. A dense model's edges are mostly one or two
    // pixels: one whose ends lie in the image and at most Curto apart each way is
    // written from a table of its pixels, with no setup and no loop (a wider table
    // writes more pixels for every segment, and costs more than it saves).
    void Segmentos(std::span<const TParDePixels> segmentos);
    static constexpr int Curto = 1;
    // The closed polygon through these pixels filled with cor by the even–odd rule,
    // within the box (x1, y1)–(x2, y2), both corners included: a pixel is filled
    // when its centre lies inside, or on a left or upper edge (a scan line from the
    // left crosses the edges an odd number of times before it). Exact, in whole
    // numbers; the work is bounded by the box's rows times the polygon's edges.
    void PreenchePoligono(std::span<const TPixel> vertices, QRgb cor, int x1, int y1, int x2, int y2);

private:
    // A span of pixels, inclusive on both ends, already in 64 bits so that no
    // corner arithmetic can overflow.
    void Preenche(long long x1, long long y1, long long x2, long long y2, QRgb cor);

    // The pixels of every short segment from its first end, as offsets along the
    // scan lines (the last repeated up to Curto + 1), by its dx and dy.
    static constexpr int LadoCurto = 2 * Curto + 1;
    using TPixelsCurtos = std::array<std::array<std::int32_t, Curto + 1>, LadoCurto * LadoCurto>;

    uchar* bits_;
    long long bytesPorLinha_, largura_, altura_;
    TPixelsCurtos curtos_;
    QRgb caneta_ = qRgb(0, 0, 0);
    QRgb pincel_ = qRgb(255, 255, 255);
};
