/*
 * Rebuilds and draws the scene's visible list over a freshly painted background, so the picture
 * depends on the scene's current state and not on what the image held before.
 */
#include "ui/uRedesenho.h"

#include "ui/uCanvas.h"
#include "ui/uDesenhistaCanvas.h"
#include "viewing/uDesenho.h"

void Redesenha(TCena& cena, const TViewport& viewport, QImage& imagem) {
    TCanvas canvas(imagem);
    canvas.CorPincel(qRgb(255, 255, 255));
    canvas.PreencheRetangulo(0, 0, imagem.width(), imagem.height());
    canvas.CorCaneta(qRgb(0, 0, 255));
    canvas.Retangulo(viewport.XvMin, viewport.YvMin, viewport.XvMax, viewport.YvMax);

    cena.MontaVisiveis();
    TDesenhistaCanvas desenhista(canvas, viewport, cena.Window());
    DesenhaVisiveis(cena, desenhista);
}
