#pragma once
#include <QObject>
#include <QPoint>
#include <cstdint>
#include <memory>
#include <optional>

#include "viewing/uViewport.h"

class QKeyEvent;
class QLabel;
class QMouseEvent;
class QWheelEvent;
class TArraste;
class TDocumento;
class TSelecaoVista;
class ViewPort;

// The mouse and the keys on the view. The wheel zooms a step per notch about the
// world point under the cursor, which stays under it, one step of the history per
// notch, stopping silently at the limit; a drag with the left button pans the scene
// with the cursor, one step of the history per drag; a click selects in the list
// the object drawn nearest to the cursor, or else the polygon it lies inside (or
// clears the selection), and a double click opens "Transformar" for it. Once the
// view has the focus, the arrows move as "Cima", "Baixo", "Esq." and "Dir.", + and -
// zoom about the window's centre and Page Up and Page Down are "Aprox." and "Dist.". The label shows the world X and Y under the cursor and
// the window's width. Every command ends with at most one redraw.
class TMouseVista : public QObject {
    Q_OBJECT
public:
    // The commands go to the document; a click's selection to the window's list.
    TMouseVista(ViewPort& viewPort, QLabel& rotulo, TDocumento& documento, TSelecaoVista& selecao);
    ~TMouseVista() override;

    // The label after a redraw: the window may have changed under the cursor.
    void AtualizaRotulo();

    // How far the cursor may move between press and release for a click, and how
    // near an object must be drawn to be picked, in pixels.
    static constexpr int FolgaDoClique = 3;
    static constexpr double AlcanceDaSelecao = 5;
    // Angle units of one wheel notch, and the most notches one turn takes: no wheel
    // turns further at once, and the history would keep no more of them.
    static constexpr int UnidadesPorEntalhe = 120;
    static constexpr int MaximoDeEntalhes = 100;

protected:
    bool eventFilter(QObject* observado, QEvent* evento) override;

private:
    void Pressiona(const QMouseEvent& evento);
    void Move(const QMouseEvent& evento);
    void Solta(const QMouseEvent& evento);
    void ClicaDuasVezes(const QMouseEvent& evento);
    void Roda(const QWheelEvent& evento);
    bool Tecla(const QKeyEvent& evento);
    // Ends a drag under way, keeping its step.
    void ConcluiArraste();
    std::optional<int> SlotSob(QPointF posicao) const;

    ViewPort& viewPort_;
    QLabel& rotulo_;
    TDocumento& documento_;
    TSelecaoVista& selecao_;
    std::optional<QPointF> cursor_;     // over the view; none when it has left
    std::optional<QPointF> pressao_;    // where the left button went down, while it is down
    std::unique_ptr<TArraste> arraste_;  // once the cursor has moved past the click's allowance
    std::int64_t rodaAcumulada_ = 0;    // wheel angle short of a notch; an event's delta is any int
};
