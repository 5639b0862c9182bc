/*
 * Recognises a model by its suffix and moves ownership of its objects into the scene, the optional
 * fit coming before the shift by Distancia.
 */
#include "files/uImportacao.h"

#include <QFileInfo>

#include "viewing/uCena.h"
#include "viewing/uEnquadramento.h"

bool EModeloObj(const QString& caminho) {
    return QFileInfo(caminho).suffix().compare(QStringLiteral("obj"), Qt::CaseInsensitive) == 0;
}

std::optional<double> ImportaModelo(std::vector<std::unique_ptr<TObjeto>> objetos, TCena& cena, bool ajustar) {
    std::optional<double> escala;
    if (ajustar) {
        // One box around all the objects gives one fit, so they keep their places relative to each
        // other; without a box they go in unfitted and escala stays empty.
        TMedidaCaixa medida;
        for (const std::unique_ptr<TObjeto>& objeto : objetos) medida.Inclui(*objeto);
        if (medida.Caixa()) {
            const TAjuste ajuste = AjusteNaWindow(*medida.Caixa(), cena.Window().Limites());
            for (const std::unique_ptr<TObjeto>& objeto : objetos) Ajusta(*objeto, ajuste);
            escala = ajuste.Escala;
        }
    }
    for (std::unique_ptr<TObjeto>& objeto : objetos) {
        // A shift by +0 would turn a −0 of the file into +0.
        if (cena.Distancia != 0) objeto->Transladar(0, 0, cena.Distancia);
        cena.Adicionar(std::move(objeto));
    }
    return escala;
}
