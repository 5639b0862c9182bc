/*
 * Carries out navigation by transforming the objects or changing the window's bounds. Free
 * functions act on the scene at once, while TNavegacao holds a change as data, to be applied
 * through its point map and AplicaProjecao. Both forms take their amounts from the same helpers,
 * so they agree. The shift of a projection switch depends on the scene's current mode and
 * distance, so it has to be worked out before these are overwritten. Zoom steps are tried on the
 * window first and undone when they leave it too small.
 */
#include "viewing/uNavegacao.h"

#include <climits>

#include "platform/uMensagem.h"

namespace {

template <class Transformacao>
void ParaCadaObjeto(TCena& cena, Transformacao transformacao) {
    // Slots count from 1, so the last one visited is NumObjetos itself.
    for (int slot = 1; slot <= cena.NumObjetos(); ++slot) transformacao(cena.DisplayFile(slot));
}

void Transladar(TCena& cena, double dx, double dy, double dz) {
    ParaCadaObjeto(cena, [=](TObjeto& objeto) { objeto.Transladar(dx, dy, dz); });
}

// Every object moves the other way.
TXYZ Deslocamento(TMovimento movimento) {
    const double p = PassoMovimento;
    switch (movimento) {
        case TMovimento::Direita: return {-p, 0, 0};
        case TMovimento::Esquerda: return {p, 0, 0};
        case TMovimento::Cima: return {0, -p, 0};
        case TMovimento::Baixo: return {0, p, 0};
        // What is in front has Z at or beyond the projection plane, so lowering Z brings it
        // nearer.
        case TMovimento::Aproximar: return {0, 0, -p};
        case TMovimento::Afastar: return {0, 0, p};
    }
    return {0, 0, 0};
}

// −INT_MIN does not fit in an int; 2^31 degrees is the same turn as 128.
int Oposto(int angulo) { return angulo == INT_MIN ? static_cast<int>(-static_cast<long long>(angulo) % 360) : -angulo; }

// The shift in Z that switching to the mode gives every object.
double DeslocamentoDaProjecao(const TCena& cena, bool perspectiva) {
    if (perspectiva == cena.Perspectiva) return 0;
    // Leaving perspective subtracts the distance the scene holds, so this has to run while
    // Distancia still has its old value.
    return perspectiva ? TCena::DistanciaPerspectiva : -cena.Distancia;
}

double DeslocamentoDosLimites(TZoom zoom) { return zoom == TZoom::Mais ? PassoZoom : -PassoZoom; }

// Moves every bound by PassoZoom towards the centre ("Zoom +") or away from it;
// returns whether the window is now too small.
bool PassoDeZoom(TWindow& window, TZoom zoom) {
    // Positive for "Zoom +", so the width shrinks by two steps: bounds -100 and 100 become -80 and
    // 80. "Zoom -" runs the same sums with the sign reversed.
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
    const TXYZ d = Deslocamento(movimento);
    Transladar(cena, d.X, d.Y, d.Z);
}

void Arrastar(TCena& cena, double dx, double dy) { Transladar(cena, dx, dy, 0); }

void RotacionarWindow(TCena& cena, TEixo eixo, int angulo) {
    const int oposto = Oposto(angulo);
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
    // Works on its own copy of the bounds. The step that falls below the limit is not counted, so
    // a refusal of the first gives 0; a count of zero or less comes back unchanged.
    for (int dados = 0; dados < passos; ++dados) {
        // The same sums as the setters', step after step.
        limites = {limites.XMin + passo, limites.XMax - passo, limites.YMin + passo, limites.YMax - passo};
        if (limites.XMax - limites.XMin < TWindow::MenorExtensao || limites.YMax - limites.YMin < TWindow::MenorExtensao)
            return dados;
    }
    return passos;
}

TNavegacao ZoomNoPonto(TCena& cena, TZoom zoom, int passos, double x, double y) {
    const TRetanguloWindow antes = cena.Window().Limites();
    for (int dados = 0; dados < passos; ++dados)
        if (PassoDeZoom(cena.Window(), zoom)) {
            // Undoes only the refused step, without the message Zoom shows, so the bounds read
            // next are those of the last step accepted.
            PassoDeZoom(cena.Window(), Oposto(zoom));
            break;
        }
    const TRetanguloWindow depois = cena.Window().Limites();
    // Where (x, y) lay within the window, as fractions of its width and height.
    const double u = (x - antes.XMin) / (antes.XMax - antes.XMin), v = (y - antes.YMin) / (antes.YMax - antes.YMin);
    // With bounds 0 and 200 and x = 150, u is 0.75. One "Zoom +" gives 20 and 180, where that
    // fraction falls at 20 + 0.75 * 160 = 140, so dx is -10 and the objects move left by 10.
    const double dx = depois.XMin + u * (depois.XMax - depois.XMin) - x;
    const double dy = depois.YMin + v * (depois.YMax - depois.YMin) - y;
    // Restores the saved copy instead of stepping back, which could leave rounding in the bounds.
    cena.Window().DefineLimites(antes);
    return TNavegacao::MovimentoEWindow({dx, dy, 0}, depois);
}

bool DefinirProjecao(TCena& cena, bool perspectiva) {
    if (perspectiva == cena.Perspectiva) return false;
    // Has to come before the two assignments: once Perspectiva holds the new mode, the shift would
    // come out as 0.
    Transladar(cena, 0, 0, DeslocamentoDaProjecao(cena, perspectiva));
    cena.Perspectiva = perspectiva;
    cena.Distancia = perspectiva ? TCena::DistanciaPerspectiva : 0;
    return true;
}

TNavegacao TNavegacao::Movimento(TMovimento movimento) {
    return TNavegacao(TTipo::Translacao, Deslocamento(movimento), TEixo::X, 0, false);
}

TNavegacao TNavegacao::Arraste(double dx, double dy) { return TNavegacao(TTipo::Translacao, {dx, dy, 0}, TEixo::X, 0, false); }

TNavegacao TNavegacao::RotacaoDaWindow(TEixo eixo, int angulo) {
    // The angle is reversed here once, so Mapa passes it on as it is: a window turn of 30 is
    // stored as -30.
    return TNavegacao(TTipo::Rotacao, {0, 0, 0}, eixo, Oposto(angulo), false);
}

TNavegacao TNavegacao::Projecao(bool perspectiva) {
    return TNavegacao(TTipo::Projecao, {0, 0, 0}, TEixo::X, 0, perspectiva);
}

TNavegacao TNavegacao::MovimentoEWindow(TXYZ deslocamento, const TRetanguloWindow& limites) {
    TNavegacao enquadramento(TTipo::Translacao, deslocamento, TEixo::X, 0, false);
    // The other factories leave limites_ empty, which tells a caller that the command keeps the
    // window's bounds.
    enquadramento.limites_ = limites;
    return enquadramento;
}

// For a projection switch, call this before AplicaProjecao, which overwrites the mode and distance
// read here. A switch to the current mode gives a shift of 0, a map that leaves the points alone.
TMapaDosPontos TNavegacao::Mapa(const TCena& cena) const {
    switch (tipo_) {
        case TTipo::Rotacao: return TMapaDosPontos::Rotacao(eixo_, angulo_);
        case TTipo::Projecao: return TMapaDosPontos::Translacao({0, 0, DeslocamentoDaProjecao(cena, perspectiva_)});
        case TTipo::Translacao: break;
    }
    return TMapaDosPontos::Translacao(deslocamento_);
}

void TNavegacao::AplicaProjecao(TCena& cena) const {
    if (tipo_ != TTipo::Projecao) return;
    cena.Perspectiva = perspectiva_;
    cena.Distancia = perspectiva_ ? TCena::DistanciaPerspectiva : 0;
}
