#pragma once
#include <QString>

class QListWidget;
class TCena;
class TObjeto;

// The list box of the display file: line i − 1 shows slot i as Tipo(Nome).

QString LinhaDaLista(const TObjeto& objeto);

// Refills the whole list from the display file.
void PreencheLista(QListWidget& lista, const TCena& cena);

// Slots slot to slot + quantidade − 1 have just received objects: their lines are
// put in place and the last of them is scrolled into view, with nothing selected.
void InsereLinhas(QListWidget& lista, const TCena& cena, int slot, int quantidade);

// The objects of those slots have left the display file: their lines go, and
// nothing is selected.
void RetiraLinhas(QListWidget& lista, int slot, int quantidade);
