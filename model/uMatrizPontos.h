#pragma once
#include <optional>

#include "model/UPonto.h"
#include "model/uMatriz.h"
#include "model/uRotacao.h"

// A matrix whose rows are points: columns 1, 2 and 3 hold X, Y and Z (a wireframe's
// vertices, a surface's control points). Each row is changed in place, both old
// coordinates read before either new one is stored.

// The mean of the rows, summed in row order; none for a matrix without rows.
std::optional<TPonto> MediaDasLinhas(const TMatriz& pontos);

void TransladaLinhas(TMatriz& pontos, double dx, double dy, double dz);
void EscalonaLinhas(TMatriz& pontos, double sx, double sy, double sz);
// About a coordinate axis through the origin.
void RotacionaLinhas(TMatriz& pontos, TEixo eixo, int angulo);
