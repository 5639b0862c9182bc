#pragma once
#include "model/uXYZ.h"
#include "viewing/uWindow.h"

// The numbers of one Liang–Barsky cut, border by border (left, right, bottom, top),
// as the inspection window shows them. The segment is a + t·(b − a), 0 ≤ t ≤ 1, and
// border k keeps the part where P[k]·t ≤ Q[k]: where P[k] < 0 the segment enters
// across it at T[k], where P[k] > 0 it leaves there.
struct TPassosLiangBarsky {
    static constexpr int NumBordas = 4;
    double P[NumBordas]{}, Q[NumBordas]{};
    double T[NumBordas]{};  // Q/P; NaN where P is 0 (the segment runs along the border)
    double TEntrada = 0, TSaida = 1;  // where the visible part begins and ends
};

// The textbook Liang–Barsky cut, on X and Y (Z is interpolated along): leaves in a
// and b the visible part, each end that was cut lying exactly on its border, and
// returns true; false when nothing of the segment lies inside the window, borders
// included, or an end is not finite. passos, when given, receives the numbers.
bool RecortaLiangBarsky(TXYZ& a, TXYZ& b, const TRetanguloWindow& w, TPassosLiangBarsky* passos = nullptr);
