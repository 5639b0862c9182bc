#pragma once
#include <QObject>
#include <functional>

#include "viewing/uCena.h"
#include "viewing/uViewport.h"

class QListWidget;
class QWidget;
class TFormRastro;

// Keeps the trace window ("Exibir" → "Inspecionar objeto") on the object
// selected in the list: the scene records that object's passages through the
// pipeline while the window is open, and the window shows them after every redraw.
class TInspetor : public QObject {
    Q_OBJECT
public:
    // The scene, the viewport, the list and the window outlive the tracker;
    // redesenha redraws the picture (and so comes back to Atualiza).
    TInspetor(TCena& cena, const TViewport& viewport, QListWidget& lista, QWidget& janela,
              std::function<void()> redesenha);

    // Opens the window on the selected object (or says that none is selected).
    void Mostra();
    // Called after every redraw: shows what it recorded.
    void Atualiza();

private:
    void SegueSelecao();
    void Fecha();

    TCena& cena_;
    const TViewport& viewport_;
    QListWidget& lista_;
    std::function<void()> redesenha_;
    TFormRastro* formulario_;  // a child of the main window
};
