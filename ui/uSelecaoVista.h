#pragma once

// What a click and a double click on the view ask of the window that shows the list.
class TSelecaoVista {
public:
    // Selects the slot's line of the list; 0 clears the selection.
    virtual void SelecionaSlot(int slot) = 0;
    // Selects the slot's line and runs "Transformar" on it.
    virtual void TransformaSlot(int slot) = 0;

protected:
    ~TSelecaoVista() = default;
};
