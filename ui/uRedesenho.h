#pragma once
#include <QImage>

#include "viewing/uCena.h"
#include "viewing/uViewport.h"

// The redraw of the picture: the whole image cleared to white and the viewport's
// frame drawn again (a line clipped at the right or bottom ends on the frame and a
// point's marker may overhang it, and neither may outlive its object), then the
// visible list rebuilt from the scene and drawn over it.
void Redesenha(TCena& cena, const TViewport& viewport, QImage& imagem);
