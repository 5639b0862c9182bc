#pragma once
#include "viewing/uCena.h"

// The scenes the redraw benchmarks draw, seeded and reproducible.
namespace CenasDeTeste {

// The axes and seven each of Bézier curves, 10-point splines, surfaces and
// 100-vertex wireframes with six links per vertex, all within the start-up window.
void Pesada(TCena& cena);

// n mixed objects (of every 50: 12 lines, 8 five-vertex polygons, 8 points, 7 Bézier
// curves, 7 six-point splines, 7 cube wireframes with three links per vertex and a
// surface) spread at random over three times the start-up window, in front.
void Mista(TCena& cena, int n);

}  // namespace CenasDeTeste
