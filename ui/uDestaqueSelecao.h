#pragma once
#include <QWidget>

#include "viewing/uViewport.h"

class TCena;

// The selected object highlighted over the picture: its drawn segments again in a
// highlight colour, and its points (vertices, control points) marked where they are
// seen. A widget of its own above the ViewPort, covering it, that lets the mouse
// through: the ViewPort's picture, its grab() and every export stay as they are.
class TDestaqueSelecao : public QWidget {
    Q_OBJECT
public:
    // Placed over vista, in the same parent.
    TDestaqueSelecao(QWidget& vista, const TCena& cena, const TViewport& viewport);

    // The display-file slot to highlight; 0: none. Shown again from the last redraw.
    void Mostra(int slot);

    static constexpr QRgb Cor = 0xFF8C00;  // orange, far from every colour the picture uses

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    const TCena& cena_;
    const TViewport& viewport_;
    int slot_ = 0;
};
