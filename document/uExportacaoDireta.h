#pragma once
#include <QString>

// The picture of a file written with no window: a scene as it was saved, or a model
// imported into the start-up scene, drawn as the ViewPort would show it after the
// program opened the file, to saida (PNG or SVG by its suffix; a PNG at the scale
// given); a model is fitted into the window unless ajustar is false. False, with the
// reason shown through MostraMensagem, when the file cannot be read or the picture
// written, or when saida is the file itself (through any link), which is left as it is.
bool ExportaImagemDoArquivo(const QString& arquivo, const QString& saida, int escala = 1, bool ajustar = true);
