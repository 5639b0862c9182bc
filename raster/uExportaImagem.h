#pragma once
#include <QString>

#include "viewing/uCena.h"
#include "viewing/uViewport.h"

// The picture of the scene, as the ViewPort shows it, by the file's suffix: .png
// holds exactly the ViewPort's pixels; .svg the same frame, segments and markers
// as vector strokes in viewport coordinates, in the same colours over the same
// white. Writes through a QSaveFile; an unknown suffix or a failed write throws
// TErroArquivo and any earlier file is left intact. The scene itself is not changed
// (its visible list is rebuilt, as by every redraw).
void ExportaImagem(const QString& caminho, TCena& cena, const TViewport& viewport);
