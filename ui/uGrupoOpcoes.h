#pragma once
#include <QList>
#include <QRect>
#include <QString>
#include <QVariant>

class QGroupBox;
class QRadioButton;
class QWidget;

// An item of a radio group: its text and what checking it picks.
struct TOpcao {
    QString Texto;
    QVariant Dado;
};

// A radio group: a group box holding one radio button per item, in item order,
// laid out in columns filled top to bottom inside the box's frame. Its buttons
// exclude one another; Tab stops at the checked one, the arrows move between them.
QGroupBox& CriaGrupoOpcoes(QWidget& pai, const QString& nome, const QString& titulo, const QList<TOpcao>& itens,
                           QRect geometria, int colunas = 1);

// The index of the checked item, −1 when none is.
int ItemSelecionado(const QGroupBox& grupo);
// Checks the item at indice.
void SelecionaItem(QGroupBox& grupo, int indice);
// What the checked item picks; an invalid QVariant when none is checked.
QVariant DadoSelecionado(const QGroupBox& grupo);
// What an item of a radio group picks.
QVariant DadoDoItem(const QRadioButton& item);
// Checks the item that picks dado; none does, nothing changes.
void SelecionaDado(QGroupBox& grupo, const QVariant& dado);
