#pragma once
#include <span>

#include "raster/uTextoSvg.h"
#include "viewing/uViewport.h"

// Qt's own SVG renderer reads at most 32,767 commands of a path and drops the rest
// (a guard against corrupt files), so a path holds at most so many segments (two
// commands each) or runs of pixels (five each).
inline constexpr int MaxSegmentosPorPath = 16000;
inline constexpr int MaxPixelsPorPath = 6000;

// Writes the segments, each between the centres of its two pixels, into the open
// group as paths of at most MaxSegmentosPorPath segments, in their order. Each path
// starts at its first pixel's centre; every other number is a whole step from the
// point before it (a relative move to the segment's start, a line to its end), so
// that a model's text is a few bytes per segment.
void EscrevePaths(TTextoSvg& texto, std::span<const TParDePixels> segmentos);

// Writes the pixels, sorted by row and then by column with none twice, into the open
// group (to be filled) as paths of at most MaxPixelsPorPath pixels: each run of
// neighbours in a row is one closed rectangle, reached by a whole step from the
// start of the one before.
void EscrevePixels(TTextoSvg& texto, std::span<const TPixel> pixels);

// Both write their paths side by side on threads and join them in order: the same
// bytes whatever the timing.
