#include "viewing/uLiangBarsky.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "viewing/uInterpolacao.h"

namespace {

enum TBorda : int { Esquerda, Direita, Abaixo, Acima, Nenhuma };

bool Finito(const TXYZ& p) { return std::isfinite(p.X) && std::isfinite(p.Y); }

// The point at t, the ends themselves at 0 and 1.
TXYZ Em(const TXYZ& a, const TXYZ& b, double t) {
    if (t == 0) return a;
    if (t == 1) return b;
    return {Interpola(a.X, b.X, t), Interpola(a.Y, b.Y, t), Interpola(a.Z, b.Z, t)};
}

// An end cut at a border lies on it; rounding of the crossing may leave the other
// coordinate a hair beyond the window, which is put back onto the bound.
void PoeNaBorda(TXYZ& p, int borda, const TRetanguloWindow& w) {
    switch (borda) {
        case Esquerda: p.X = w.XMin; break;
        case Direita: p.X = w.XMax; break;
        case Abaixo: p.Y = w.YMin; break;
        case Acima: p.Y = w.YMax; break;
        default: return;
    }
    p.X = std::clamp(p.X, w.XMin, w.XMax);
    p.Y = std::clamp(p.Y, w.YMin, w.YMax);
}

}  // namespace

bool RecortaLiangBarsky(TXYZ& a, TXYZ& b, const TRetanguloWindow& w, TPassosLiangBarsky* passos) {
    TPassosLiangBarsky numeros;
    TPassosLiangBarsky& n = passos ? *passos : numeros;
    n = TPassosLiangBarsky{};
    if (!Finito(a) || !Finito(b)) return false;
    // Differences that overflow are worked in halves: every ratio Q/P stays the same.
    double escala = 1, dx = b.X - a.X, dy = b.Y - a.Y;
    if (!std::isfinite(dx) || !std::isfinite(dy)) {
        escala = 0.5;
        dx = b.X * escala - a.X * escala;
        dy = b.Y * escala - a.Y * escala;
    }
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {a.X * escala - w.XMin * escala, w.XMax * escala - a.X * escala,
                        a.Y * escala - w.YMin * escala, w.YMax * escala - a.Y * escala};
    bool visivel = true;
    int bordaEntrada = Nenhuma, bordaSaida = Nenhuma;
    for (int k = 0; k < TPassosLiangBarsky::NumBordas; ++k) {
        n.P[k] = p[k];
        n.Q[k] = q[k];
        n.T[k] = std::numeric_limits<double>::quiet_NaN();
        if (p[k] == 0) {
            visivel = visivel && q[k] >= 0;  // along the border: wholly on one side of it
            continue;
        }
        const double t = q[k] / p[k];
        n.T[k] = t;
        if (p[k] < 0 && t > n.TEntrada) {
            n.TEntrada = t;
            bordaEntrada = k;
        } else if (p[k] > 0 && t < n.TSaida) {
            n.TSaida = t;
            bordaSaida = k;
        }
    }
    if (!visivel || n.TEntrada > n.TSaida) return false;
    TXYZ inicio = Em(a, b, n.TEntrada), fim = Em(a, b, n.TSaida);
    PoeNaBorda(inicio, bordaEntrada, w);
    PoeNaBorda(fim, bordaSaida, w);
    a = inicio;
    b = fim;
    return true;
}
