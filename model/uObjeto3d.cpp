#include "model/uObjeto3d.h"

#include <algorithm>

#include "model/uCentro.h"
#include "model/uRotacao.h"

TObjeto3d::TObjeto3d(std::string Nome, int n)
    : TObjeto(std::move(Nome), ""), MatrizVertices(n, 3), MatrizLigacoes(n, MaxLigacoes + 1) {}

void TObjeto3d::CarregarVertices(const TTabelaVertices& tabela) {
    const int n = std::min(QuantidadeVertices(), static_cast<int>(tabela.size()));
    for (int b = 1; b <= n; ++b) {
        const TVertice& v = tabela[static_cast<std::size_t>(b - 1)];
        MatrizVertices.DefinirElemento(b, 1, v.X);
        MatrizVertices.DefinirElemento(b, 2, v.Y);
        MatrizVertices.DefinirElemento(b, 3, v.Z);
        const double ligacoes[MaxLigacoes] = {v.N1, v.N2, v.N3, v.N4, v.N5, v.N6};
        for (int j = 1; j <= MaxLigacoes; ++j) MatrizLigacoes.DefinirElemento(b, j, ligacoes[j - 1]);
    }
}

TPonto TObjeto3d::ObterVertice(int i) const {
    return TPonto("", MatrizVertices.ObterElemento(i, 1), MatrizVertices.ObterElemento(i, 2),
                  MatrizVertices.ObterElemento(i, 3));
}

TMatriz TObjeto3d::ObterLigacoes(int i) const {
    int k = 0;
    while (k < MaxLigacoes && MatrizLigacoes.ObterElemento(i, k + 1) != 0.0) ++k;
    TMatriz ligacoes(1, k);
    for (int j = 1; j <= k; ++j) ligacoes.DefinirElemento(1, j, MatrizLigacoes.ObterElemento(i, j));
    return ligacoes;
}

template <class Mudanca>
void TObjeto3d::ParaCadaVertice(Mudanca mudanca) {
    for (int i = 1; i <= QuantidadeVertices(); ++i) {
        double x = MatrizVertices.ObterElemento(i, 1);
        double y = MatrizVertices.ObterElemento(i, 2);
        double z = MatrizVertices.ObterElemento(i, 3);
        mudanca(x, y, z);
        MatrizVertices.DefinirElemento(i, 1, x);
        MatrizVertices.DefinirElemento(i, 2, y);
        MatrizVertices.DefinirElemento(i, 3, z);
    }
}

void TObjeto3d::Girar(int eixo, int angulo) {
    ParaCadaVertice([&](double& x, double& y, double& z) { RotacionaCoordenadas(x, y, z, eixo, angulo); });
}

void TObjeto3d::RotacionarX(int angulo) { Girar(0, angulo); }
void TObjeto3d::RotacionarY(int angulo) { Girar(1, angulo); }
void TObjeto3d::RotacionarZ(int angulo) { Girar(2, angulo); }

void TObjeto3d::EscalonarOrigem(double sx, double sy, double sz) {
    ParaCadaVertice([&](double& x, double& y, double& z) {
        x *= sx;
        y *= sy;
        z *= sz;
    });
}

void TObjeto3d::Transladar(double dx, double dy, double dz) {
    ParaCadaVertice([&](double& x, double& y, double& z) {
        x += dx;
        y += dy;
        z += dz;
    });
}

std::optional<TPonto> TObjeto3d::Centro() const {
    if (QuantidadeVertices() == 0) return std::nullopt;
    double x = 0.0, y = 0.0, z = 0.0;
    for (int i = 1; i <= QuantidadeVertices(); ++i) {
        x += MatrizVertices.ObterElemento(i, 1);
        y += MatrizVertices.ObterElemento(i, 2);
        z += MatrizVertices.ObterElemento(i, 3);
    }
    const double n = QuantidadeVertices();
    return TPonto("", x / n, y / n, z / n);
}

void TObjeto3d::Rotacionar(int modo, int eixo, int angulo) {
    auto gira = [&] { Girar(eixo, angulo); };
    TransformaEmTorno(*this, modo == ModoCentro, gira);
}

void TObjeto3d::Escalonar(bool emRelacaoOrigem, double sx, double sy, double sz) {
    auto escala = [&] { EscalonarOrigem(sx, sy, sz); };
    TransformaEmTorno(*this, !emRelacaoOrigem, escala);
}
