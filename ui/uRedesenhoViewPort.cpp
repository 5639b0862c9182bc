/*
 * Renders the pictures the widget keeps and then schedules its repaint; the sharp one is skipped
 * when ImagemNitida returns null.
 */
#include "ui/uRedesenhoViewPort.h"

#include "raster/uRedesenho.h"
#include "ui/uViewPort.h"

void RedesenhaViewPort(TCena& cena, const TViewport& viewport, ViewPort& viewPort) {
    Redesenha(cena, viewport, viewPort.Imagem());
    if (QImage* nitida = viewPort.ImagemNitida()) Redesenha(cena, viewport, *nitida, nitida->devicePixelRatio());
    viewPort.update();
}
