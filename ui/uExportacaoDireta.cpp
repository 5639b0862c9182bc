/*
 * Exports a model or scene file as an image without a form: the initial scene is set up first, the
 * file is loaded into it, and the same viewport serves throughout.
 */
#include "ui/uExportacaoDireta.h"

#include "ui/uArquivoCena.h"
#include "ui/uArquivoObj.h"
#include "ui/uCenaInicial.h"
#include "ui/uExportaImagem.h"
#include "ui/uImportacao.h"
#include "viewing/uCena.h"

void ExportaImagemDoArquivo(const QString& arquivo, const QString& saida) {
    const TViewport viewport = ViewportInicial();
    TCena cena(WindowInicial(viewport));
    MontaCenaInicial(cena, viewport);
    if (EModeloObj(arquivo))
        ImportaModelo(LeObj(arquivo), cena);
    else
        AplicaConteudo(LeCena(arquivo), cena);
    ExportaImagem(saida, cena, viewport);
}
