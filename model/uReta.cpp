/*
 * Transforms a segment by applying the same change to both end points. Rotation and scaling are
 * written about the origin, and TransformaEmTorno gets them with a flag for the centre.
 */
#include "model/uReta.h"

#include "model/uCentro.h"
#include "model/uClasse.h"
#include "model/uRotacao.h"

// Inside the parentheses the names mean the parameters, which are moved into the members of the
// same name.
TReta::TReta(std::string Nome, TPonto PontoInicial, TPonto PontoFinal)
    : TObjeto(std::move(Nome), TipoDaClasse(TClasse::Reta)), PontoInicial(std::move(PontoInicial)),
      PontoFinal(std::move(PontoFinal)) {}

// Always holds a value: ends (0, 0, 0) and (4, 2, 0) give (2, 1, 0).
std::optional<TPonto> TReta::Centro() const {
    return TPonto("", (PontoInicial.X + PontoFinal.X) / 2, (PontoInicial.Y + PontoFinal.Y) / 2,
                  (PontoInicial.Z + PontoFinal.Z) / 2);
}

void TReta::Rotacionar(int modo, int eixo, int angulo) {
    auto gira = [&] {
        Rotaciona(PontoInicial, TModoRotacao::Origem, EixoDe(eixo), angulo);
        Rotaciona(PontoFinal, TModoRotacao::Origem, EixoDe(eixo), angulo);
    };
    TransformaEmTorno(*this, ModoDe(modo) == TModoRotacao::Centro, gira);
}

void TReta::Transladar(double dx, double dy, double dz) {
    PontoInicial.Transladar(dx, dy, dz);
    PontoFinal.Transladar(dx, dy, dz);
}

void TReta::Escalonar(bool emRelacaoOrigem, double sx, double sy, double sz) {
    auto escala = [&] {
        PontoInicial.Escalonar(true, sx, sy, sz);
        PontoFinal.Escalonar(true, sx, sy, sz);
    };
    TransformaEmTorno(*this, !emRelacaoOrigem, escala);
}
