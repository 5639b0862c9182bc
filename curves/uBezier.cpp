/*
 * Evaluates a cubic curve as a weighted sum of four control points; Avaliar wraps the coordinates
 * in an unnamed point.
 */
#include "curves/uBezier.h"

#include <stdexcept>

#include "model/uClasse.h"

TBezier::TBezier(std::string Nome) : TObjetoPontos(std::move(Nome), TipoDaClasse(TClasse::Bezier)) {}

TPonto TBezier::Avaliar(double t) const {
    const TXYZ p = AvaliarCoordenadas(t);
    return TPonto("", p.X, p.Y, p.Z);
}

TXYZ TBezier::AvaliarCoordenadas(double t) const {
    // Checked before the points are fetched by number, 1 to 4.
    if (NumPontos() < 4) throw std::logic_error("TBezier " + Nome + ": precisa de quatro pontos de controle");
    const double t2 = t * t;
    const double t3 = t * t2;
    // The weights add up to 1 for any t: at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125.
    const double w1 = 1 - 3 * t + 3 * t2 - t3;
    const double w2 = 3 * t - 6 * t2 + 3 * t3;
    const double w3 = 3 * t2 - 3 * t3;
    const double w4 = t3;
    const TPonto &p1 = ObterPonto(1), &p2 = ObterPonto(2), &p3 = ObterPonto(3), &p4 = ObterPonto(4);
    return TXYZ{p1.X * w1 + p2.X * w2 + p3.X * w3 + p4.X * w4,
                p1.Y * w1 + p2.Y * w2 + p3.Y * w3 + p4.Y * w4, p1.Z * w1 + p2.Z * w2 + p3.Z * w3 + p4.Z * w4};
}
