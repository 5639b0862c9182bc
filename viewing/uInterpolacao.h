#pragma once
#include <cmath>

// de + t · (ate − de). When the difference overflows (ends beyond half the largest
// double) its halves are added twice: for t in [0, 1] the result lies between the
// two ends, so it stays finite.
inline double Interpola(double de, double ate, double t) {
    const double diferenca = ate - de;
    if (std::isfinite(diferenca)) return de + t * diferenca;
    const double meia = ate / 2 - de / 2;
    return de + t * meia + t * meia;
}
