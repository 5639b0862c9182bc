#pragma once
#include <optional>

#include "viewing/uCena.h"
#include "viewing/uViewport.h"

// The display-file slot of the object drawn nearest to a pixel of the viewport, as
// the last redraw drew it (the visible list as it stands, mapped through the window
// as it is now): the distance from the pixel to each segment between the pixels
// its ends were rounded to, or to the rim of a point's marker. Only objects within
// alcance pixels count; on a tie the one drawn later, over the other, wins. None
// when nothing is that near.
std::optional<int> SlotMaisProximo(const TCena& cena, const TViewport& viewport, double xv, double yv,
                                   double alcance, int raioMarcador);

// The display-file slot of the polygon whose inside (by the even–odd rule) holds
// the world point under the pixel, the one drawn last when several do; in
// perspective mode only polygons wholly in front count, as they are projected.
std::optional<int> PoligonoSob(const TCena& cena, const TViewport& viewport, double xv, double yv);
