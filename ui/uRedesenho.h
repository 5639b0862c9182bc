#pragma once
#include <QImage>

#include "viewing/uCena.h"
#include "viewing/uViewport.h"

class ViewPort;

// How far a point's marker reaches from its centre each way, in pixels.
inline constexpr int RaioMarcador = 2;

// The redraw of the picture: the whole image cleared to white and the viewport's
// frame drawn again (a line clipped at the right or bottom ends on the frame and a
// point's marker may overhang it, and neither may outlive its object), then the
// visible list rebuilt from the scene and drawn over it. At a scale above 1 the
// image holds that many device pixels per pixel of the viewport: the mapping, the
// frame and the markers are scaled, lines stay one pixel wide.
void Redesenha(TCena& cena, const TViewport& viewport, QImage& imagem, double escala = 1);

// The redraw of the widget: its picture, pixel for pixel as at scale 1, and on a
// screen of more than one device pixel per pixel also a sharp one at the screen's
// resolution, which is what it then shows.
void RedesenhaViewPort(TCena& cena, const TViewport& viewport, ViewPort& viewPort);
