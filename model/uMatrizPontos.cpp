#include "model/uMatrizPontos.h"

#include "model/uRotacao.h"

namespace {

template <class Mudanca>
void ParaCadaLinha(TMatriz& pontos, Mudanca mudanca) {
    if (pontos.Colunas() < 3) {
        if (pontos.Linhas() > 0) pontos.ObterElemento(1, 3);  // says which element is missing
        return;
    }
    for (int i = 1; i <= pontos.Linhas(); ++i) {
        double* linha = pontos.Linha(i);
        mudanca(linha[0], linha[1], linha[2]);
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
    const TRotacao rotacao(eixo, angulo);
    ParaCadaLinha(pontos, [&](double& x, double& y, double& z) { rotacao.Aplica(x, y, z); });
}
