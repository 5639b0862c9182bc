/*
 * Keeps the list box in step with the display file, either refilled whole or changed only at the
 * slots concerned; slots count from 1 and rows from 0.
 */
#include "ui/uListaDisplayFile.h"

#include <QListWidget>

#include "viewing/uCena.h"

namespace {

QStringList Linhas(const TCena& cena, int slot, int quantidade) {
    QStringList linhas;
    linhas.reserve(quantidade);
    for (int i = slot; i < slot + quantidade; ++i) linhas << LinhaDaLista(cena.DisplayFile(i));
    return linhas;
}

}  // namespace

QString LinhaDaLista(const TObjeto& objeto) { return QString::fromStdString(objeto.Tipo + "(" + objeto.Nome + ")"); }

void PreencheLista(QListWidget& lista, const TCena& cena) {
    lista.clear();
    lista.addItems(Linhas(cena, 1, cena.NumObjetos()));
}

void InsereLinhas(QListWidget& lista, const TCena& cena, int slot, int quantidade) {
    if (quantidade <= 0) return;
    lista.insertItems(slot - 1, Linhas(cena, slot, quantidade));
    lista.clearSelection();
    // With slot 3 and quantidade 2 the new rows are 2 and 3, and 3 + 2 − 2 gives the last.
    lista.scrollToItem(lista.item(slot + quantidade - 2));
}

void RetiraLinhas(QListWidget& lista, int slot, int quantidade) {
    // From the last row up, so that a removal does not shift the rows still to go; takeItem()
    // hands over the item, hence the delete.
    for (int linha = slot + quantidade - 2; linha >= slot - 1; --linha) delete lista.takeItem(linha);
    lista.clearSelection();
}
