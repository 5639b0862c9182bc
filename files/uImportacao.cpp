#include "files/uImportacao.h"

#include <QFileInfo>

#include "viewing/uCena.h"

bool EModeloObj(const QString& caminho) {
    return QFileInfo(caminho).suffix().compare(QStringLiteral("obj"), Qt::CaseInsensitive) == 0;
}

void ImportaModelo(std::vector<std::unique_ptr<TObjeto>> objetos, TCena& cena) {
    for (std::unique_ptr<TObjeto>& objeto : objetos) {
        // A shift by +0 would turn a −0 of the file into +0.
        if (cena.Distancia != 0) objeto->Transladar(0, 0, cena.Distancia);
        cena.Adicionar(std::move(objeto));
    }
}
