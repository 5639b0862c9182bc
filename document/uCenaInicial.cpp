/*
 * Builds the start-up viewport, window and scene. WindowInicial and MontaCenaInicial both take
 * their limits from LimitesIniciais, so a new window and a reset one agree for the same viewport.
 */
#include "document/uCenaInicial.h"

#include <memory>

#include "model/uReta.h"
#include "raster/uTamanhoImagem.h"
#include "viewing/uCena.h"

namespace {

constexpr int MargemViewport = 10;
constexpr double ExtensaoEixo = 200;

// The line is symmetric about the origin: dx = 200, dy = 0 runs from (−200, 0, 0) to (200, 0, 0).
std::unique_ptr<TReta> Eixo(const std::string& nome, double dx, double dy) {
    return std::make_unique<TReta>(nome, TPonto("", -dx, -dy, 0), TPonto("", dx, dy, 0));
}

// Dividing by 2.0 keeps the half of an odd size: XvMax = 401 gives −200.5 to 200.5.
TRetanguloWindow LimitesIniciais(const TViewport& viewport) {
    return {-viewport.XvMax / 2.0, viewport.XvMax / 2.0, -viewport.YvMax / 2.0, viewport.YvMax / 2.0};
}

}  // namespace

TViewport ViewportInicial() {
    return {MargemViewport, LarguraImagem - MargemViewport, MargemViewport, AlturaImagem - MargemViewport};
}

TWindow WindowInicial(const TViewport& viewport) {
    return TWindow(LimitesIniciais(viewport));
}

void MontaCenaInicial(TCena& cena, const TViewport& viewport) {
    cena.Limpar();
    cena.Window().DefineLimites(LimitesIniciais(viewport));
    cena.Perspectiva = false;
    cena.Distancia = 0;
    cena.Adicionar(Eixo("Eixo X", ExtensaoEixo, 0));
    cena.Adicionar(Eixo("Eixo Y", 0, ExtensaoEixo));
}
