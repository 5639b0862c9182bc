/*
 * Repaints the image in layers, each over the one before: white background, blue frame, then the
 * visible objects. The scale is applied to the viewport and the marker radius beforehand, so the
 * drawing code maps straight to device pixels.
 */
#include "raster/uRedesenho.h"

#include <cmath>

#include "raster/uCanvas.h"
#include "raster/uDesenhistaCanvas.h"
#include "viewing/uDesenho.h"

namespace {

// Rounds to the nearest pixel, halves away from zero: 3 at scale 1.5 gives 5.
int Escala(int valor, double escala) { return static_cast<int>(std::lround(valor * escala)); }

}  // namespace

void Redesenha(TCena& cena, const TViewport& viewport, QImage& imagem, double escala) {
    const TViewport escalado{Escala(viewport.XvMin, escala), Escala(viewport.XvMax, escala),
                             Escala(viewport.YvMin, escala), Escala(viewport.YvMax, escala)};
    TCanvas canvas(imagem);
    canvas.CorPincel(qRgb(255, 255, 255));
    canvas.PreencheRetangulo(0, 0, imagem.width(), imagem.height());
    canvas.CorCaneta(qRgb(0, 0, 255));
    canvas.Retangulo(escalado.XvMin, escalado.YvMin, escalado.XvMax, escalado.YvMax);

    cena.MontaVisiveis();
    TDesenhistaCanvas desenhista(canvas, escalado, cena.Window(), Escala(RaioMarcador, escala));
    DesenhaVisiveis(cena, desenhista);
}
