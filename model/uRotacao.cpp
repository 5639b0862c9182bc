#include "model/uRotacao.h"

#include <cmath>
#include <numbers>

void RotacionaCoordenadas(double& X, double& Y, double& Z, int eixo, int angulo) {
    const double theta = static_cast<double>(angulo) * std::numbers::pi / 180.0;
    const double c = std::cos(theta), s = std::sin(theta);
    const double x = X, y = Y, z = Z;
    switch (eixo) {
    case 0:
        Y = y * c - z * s;
        Z = y * s + z * c;
        break;
    case 1:
        X = x * c + z * s;
        Z = -x * s + z * c;
        break;
    default:
        X = x * c - y * s;
        Y = x * s + y * c;
        break;
    }
}
