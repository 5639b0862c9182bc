#pragma once
#include <QString>

#include "viewing/uCena.h"
#include "viewing/uViewport.h"

// The scales a PNG may be exported at: 1 is the ViewPort's own pixels.
inline constexpr int EscalaMinimaImagem = 1;
inline constexpr int EscalaMaximaImagem = 8;

// The picture of the scene, as the ViewPort shows it, by the file's suffix: .png
// holds exactly the ViewPort's pixels, or at a scale above 1 that many pixels for
// each, drawn as a dense screen shows the view (the mapping, the frame and the
// markers scaled, lines one pixel wide); .svg the same frame, segments and markers
// as vector strokes in viewport coordinates, in the same colours over the same
// white, the same at every scale. Written whole or not at all (GravaArquivo); an unknown suffix, a
// scale outside EscalaMinimaImagem..EscalaMaximaImagem or a failed write throws
// TErroArquivo and any earlier file is left intact. The scene itself is not changed
// (its visible list is rebuilt, as by every redraw).
void ExportaImagem(const QString& caminho, TCena& cena, const TViewport& viewport, int escala = 1);
