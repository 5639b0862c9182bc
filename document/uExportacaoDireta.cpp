#include "document/uExportacaoDireta.h"

#include "document/uDocumento.h"

bool ExportaImagemDoArquivo(const QString& arquivo, const QString& saida, int escala, bool ajustar) {
    TDocumento documento;
    documento.DefineAjusteAoImportar(ajustar);
    return documento.AbreArquivo(arquivo) && documento.ExportaImagem(saida, escala);
}
