/*
 * Treats the first three columns of each row as X, Y and Z and leaves further columns as they are.
 * One template walks the rows and hands each to a callable, which sums values for the mean or
 * takes references and changes them in place. On a writable matrix the walk asks for the writable
 * pointer, so a change also renews the matrix's mark.
 */
#include "model/uMatrizPontos.h"

#include "model/uRotacao.h"

namespace {

// Calls ponto(x, y, z) with each row's first three elements, walking the rows by
// pointer.
template <class Matriz, class Ponto>
void ParaCadaLinha(Matriz& pontos, Ponto ponto) {
    // Tested first, so a matrix without rows is left alone, mark included, instead of failing the
    // column check below.
    if (pontos.Linhas() == 0) return;
    if (pontos.Colunas() < 3) pontos.ObterElemento(1, 3);  // says which element is missing
    const auto passo = static_cast<std::size_t>(pontos.Colunas());
    auto* linha = pontos.Elementos();
    for (int i = 0; i < pontos.Linhas(); ++i, linha += passo) ponto(linha[0], linha[1], linha[2]);
}

}  // namespace

std::optional<TPonto> MediaDasLinhas(const TMatriz& pontos) {
    if (pontos.Linhas() == 0) return std::nullopt;
    double x = 0.0, y = 0.0, z = 0.0;
    ParaCadaLinha(pontos, [&](double px, double py, double pz) {
        x += px;
        y += py;
        z += pz;
    });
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
