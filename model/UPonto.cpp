/*
 * Moves a point by changing its three coordinates in place, with a turn or scaling about its own
 * centre returning early.
 */
#include "model/UPonto.h"

#include "model/uClasse.h"
#include "model/uRotacao.h"

TPonto::TPonto(std::string Nome, double X, double Y, double Z)
    : TObjeto(std::move(Nome), TipoDaClasse(TClasse::Ponto)), X(X), Y(Y), Z(Z) {}

void TPonto::Rotacionar(int modo, int eixo, int angulo) {
    if (ModoDe(modo) == TModoRotacao::Centro) return;  // a point is its own centre
    RotacionaCoordenadas(X, Y, Z, EixoDe(eixo), angulo);
}

void TPonto::Transladar(double dx, double dy, double dz) {
    X += dx;
    Y += dy;
    Z += dz;
}

void TPonto::Escalonar(bool emRelacaoOrigem, double sx, double sy, double sz) {
    if (!emRelacaoOrigem) return;
    // Each factor acts on its own axis: (2, 3, 4) by 2, 1, 0.5 gives (4, 3, 2).
    X *= sx;
    Y *= sy;
    Z *= sz;
}
