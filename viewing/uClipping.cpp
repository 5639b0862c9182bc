#include "viewing/uClipping.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

// Region codes for the trivial tests, then a single pass of case analysis: the ends
// are ordered by X, corner codes are settled to one border, and each end outside is
// moved to the segment's crossing with that border, set one unit inside it.

namespace {

enum TRegiao : int { Esquerda = 1, Direita = 2, Abaixo = 4, Acima = 8 };

// A cut puts the coordinate across the border this far inside the window.
constexpr double Recuo = 1.0;

// Rounding of the crossings may leave a cut end this far outside (relative to the
// magnitudes involved); such an end is put onto the border.
constexpr double ToleranciaRelativa = 1e-9;

bool DentroDaLargura(double x, const TRetanguloWindow& w) { return w.XMin < x && x < w.XMax; }

// Where the source line's supporting line crosses the border lines, smaller first:
// abscissas on y = YwMin and y = YwMax, ordinates on x = XwMin and x = XwMax. A
// vertical line has no ordinates and a horizontal one no abscissas; they stay NaN,
// which no end can use and still pass the final test.
struct TCortes {
    static constexpr double SemCorte = std::numeric_limits<double>::quiet_NaN();
    double XMin = SemCorte, XMax = SemCorte;
    double YMin = SemCorte, YMax = SemCorte;

    TCortes(const TXYZ& p1, const TXYZ& p2, const TRetanguloWindow& w) {
        double dx = p2.X - p1.X, dy = p2.Y - p1.Y;
        if (!std::isfinite(dx) || !std::isfinite(dy)) {
            // Ends beyond half the largest double: the halves do not overflow and
            // give the same slope.
            dx = p2.X / 2 - p1.X / 2;
            dy = p2.Y / 2 - p1.Y / 2;
        }
        if (dx != 0) {
            const double coeficiente = dy / dx;
            YMin = Ordenada(w.XMin, p1, coeficiente);
            YMax = Ordenada(w.XMax, p1, coeficiente);
            if (coeficiente != 0) {
                XMin = Abscissa(w.YMin, p1, coeficiente);
                XMax = Abscissa(w.YMax, p1, coeficiente);
            }
        } else {
            XMin = XMax = p1.X;
        }
        if (XMin > XMax) std::swap(XMin, XMax);
        if (YMin > YMax) std::swap(YMin, YMax);
    }

    // Where the supporting line meets x = borda, and y = borda. When the distance
    // from the line's end to a border beyond half the largest double overflows, the
    // crossing is worked out in halves, which do not.
    static double Ordenada(double borda, const TXYZ& p1, double coeficiente) {
        const double y = (borda - p1.X) * coeficiente + p1.Y;
        if (std::isfinite(y)) return y;
        return ((borda / 2 - p1.X / 2) * coeficiente + p1.Y / 2) * 2;
    }
    static double Abscissa(double borda, const TXYZ& p1, double coeficiente) {
        const double x = (borda - p1.Y) / coeficiente + p1.X;
        if (std::isfinite(x)) return x;
        return ((borda / 2 - p1.Y / 2) / coeficiente + p1.X / 2) * 2;
    }
};

// A corner code becomes the border through which the supporting line passes,
// judged by its crossing with the horizontal border on that corner's side.
int ResolveCanto(int codigo, const TCortes& cortes, const TRetanguloWindow& w) {
    switch (codigo) {
        case Direita | Acima: return DentroDaLargura(cortes.XMax, w) ? Acima : Direita;
        case Esquerda | Abaixo: return DentroDaLargura(cortes.XMin, w) ? Abaixo : Esquerda;
        case Esquerda | Acima: return DentroDaLargura(cortes.XMin, w) ? Acima : Esquerda;
        case Direita | Abaixo: return DentroDaLargura(cortes.XMax, w) ? Abaixo : Direita;
        default: return codigo;
    }
}

// The two ends in working order. Primeiro/Segundo are the source's points as they
// were, so every choice of crossing compares the ends before any cut; F and S are
// the copies that the cuts move.
struct TExtremos {
    TXYZ Primeiro, Segundo;
    int Codigo1, Codigo2;
    TXYZ F, S;

    TExtremos(const TXYZ& primeiro, int codigo1, const TXYZ& segundo, int codigo2, const TCortes& cortes,
              const TRetanguloWindow& w)
        : Primeiro(primeiro), Segundo(segundo), Codigo1(ResolveCanto(codigo1, cortes, w)),
          Codigo2(ResolveCanto(codigo2, cortes, w)), F(primeiro), S(segundo) {}

    bool PrimeiroAcima() const { return Primeiro.Y >= Segundo.Y; }
    bool PrimeiroADireita() const { return Primeiro.X >= Segundo.X; }
};

// Ends ordered by X; the left end may need a left cut, the right end a right cut,
// and the other end of each a bottom or top cut.
void CasoA(TExtremos& e, const TCortes& cortes, const TRetanguloWindow& w) {
    if (e.Codigo2 == Direita) {
        e.S.X = w.XMax - Recuo;
        e.S.Y = e.PrimeiroAcima() ? cortes.YMin : cortes.YMax;
        if (e.Codigo1 == Abaixo || e.Codigo1 == Acima) {
            e.F.Y = e.Codigo1 == Abaixo ? w.YMin + Recuo : w.YMax - Recuo;
            e.F.X = e.PrimeiroADireita() ? cortes.XMax : cortes.XMin;
        }
    }
    if (e.Codigo1 == Esquerda) {
        e.F.X = w.XMin + Recuo;
        e.F.Y = e.PrimeiroAcima() ? cortes.YMax : cortes.YMin;
        if (e.Codigo2 == Abaixo || e.Codigo2 == Acima) {
            e.S.Y = e.Codigo2 == Abaixo ? w.YMin + Recuo : w.YMax - Recuo;
            e.S.X = e.PrimeiroADireita() ? cortes.XMin : cortes.XMax;
        }
    }
}

// Ends ordered by Y (F the lower); only a top cut of S and a bottom cut of F remain.
void CasoB(TExtremos& e, const TCortes& cortes, const TRetanguloWindow& w) {
    if (e.Codigo2 == Acima) {
        e.S.Y = w.YMax - Recuo;
        e.S.X = e.PrimeiroADireita() ? cortes.XMin : cortes.XMax;
    }
    if (e.Codigo1 == Abaixo) {
        e.F.Y = w.YMin + Recuo;
        e.F.X = e.PrimeiroADireita() ? cortes.XMax : cortes.XMin;
    }
}

TExtremos Ordenados(bool inicialPrimeiro, const TXYZ& p1, const TXYZ& p2, int codigoInicial, int codigoFinal,
                    const TCortes& cortes, const TRetanguloWindow& w) {
    if (inicialPrimeiro) return TExtremos(p1, codigoInicial, p2, codigoFinal, cortes, w);
    return TExtremos(p2, codigoFinal, p1, codigoInicial, cortes, w);
}

// Case A when a left or right cut is needed, else case B with the ends reordered.
TExtremos CortaNasBordas(const TXYZ& p1, const TXYZ& p2, int codigoInicial, int codigoFinal, const TCortes& cortes,
                const TRetanguloWindow& w) {
    TExtremos porX = Ordenados(p2.X >= p1.X, p1, p2, codigoInicial, codigoFinal, cortes, w);
    if (porX.Codigo2 == Direita || porX.Codigo1 == Esquerda) {
        CasoA(porX, cortes, w);
        return porX;
    }
    TExtremos porY = Ordenados(p2.Y >= p1.Y, p1, p2, codigoInicial, codigoFinal, cortes, w);
    CasoB(porY, cortes, w);
    return porY;
}

// Puts a value that rounding left just outside [menor, maior] onto the bound; false
// when it lies further out (or is not a number).
bool Encaixa(double& valor, double menor, double maior, double tolerancia) {
    if (valor < menor && menor - valor <= tolerancia)
        valor = menor;
    else if (valor > maior && valor - maior <= tolerancia)
        valor = maior;
    return menor <= valor && valor <= maior;
}

double Tolerancia(const TRetanguloWindow& w, const TXYZ& p1, const TXYZ& p2) {
    const double maior = std::max({1.0, std::abs(w.XMin), std::abs(w.XMax), std::abs(w.YMin), std::abs(w.YMax),
                                   std::abs(p1.X), std::abs(p1.Y), std::abs(p2.X), std::abs(p2.Y)});
    return ToleranciaRelativa * maior;
}

bool EncaixaNaWindow(TXYZ& p, const TRetanguloWindow& w, double tolerancia) {
    return Encaixa(p.X, w.XMin, w.XMax, tolerancia) && Encaixa(p.Y, w.YMin, w.YMax, tolerancia);
}

bool Finito(const TXYZ& p) { return std::isfinite(p.X) && std::isfinite(p.Y); }

TXYZ Coordenadas(const TPonto& p) { return {p.X, p.Y, p.Z}; }

}  // namespace

bool TClipping::ClipPonto(const TPonto& ponto, const TWindow& window) {
    return ClipPonto(ponto.X, ponto.Y, window.Limites());
}

bool TClipping::ClipPonto(double x, double y, const TRetanguloWindow& w) {
    if (!std::isfinite(x) || !std::isfinite(y)) return false;
    if (w.XMin > x) return false;
    if (w.XMax < x) return false;
    if (w.YMin > y) return false;
    return w.YMax >= y;
}

std::optional<TReta> TClipping::ClipReta(const TReta& linha, const TWindow& window) {
    TXYZ a = Coordenadas(linha.PontoInicial), b = Coordenadas(linha.PontoFinal);
    if (!ClipSegmento(a, b, window.Limites())) return std::nullopt;
    return TReta(linha.Nome, TPonto("", a.X, a.Y, a.Z), TPonto("", b.X, b.Y, b.Z));
}

bool TClipping::Corta(TXYZ& a, TXYZ& b, int codigoInicial, int codigoFinal, const TRetanguloWindow& w) {
    if (!Finito(a) || !Finito(b)) return false;
    if (codigoInicial == 0 && codigoFinal == 0) return true;

    const TCortes cortes(a, b, w);
    TExtremos extremos = CortaNasBordas(a, b, codigoInicial, codigoFinal, cortes, w);

    // Only a line with both ends inside is kept: an end left outside means the
    // segment passes beside a corner (or the window is too narrow for the inset).
    const double tolerancia = Tolerancia(w, a, b);
    if (!EncaixaNaWindow(extremos.F, w, tolerancia) || !EncaixaNaWindow(extremos.S, w, tolerancia)) return false;
    a = extremos.F;
    b = extremos.S;
    return true;
}
