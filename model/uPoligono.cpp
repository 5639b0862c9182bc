/*
 * Moves a polygon by putting a new point in place of each vertex.
 */
#include "model/uPoligono.h"

#include "model/uClasse.h"

TPoligono::TPoligono(std::string Nome) : TObjetoPontos(std::move(Nome), TipoDaClasse(TClasse::Poligono)) {}

void TPoligono::Transladar(double dx, double dy, double dz) {
    for (int i = 1; i <= NumPontos(); ++i) {
        const TPonto& p = ObterPonto(i);
        // The sums are computed before the point p refers to is overwritten.
        DefinirPonto(i, p.X + dx, p.Y + dy, p.Z + dz);
    }
}
