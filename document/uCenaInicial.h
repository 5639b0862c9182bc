#pragma once
#include "viewing/uViewport.h"

class TCena;

// The scene the program starts with, and goes back to for a new scene.

// The pixels of the ViewPort image that the picture uses: all but a margin of 10.
TViewport ViewportInicial();

// The start-up window: as wide as XvMax and as high as YvMax, centred on the origin.
TWindow WindowInicial(const TViewport& viewport);

// Empties the scene and gives it the start-up window, parallel projection and the
// two axis lines "Eixo X" and "Eixo Y".
void MontaCenaInicial(TCena& cena, const TViewport& viewport);
