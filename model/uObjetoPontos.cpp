/*
 * Holds the points in one vector and transforms them one at a time in place. Rotations and
 * scalings are written about the origin as callables, and TransformaEmTorno receives them with a
 * flag for the centre. Adding or replacing a point gives it the object's name as it is at that
 * moment.
 */
#include "model/uObjetoPontos.h"

#include <stdexcept>
#include <string>

#include "model/uCentro.h"
#include "model/uRotacao.h"

// Growing the vector may move its points, so a reference taken from ObterPonto must not be used
// after this.
void TObjetoPontos::AdicionarPonto(int X, int Y, int Z) { pontos_.emplace_back(Nome, X, Y, Z); }

void TObjetoPontos::PontoForaDoObjeto(int i) const {
    throw std::out_of_range(Tipo + " " + Nome + ": ponto " + std::to_string(i) + " de " + std::to_string(NumPontos()));
}

void TObjetoPontos::SubstituirPonto(int i, double X, double Y, double Z) {
    pontos_[Indice(i)] = TPonto(Nome, X, Y, Z);
}

std::optional<TPonto> TObjetoPontos::Centro() const {
    // Without this, an empty list would divide 0 by 0 and give a centre of NaNs.
    if (pontos_.empty()) return std::nullopt;
    double x = 0.0, y = 0.0, z = 0.0;
    for (const TPonto& p : pontos_) {
        x += p.X;
        y += p.Y;
        z += p.Z;
    }
    const double n = static_cast<double>(pontos_.size());
    return TPonto("", x / n, y / n, z / n);
}

void TObjetoPontos::Rotacionar(int modo, int eixo, int angulo) {
    auto gira = [&] {
        const TRotacao rotacao(EixoDe(eixo), angulo);
        for (TPonto& p : pontos_) rotacao.Aplica(p.X, p.Y, p.Z);
    };
    TransformaEmTorno(*this, ModoDe(modo) == TModoRotacao::Centro, gira);
}

void TObjetoPontos::Transladar(double dx, double dy, double dz) {
    for (TPonto& p : pontos_) p.Transladar(dx, dy, dz);
}

void TObjetoPontos::Escalonar(bool emRelacaoOrigem, double sx, double sy, double sz) {
    auto escala = [&] {
        // The true keeps each point's scaling about the origin, whichever centre the caller asked
        // for.
        for (TPonto& p : pontos_) p.Escalonar(true, sx, sy, sz);
    };
    TransformaEmTorno(*this, !emRelacaoOrigem, escala);
}
