#pragma once
#include "model/uObjetoPontos.h"

// A closed polygon: vertex i is joined to vertex i + 1 and the last back to the first.
class TPoligono : public TObjetoPontos {
public:
    explicit TPoligono(std::string Nome);
    // Replaces vertex i (1-based) by a point with the polygon's name.
    void DefinirPonto(int i, double X, double Y, double Z) { SubstituirPonto(i, X, Y, Z); }
    // Moves every vertex by replacing it, so the vertices carry the polygon's current name.
    void Transladar(double dx, double dy, double dz) override;
};
