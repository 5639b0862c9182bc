/*
 * Turns a scene or model file into a picture through a document that lives only for the call.
 */
#include "document/uExportacaoDireta.h"

#include "document/uDocumento.h"
#include "document/uFaltaDeMemoria.h"
#include "files/uArquivoDisco.h"
#include "files/uNomeDoSistema.h"
#include "platform/uMensagem.h"

bool ExportaImagemDoArquivo(const QString& arquivo, const QString& saida, int escala, bool ajustar) {
    // A saida that does not exist yet counts as a different file, so it passes.
    if (MesmoArquivo(arquivo, saida)) {
        MostraMensagem(TDocumento::tr("A imagem não pode ser gravada sobre o arquivo que ela mostra: %1.")
                           .arg(NomeLegivel(saida))
                           .toStdString());
        return false;
    }
    // The document's commands say when memory runs out; making it may run out first.
    try {
        TDocumento documento;
        documento.DefineAjusteAoImportar(ajustar);
        // The short circuit keeps a file that failed to open from being exported.
        return documento.AbreArquivo(arquivo) && documento.ExportaImagem(saida, escala);
    } catch (const std::bad_alloc&) {
        MostraFaltaDeMemoria(arquivo);
        return false;
    }
}
