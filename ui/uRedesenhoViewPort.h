#pragma once
#include "viewing/uCena.h"
#include "viewing/uViewport.h"

class ViewPort;

// The redraw of the widget: its picture, pixel for pixel as at scale 1, and on a
// screen of more than one device pixel per pixel also a sharp one at the screen's
// resolution, which is what it then shows.
void RedesenhaViewPort(TCena& cena, const TViewport& viewport, ViewPort& viewPort);
