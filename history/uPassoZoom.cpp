#include "history/uPassoZoom.h"

#include "viewing/uCena.h"

std::unique_ptr<TPassoZoom> TPassoZoom::Executa(const QString& nome, TCena& cena, TVistaCena& vista, TZoom zoom) {
    const TRetanguloWindow antes = LimitesDe(cena.Window());
    if (!Zoom(cena, zoom)) {
        // The opposite step gave the bounds back in value; these are their very bits.
        DefineLimites(cena.Window(), antes);
        return nullptr;
    }
    return std::unique_ptr<TPassoZoom>(new TPassoZoom(nome, cena, vista, antes, LimitesDe(cena.Window())));
}

void TPassoZoom::Desfaz() { DefineLimites(Cena().Window(), antes_); }

void TPassoZoom::Refaz() { DefineLimites(Cena().Window(), depois_); }
