/*
 * Turns whole degrees into the cosine and sine that a rotation keeps for its points.
 */
#include "model/uRotacao.h"

#include <cmath>
#include <numbers>

TRotacao::TRotacao(TEixo eixo, int angulo) : eixo_(eixo) {
    const double theta = static_cast<double>(angulo) * std::numbers::pi / 180.0;
    // At 90 degrees this is about 6e-17, not exactly 0.
    c_ = std::cos(theta);
    s_ = std::sin(theta);
}

void RotacionaCoordenadas(double& X, double& Y, double& Z, TEixo eixo, int angulo) {
    TRotacao(eixo, angulo).Aplica(X, Y, Z);
}
