#include "document/uExportacaoDireta.h"

#include "files/uArquivoCena.h"
#include "files/uArquivoObj.h"
#include "document/uCenaInicial.h"
#include "raster/uExportaImagem.h"
#include "files/uImportacao.h"
#include "viewing/uCena.h"

void ExportaImagemDoArquivo(const QString& arquivo, const QString& saida, int escala, bool ajustar) {
    const TViewport viewport = ViewportInicial();
    TCena cena(WindowInicial(viewport));
    MontaCenaInicial(cena, viewport);
    if (EModeloObj(arquivo))
        ImportaModelo(LeObj(arquivo), cena, ajustar);
    else
        AplicaConteudo(LeCena(arquivo), cena);
    ExportaImagem(saida, cena, viewport, escala);
}
