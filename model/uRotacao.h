#pragma once

// Turns (X, Y, Z) about a coordinate axis through the origin by a whole number of
// degrees; every new value is computed from the old ones. eixo: 0 X, 1 Y, other Z.
void RotacionaCoordenadas(double& X, double& Y, double& Z, int eixo, int angulo);
