#pragma once
#include <span>

#include "raster/uTextoSvg.h"
#include "viewing/uViewport.h"

// Qt's own SVG renderer reads at most 32,767 commands of a path and drops the rest
// (a guard against corrupt files), so segments go in paths of at most this many.
inline constexpr int MaxSegmentosPorPath = 16000;

// Writes the segments, each between the centres of its two pixels, into the open
// group as paths of at most MaxSegmentosPorPath segments, in their order. Each path
// starts at its first pixel's centre; every other number is a whole step from the
// point before it (a relative move to the segment's start, a line to its end), so
// that a model's text is a few bytes per segment. The paths are written side by side on threads
// and joined in order: the same bytes whatever the timing.
void EscrevePaths(TTextoSvg& texto, std::span<const TParDePixels> segmentos);
