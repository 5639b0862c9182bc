#pragma once
#include <QDialog>

#include "viewing/uCena.h"
#include "viewing/uViewport.h"

class QLabel;
class QTableWidget;

// "Inspecionar objeto": a window beside the main one that shows, for the object
// the scene traces, its points in world coordinates and what the last redraw
// did to each segment and point it generated: after the near-side trim, after the
// projection, the region codes before the cut, after clipping, and the pixels it
// landed on, or at which stage it vanished and why. The numbers are those the
// pipeline recorded as it drew, not worked out again.
class TFormRastro : public QDialog {
    Q_OBJECT
public:
    explicit TFormRastro(QWidget* parent);

    // Fills the table from the scene's trace, mapping to pixels as the redraw
    // into the viewport does.
    void Atualiza(const TCena& cena, const TViewport& viewport);

private:
    void MostraPontos(const TObjeto& objeto);
    void MostraPassagens(const TCena& cena, const TViewport& viewport);
    int NovaLinha(const QString& titulo);

    QLabel* titulo_;
    QTableWidget* tabela_;
};
