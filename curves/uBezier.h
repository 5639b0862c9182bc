#pragma once
#include "model/uObjetoPontos.h"
#include "model/uXYZ.h"

// A cubic Bézier curve over its first four control points.
class TBezier : public TObjetoPontos {
public:
    explicit TBezier(std::string Nome);
    // The point of the curve at t (t outside [0, 1] extrapolates the cubic);
    // throws std::logic_error when the curve has fewer than four control points.
    TPonto Avaliar(double t) const;
    // The same point as plain coordinates.
    TXYZ AvaliarCoordenadas(double t) const;
};
