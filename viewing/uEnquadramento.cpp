#include "viewing/uEnquadramento.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "viewing/uCena.h"
#include "viewing/uCoordenadas.h"
#include "viewing/uNavegacao.h"

namespace {

// Centres and half extents are taken in halves, so that no sum of two large bounds
// overflows.
double Centro(double min, double max) { return min / 2 + max / 2; }
double MeiaExtensao(double min, double max) { return max / 2 - min / 2; }

// Two significant digits, to the nearest; a value out of the range where that can
// be worked out stays as it is.
double DoisDigitos(double valor) {
    const double expoente = std::floor(std::log10(valor)) - 1;
    const double escala = std::pow(10.0, std::abs(expoente));
    const double arredondado =
        expoente >= 0 ? std::round(valor / escala) * escala : std::round(valor * escala) / escala;
    return std::isfinite(arredondado) && arredondado > 0 ? arredondado : valor;
}

// The number of "Zoom +" steps (negative: "Zoom -") that make the window the
// smallest one the box fits in with its margin, or the smallest the limit allows.
double PassosDeZoom(const TRetanguloWindow& w, double largura, double altura) {
    const double W = w.XMax - w.XMin, H = w.YMax - w.YMin;
    const double limite = TWindow::MenorExtensao, passo = 2 * PassoZoom;
    double k = std::floor(std::min({(W - largura / Preenchimento) / passo, (H - altura / Preenchimento) / passo,
                                    (W - limite) / passo, (H - limite) / passo}));
    if (!std::isfinite(k)) return 0;  // a box beyond what a window can be made to hold
    // The division may land a step off what the window's own sums give.
    auto cabe = [&](double passos) {
        const double d = PassoZoom * passos;
        const double w2 = (w.XMax - d) - (w.XMin + d), h2 = (w.YMax - d) - (w.YMin + d);
        return w2 >= limite && h2 >= limite && largura <= Preenchimento * w2 && altura <= Preenchimento * h2;
    };
    for (int tentativa = 0; tentativa < 2 && !cabe(k); ++tentativa) k -= 1;
    return k;
}

}  // namespace

void TMedidaCaixa::Inclui(const TObjeto& objeto) {
    ParaCadaPonto(objeto, ClasseDe(objeto), [this](double x, double y, double z) {
        if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z)) return;
        if (!caixa_) {
            caixa_ = TCaixa{x, x, y, y, z, z};
            return;
        }
        TCaixa& c = *caixa_;
        c.XMin = std::min(c.XMin, x);
        c.XMax = std::max(c.XMax, x);
        c.YMin = std::min(c.YMin, y);
        c.YMax = std::max(c.YMax, y);
        c.ZMin = std::min(c.ZMin, z);
        c.ZMax = std::max(c.ZMax, z);
    });
}

std::optional<TCaixa> CaixaDaCena(const TCena& cena) {
    TMedidaCaixa medida;
    for (int slot = 1; slot <= cena.NumObjetos(); ++slot) medida.Inclui(cena.DisplayFile(slot));
    return medida.Caixa();
}

std::optional<TCaixa> CaixaDoSlot(const TCena& cena, int slot) {
    TMedidaCaixa medida;
    medida.Inclui(cena.DisplayFile(slot));
    return medida.Caixa();
}

TAjuste AjusteNaWindow(const TCaixa& caixa, const TRetanguloWindow& window) {
    const double mx = MeiaExtensao(caixa.XMin, caixa.XMax), my = MeiaExtensao(caixa.YMin, caixa.YMax);
    double escala = std::numeric_limits<double>::infinity();
    if (mx > 0) escala = std::min(escala, Preenchimento * MeiaExtensao(window.XMin, window.XMax) / mx);
    if (my > 0) escala = std::min(escala, Preenchimento * MeiaExtensao(window.YMin, window.YMax) / my);
    escala = std::isfinite(escala) && escala > 0 ? DoisDigitos(escala) : 1.0;
    return {escala,
            -Centro(caixa.XMin, caixa.XMax),
            -Centro(caixa.YMin, caixa.YMax),
            -caixa.ZMin,
            Centro(window.XMin, window.XMax),
            Centro(window.YMin, window.YMax)};
}

void Ajusta(TObjeto& objeto, const TAjuste& ajuste) {
    objeto.Transladar(ajuste.Dx, ajuste.Dy, ajuste.Dz);
    if (ajuste.Escala != 1) objeto.Escalonar(true, ajuste.Escala, ajuste.Escala, ajuste.Escala);
    if (ajuste.Cx != 0 || ajuste.Cy != 0) objeto.Transladar(ajuste.Cx, ajuste.Cy, 0);
}

TEnquadramento EnquadramentoDe(const TCena& cena, const TCaixa& caixa) {
    const TRetanguloWindow w = cena.Window().Limites();
    const TXYZ deslocamento{Centro(w.XMin, w.XMax) - Centro(caixa.XMin, caixa.XMax),
                            Centro(w.YMin, w.YMax) - Centro(caixa.YMin, caixa.YMax), cena.Distancia - caixa.ZMin};
    const double passos = PassosDeZoom(w, 2 * MeiaExtensao(caixa.XMin, caixa.XMax),
                                       2 * MeiaExtensao(caixa.YMin, caixa.YMax));
    if (passos == 0) return {deslocamento, w};
    const double d = PassoZoom * passos;
    return {deslocamento, {w.XMin + d, w.XMax - d, w.YMin + d, w.YMax - d}};
}

void Enquadrar(TCena& cena, const TCaixa& caixa) {
    const TEnquadramento e = EnquadramentoDe(cena, caixa);
    const TXYZ& d = e.Deslocamento;
    if (d.X != 0 || d.Y != 0 || d.Z != 0)
        for (int slot = 1; slot <= cena.NumObjetos(); ++slot) cena.DisplayFile(slot).Transladar(d.X, d.Y, d.Z);
    cena.Window().DefineLimites(e.Limites);
}
