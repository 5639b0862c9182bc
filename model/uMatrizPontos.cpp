#include "model/uMatrizPontos.h"

#include "model/uRotacao.h"

namespace {

template <class Mudanca>
void ParaCadaLinha(TMatriz& pontos, Mudanca mudanca) {
    for (int i = 1; i <= pontos.Linhas(); ++i) {
        double x = pontos.ObterElemento(i, 1);
        double y = pontos.ObterElemento(i, 2);
        double z = pontos.ObterElemento(i, 3);
        mudanca(x, y, z);
        pontos.DefinirElemento(i, 1, x);
        pontos.DefinirElemento(i, 2, y);
        pontos.DefinirElemento(i, 3, z);
    }
}

}  // namespace

std::optional<TPonto> MediaDasLinhas(const TMatriz& pontos) {
    if (pontos.Linhas() == 0) return std::nullopt;
    double x = 0.0, y = 0.0, z = 0.0;
    for (int i = 1; i <= pontos.Linhas(); ++i) {
        x += pontos.ObterElemento(i, 1);
        y += pontos.ObterElemento(i, 2);
        z += pontos.ObterElemento(i, 3);
    }
    const double n = pontos.Linhas();
    return TPonto("", x / n, y / n, z / n);
}

void TransladaLinhas(TMatriz& pontos, double dx, double dy, double dz) {
    ParaCadaLinha(pontos, [&](double& x, double& y, double& z) {
        x += dx;
        y += dy;
        z += dz;
    });
}

void EscalonaLinhas(TMatriz& pontos, double sx, double sy, double sz) {
    ParaCadaLinha(pontos, [&](double& x, double& y, double& z) {
        x *= sx;
        y *= sy;
        z *= sz;
    });
}

void RotacionaLinhas(TMatriz& pontos, TEixo eixo, int angulo) {
    ParaCadaLinha(pontos, [&](double& x, double& y, double& z) { RotacionaCoordenadas(x, y, z, eixo, angulo); });
}
