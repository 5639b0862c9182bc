/*
 * Collects the pixel segments of a scene by drawing it into a recorder, then times how long plain
 * line drawing takes to write them into an image.
 */
#include "uPisoRaster.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

namespace {

// The textbook all-octant Bresenham, one pixel at a time.
void Bresenham(uchar* bits, qsizetype porLinha, const TSegmentoPixels& s) {
    int x = s.X1, y = s.Y1;
    const int dx = std::abs(s.X2 - x), passoX = x < s.X2 ? 1 : -1;
    const int dy = -std::abs(s.Y2 - y), passoY = y < s.Y2 ? 1 : -1;
    int erro = dx + dy;
    for (;;) {
        // porLinha counts bytes, so the row is found before the cast to pixels. Nothing is clipped
        // here: the segments must lie inside the image.
        reinterpret_cast<QRgb*>(bits + y * porLinha)[x] = s.Cor;
        if (x == s.X2 && y == s.Y2) break;
        // Both tests use the error from before either step, so one pass may move diagonally: (0,0)
        // to (2,1) writes (0,0), (1,1), (2,1).
        const int dobro = 2 * erro;
        if (dobro >= dy) {
            erro += dy;
            x += passoX;
        }
        if (dobro <= dx) {
            erro += dx;
            y += passoY;
        }
    }
}

}  // namespace

std::vector<TSegmentoPixels> SegmentosFinais(const TCena& cena, const TViewport& viewport) {
    TGravadorDePixels gravador(viewport, cena.Window());
    DesenhaVisiveis(cena, gravador);
    // A member is not moved implicitly on return; without std::move the vector would be copied.
    return std::move(gravador.Segmentos);
}

double TempoDoPiso(QImage& imagem, const std::vector<TSegmentoPixels>& segmentos) {
    uchar* const bits = imagem.bits();  // detached before the clock starts
    const qsizetype porLinha = imagem.bytesPerLine();
    const auto inicio = std::chrono::steady_clock::now();
    for (const TSegmentoPixels& s : segmentos) Bresenham(bits, porLinha, s);
    benchmark::ClobberMemory();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
}
