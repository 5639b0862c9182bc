#include "document/uExportacaoDireta.h"

#include "document/uDocumento.h"

bool ExportaImagemDoArquivo(const QString& arquivo, const QString& saida) {
    TDocumento documento;
    return documento.AbreArquivo(arquivo) && documento.ExportaImagem(saida);
}
