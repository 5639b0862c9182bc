#pragma once
#include <QDialog>
#include <optional>
#include <string>
#include <vector>

#include "ui/uTabelaTextos.h"
#include "viewing/uCena.h"
#include "viewing/uViewport.h"

class QLabel;
class QTableWidget;

// "Inspecionar objeto": a window beside the main one that shows, for the object
// the scene traces, its points in world coordinates and what the last redraw
// did to each segment and point it generated: after the near-side trim, after the
// projection, the cut to the window by the scene's algorithm (Cohen–Sutherland's
// region codes, or Liang–Barsky's p, q and t per border with the entering and
// leaving parameters), after clipping, and the pixels it landed on, or at which
// stage it vanished and why. A filled polygon also shows its vertices after each
// stage of its clipping as a polygon. The numbers are those the pipeline recorded
// as it drew, not worked out again.
class TFormRastro : public QDialog {
    Q_OBJECT
public:
    explicit TFormRastro(QWidget* parent);

    // Fills the tables from the scene's trace, mapping to pixels as the redraw
    // into the viewport does.
    void Atualiza(const TCena& cena, const TViewport& viewport);

private:
    // The columns of SGInspecao; those of the algorithm not chosen are hidden.
    enum TColuna {
        Mundo, NaFrente, Projetada, Codigos, Visivel, Pixels, Resultado,
        P, Q, T, TEntrada, TSaida, Veredito,  // Liang–Barsky's, shown in place of Codigos
        NumColunas
    };

    void MostraPontos(const std::vector<double>& coordenadas);
    void MostraPassagens(const TCena& cena, const TViewport& viewport);
    void MostraBordas(const TPassosLiangBarsky& passos);
    void MostraEtapas();
    void MostraColunas();
    TLinhaTabela& NovaLinha(const QString& titulo);

    // Everything the tables' text is made of, as it was at the last refill.
    struct TFonte {
        const TObjeto* Objeto;
        std::string Tipo, Nome;
        std::vector<double> Coordenadas;
        std::vector<TPassagem> Passagens;
        std::vector<std::vector<TXYZ>> EtapasPoligono;
        bool Perspectiva;
        double Distancia;
        TAlgoritmoRecorte Algoritmo;
        TViewport Viewport;
        TRetanguloWindow Window;
        // Whether the scene, drawn into the viewport, shows just this, bit for
        // bit; coordenadas are the traced object's now.
        bool Mostra(const TCena& cena, const TViewport& viewport, const std::vector<double>& coordenadas) const;
    };

    QLabel* titulo_;
    QTableWidget* tabela_;
    QLabel* tituloEtapas_;
    QTableWidget* etapas_;  // a filled polygon's vertices, a column per stage
    std::optional<TFonte> fonte_;
    std::vector<double> coordenadas_;  // the traced object's, kept from one redraw to the next
    std::vector<TLinhaTabela> linhas_;  // what the table is to show
};
