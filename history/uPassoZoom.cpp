#include "history/uPassoZoom.h"

#include "viewing/uCena.h"

std::unique_ptr<TPassoZoom> TPassoZoom::Executa(const QString& nome, TCena& cena, TVistaCena& vista, TZoom zoom) {
    const TRetanguloWindow antes = cena.Window().Limites();
    if (!Zoom(cena, zoom)) {
        // The opposite step gave the bounds back in value; these are their very bits.
        cena.Window().DefineLimites(antes);
        return nullptr;
    }
    try {
        return std::unique_ptr<TPassoZoom>(new TPassoZoom(nome, cena, vista, antes, cena.Window().Limites()));
    } catch (...) {
        cena.Window().DefineLimites(antes);
        throw;
    }
}

void TPassoZoom::Desfaz() { Cena().Window().DefineLimites(antes_); }

void TPassoZoom::Refaz() { Cena().Window().DefineLimites(depois_); }
