/*
 * Keeps a wireframe in two matrices with one row per vertex, which CarregarVertices fills
 * together. Transformations rewrite the vertex matrix alone, so pairs worked out from the links
 * stay usable after a move. Rotacionar and Escalonar wrap the work about the origin in a callable
 * and pass it to TransformaEmTorno, with a flag saying whether the centre is wanted.
 */
#include "model/uObjeto3d.h"

#include <algorithm>

#include "model/uCentro.h"
#include "model/uClasse.h"
#include "model/uMatrizPontos.h"
#include "model/uRotacao.h"

TObjeto3d::TObjeto3d(std::string Nome, int n)
    : TObjeto(std::move(Nome), TipoDaClasse(TClasse::WireFrame)), MatrizVertices(n, 3), MatrizLigacoes(n, MaxLigacoes + 1) {}

void TObjeto3d::CarregarVertices(const TTabelaVertices& tabela) {
    // The smaller count wins: 120 vertices and a table of 100 records load rows 1 to 100, and rows
    // 101 to 120 keep what they held.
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
    // Links 2, 5, 0, 7, 0, 0 give k = 2, so the 7 after the gap is not returned; a row starting
    // with 0 gives a matrix of no columns. The bound on k is tested first, so six links stop at 6
    // without reading column 7.
    int k = 0;
    while (k < MaxLigacoes && MatrizLigacoes.ObterElemento(i, k + 1) != 0.0) ++k;
    TMatriz ligacoes(1, k);
    for (int j = 1; j <= k; ++j) ligacoes.DefinirElemento(1, j, MatrizLigacoes.ObterElemento(i, j));
    return ligacoes;
}

void TObjeto3d::RotacionarX(int angulo) { RotacionaLinhas(MatrizVertices, TEixo::X, angulo); }
void TObjeto3d::RotacionarY(int angulo) { RotacionaLinhas(MatrizVertices, TEixo::Y, angulo); }
void TObjeto3d::RotacionarZ(int angulo) { RotacionaLinhas(MatrizVertices, TEixo::Z, angulo); }

void TObjeto3d::EscalonarOrigem(double sx, double sy, double sz) { EscalonaLinhas(MatrizVertices, sx, sy, sz); }

void TObjeto3d::Transladar(double dx, double dy, double dz) { TransladaLinhas(MatrizVertices, dx, dy, dz); }

std::optional<TPonto> TObjeto3d::Centro() const { return MediaDasLinhas(MatrizVertices); }

void TObjeto3d::Rotacionar(int modo, int eixo, int angulo) {
    // Modes 0 and 1 both make the flag below false, so only mode 2 asks for the centre.
    auto gira = [&] { RotacionaLinhas(MatrizVertices, EixoDe(eixo), angulo); };
    TransformaEmTorno(*this, ModoDe(modo) == TModoRotacao::Centro, gira);
}

void TObjeto3d::Escalonar(bool emRelacaoOrigem, double sx, double sy, double sz) {
    auto escala = [&] { EscalonarOrigem(sx, sy, sz); };
    TransformaEmTorno(*this, !emRelacaoOrigem, escala);
}
