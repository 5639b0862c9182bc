#pragma once
#include <QImage>

#include "viewing/uCena.h"
#include "viewing/uViewport.h"

// How far a point's marker reaches from its centre each way, in pixels.
inline constexpr int RaioMarcador = 2;

// The redraw of the picture: the whole image cleared to white and the viewport's
// frame drawn again (a line clipped at the right or bottom ends on the frame and a
// point's marker may overhang it, and neither may outlive its object), then the
// visible list rebuilt from the scene and drawn over it. At a scale above 1 the
// image holds that many device pixels per pixel of the viewport: the mapping, the
// frame and the markers are scaled, lines stay one pixel wide.
void Redesenha(TCena& cena, const TViewport& viewport, QImage& imagem, double escala = 1);
