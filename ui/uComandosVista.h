#pragma once
#include <memory>

#include "history/uVistaCena.h"
#include "viewing/uNavegacao.h"

class TPasso;

// What the mouse and the keys on the view ask of the main window: the commands of
// its buttons, with their steps of the history, and the list's selection.
class TComandosVista : public TVistaCena {
public:
    // A move button's command ("Cima", "Aprox." …), redraw included.
    virtual void Navega(TMovimento movimento) = 0;
    // A zoom button's command, its message at the limit and the redraw included.
    virtual void AplicaZoom(TZoom zoom) = 0;
    // The same zoom step, kept in the history, without the redraw.
    virtual void PassoDeZoom(TZoom zoom) = 0;
    // Keeps a command that has been carried out as the newest step; none, nothing.
    virtual void Registra(std::unique_ptr<TPasso> passo) = 0;
    // Selects the slot's line of the list; 0 clears the selection.
    virtual void SelecionaSlot(int slot) = 0;
    // Selects the slot's line and runs "Transformar" on it.
    virtual void TransformaSlot(int slot) = 0;

protected:
    ~TComandosVista() = default;
};
