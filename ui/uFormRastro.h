#pragma once
#include <QDialog>
#include <optional>
#include <string>
#include <vector>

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
    enum TColuna { Mundo, NaFrente, Projetada, Codigos, Visivel, Pixels, Resultado, NumColunas };
    // A row of the table: its heading and the text of each column.
    struct TLinha {
        QString Titulo;
        QString Celulas[NumColunas];
    };

    void MostraPontos(const std::vector<double>& coordenadas);
    void MostraPassagens(const TCena& cena, const TViewport& viewport);
    TLinha& NovaLinha(const QString& titulo);
    // Brings the table to linhas_.
    void Preenche();

    // Everything the table's text is made of, as it was at the last refill.
    struct TFonte {
        const TObjeto* Objeto;
        std::string Titulo;
        std::vector<double> Coordenadas;
        std::vector<TPassagem> Passagens;
        bool Perspectiva;
        double Distancia;
        TViewport Viewport;
        TRetanguloWindow Window;
        bool operator==(const TFonte& outra) const;  // bit for bit
    };

    QLabel* titulo_;
    QTableWidget* tabela_;
    std::optional<TFonte> fonte_;
    std::vector<TLinha> linhas_;  // what the table is to show; kept, so that refills reuse it
};
