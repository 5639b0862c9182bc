#include "document/uExportacaoDireta.h"

#include "document/uDocumento.h"
#include "files/uArquivoDisco.h"
#include "platform/uMensagem.h"

bool ExportaImagemDoArquivo(const QString& arquivo, const QString& saida, int escala, bool ajustar) {
    if (MesmoArquivo(arquivo, saida)) {
        MostraMensagem(TDocumento::tr("A imagem não pode ser gravada sobre o arquivo que ela mostra: %1.")
                           .arg(saida)
                           .toStdString());
        return false;
    }
    TDocumento documento;
    documento.DefineAjusteAoImportar(ajustar);
    return documento.AbreArquivo(arquivo) && documento.ExportaImagem(saida, escala);
}
