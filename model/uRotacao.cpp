#include "model/uRotacao.h"

#include <cmath>
#include <numbers>

void RotacionaCoordenadas(double& X, double& Y, double& Z, TEixo eixo, int angulo) {
    const double theta = static_cast<double>(angulo) * std::numbers::pi / 180.0;
    const double c = std::cos(theta), s = std::sin(theta);
    const double x = X, y = Y, z = Z;
    switch (eixo) {
    case TEixo::X:
        Y = y * c - z * s;
        Z = y * s + z * c;
        break;
    case TEixo::Y:
        X = x * c + z * s;
        Z = -x * s + z * c;
        break;
    case TEixo::Z:
        X = x * c - y * s;
        Y = x * s + y * c;
        break;
    }
}
