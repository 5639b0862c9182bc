#include "viewing/uNavegacao.h"

#include <climits>

#include "platform/uMensagem.h"

namespace {

template <class Transformacao>
void ParaCadaObjeto(TCena& cena, Transformacao transformacao) {
    for (int slot = 1; slot <= cena.NumObjetos(); ++slot) transformacao(cena.DisplayFile(slot));
}

void Transladar(TCena& cena, double dx, double dy, double dz) {
    ParaCadaObjeto(cena, [=](TObjeto& objeto) { objeto.Transladar(dx, dy, dz); });
}

double DeslocamentoDosLimites(TZoom zoom) { return zoom == TZoom::Mais ? PassoZoom : -PassoZoom; }

// Moves every bound by PassoZoom towards the centre ("Zoom +") or away from it;
// returns whether the window is now too small.
bool PassoDeZoom(TWindow& window, TZoom zoom) {
    const double passo = DeslocamentoDosLimites(zoom);
    window.SetXwMax(window.GetXwMax() - passo);
    window.SetYwMax(window.GetYwMax() - passo);
    window.SetXwMin(window.GetXwMin() + passo);
    window.SetYwMin(window.GetYwMin() + passo);
    return window.LimiteAlcancado();
}

TZoom Oposto(TZoom zoom) { return zoom == TZoom::Mais ? TZoom::Menos : TZoom::Mais; }

}  // namespace

void Mover(TCena& cena, TMovimento movimento) {
    const double p = PassoMovimento;
    switch (movimento) {
        case TMovimento::Direita: Transladar(cena, -p, 0, 0); break;
        case TMovimento::Esquerda: Transladar(cena, p, 0, 0); break;
        case TMovimento::Cima: Transladar(cena, 0, -p, 0); break;
        case TMovimento::Baixo: Transladar(cena, 0, p, 0); break;
        case TMovimento::Aproximar: Transladar(cena, 0, 0, -p); break;
        case TMovimento::Afastar: Transladar(cena, 0, 0, p); break;
    }
}

void Arrastar(TCena& cena, double dx, double dy) { Transladar(cena, dx, dy, 0); }

void RotacionarWindow(TCena& cena, TEixo eixo, int angulo) {
    // −INT_MIN does not fit in an int; 2^31 degrees is the same turn as 128.
    const int oposto = angulo == INT_MIN ? static_cast<int>(-static_cast<long long>(angulo) % 360) : -angulo;
    ParaCadaObjeto(cena, [=](TObjeto& objeto) { Rotaciona(objeto, TModoRotacao::Origem, eixo, oposto); });
}

bool Zoom(TCena& cena, TZoom zoom) {
    if (!PassoDeZoom(cena.Window(), zoom)) return true;
    MostraMensagem("Limite já alcançado");
    PassoDeZoom(cena.Window(), Oposto(zoom));  // restores the bounds; never falls back again
    return false;
}

bool ZoomNoLimite(const TWindow& window, TZoom zoom) {
    // The same sums as the step's, so the same verdict as its setters would give.
    const double passo = DeslocamentoDosLimites(zoom);
    return (window.GetXwMax() - passo) - (window.GetXwMin() + passo) < TWindow::MenorExtensao ||
           (window.GetYwMax() - passo) - (window.GetYwMin() + passo) < TWindow::MenorExtensao;
}

bool DefinirProjecao(TCena& cena, bool perspectiva) {
    if (perspectiva == cena.Perspectiva) return false;
    cena.Perspectiva = perspectiva;
    if (perspectiva) {
        cena.Distancia = TCena::DistanciaPerspectiva;
        Transladar(cena, 0, 0, cena.Distancia);
    } else {
        Transladar(cena, 0, 0, -cena.Distancia);
        cena.Distancia = 0;
    }
    return true;
}
