/*
 * The box grows in a local and is stored, with its mark and row count, only once the last row is
 * read.
 */
#include "model/uCaixa.h"

void TCaixaDasLinhas::Calcula(const TMatriz& pontos, int linhas, std::uint64_t marca) const {
    marca_ = 0;  // forgotten before a row can throw
    TCaixaDosPontos caixa;
    for (int i = 1; i <= linhas; ++i) {
        const double* p = pontos.Linha(i);
        caixa.Inclui(p[0], p[1], p[2]);
    }
    caixa_ = caixa;
    marca_ = marca;
    linhas_ = linhas;
}
