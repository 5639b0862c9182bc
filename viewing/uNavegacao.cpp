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

int PassosAteOLimite(TRetanguloWindow limites, TZoom zoom, int passos) {
    const double passo = DeslocamentoDosLimites(zoom);
    for (int dados = 0; dados < passos; ++dados) {
        // The same sums as the setters', step after step.
        limites = {limites.XMin + passo, limites.XMax - passo, limites.YMin + passo, limites.YMax - passo};
        if (limites.XMax - limites.XMin < TWindow::MenorExtensao || limites.YMax - limites.YMin < TWindow::MenorExtensao)
            return dados;
    }
    return passos;
}

void ZoomNoPonto(TCena& cena, TZoom zoom, int passos, double x, double y) {
    const TRetanguloWindow antes = cena.Window().Limites();
    for (int dados = 0; dados < passos; ++dados)
        if (PassoDeZoom(cena.Window(), zoom)) {
            PassoDeZoom(cena.Window(), Oposto(zoom));
            break;
        }
    const TRetanguloWindow depois = cena.Window().Limites();
    // Where (x, y) lay within the window, as fractions of its width and height.
    const double u = (x - antes.XMin) / (antes.XMax - antes.XMin), v = (y - antes.YMin) / (antes.YMax - antes.YMin);
    const double dx = depois.XMin + u * (depois.XMax - depois.XMin) - x;
    const double dy = depois.YMin + v * (depois.YMax - depois.YMin) - y;
    if (dx != 0 || dy != 0) Transladar(cena, dx, dy, 0);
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
