#pragma once

// Plain world coordinates, for the work of a redraw: no name, no heap, trivially
// copied. Objects of the display file keep theirs in TPonto and TMatriz.
struct TXYZ {
    double X, Y, Z;
};
