#pragma once
#include <QRect>
#include <QStringList>

class QGroupBox;
class QWidget;

// A radio group: a group box holding one radio button per item, in item order,
// laid out in columns filled top to bottom inside the box's frame. Its buttons
// exclude one another; Tab stops at the checked one, the arrows move between them.
QGroupBox& CriaGrupoOpcoes(QWidget& pai, const QString& nome, const QString& titulo, const QStringList& itens,
                           QRect geometria, int colunas = 1);

// The index of the checked item, −1 when none is.
int ItemSelecionado(const QGroupBox& grupo);
// Checks the item at indice.
void SelecionaItem(QGroupBox& grupo, int indice);
