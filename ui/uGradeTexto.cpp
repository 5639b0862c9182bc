#include "ui/uGradeTexto.h"

#include <QFocusEvent>

TGradeTexto::TGradeTexto(int linhas, int colunas, QWidget* parent) : QTableWidget(linhas, colunas, parent) {
    setTabKeyNavigation(false);  // Tab is this grid's own, below
}

QModelIndex TGradeTexto::Vizinha(bool proxima) const {
    const QModelIndex atual = currentIndex();
    const int colunas = columnCount(), celulas = rowCount() * columnCount();
    if (celulas == 0) return {};
    // With no current cell, Tab starts at the first and Shift+Tab at the last.
    const int posicao = atual.isValid() ? atual.row() * colunas + atual.column() + (proxima ? 1 : -1)
                                        : (proxima ? 0 : celulas - 1);
    if (posicao < 0 || posicao >= celulas) return {};
    return model()->index(posicao / colunas, posicao % colunas, rootIndex());
}

void TGradeTexto::focusInEvent(QFocusEvent* evento) {
    const int celulas = rowCount() * columnCount();
    if (celulas > 0 && (evento->reason() == Qt::TabFocusReason || evento->reason() == Qt::BacktabFocusReason)) {
        const bool doFim = evento->reason() == Qt::BacktabFocusReason;
        setCurrentIndex(model()->index(doFim ? rowCount() - 1 : 0, doFim ? columnCount() - 1 : 0, rootIndex()));
    }
    QTableWidget::focusInEvent(evento);
}

bool TGradeTexto::focusNextPrevChild(bool proximo) {
    if (hasFocus()) {
        if (const QModelIndex vizinha = Vizinha(proximo); vizinha.isValid()) {
            setCurrentIndex(vizinha);
            return true;
        }
    }
    return QWidget::focusNextPrevChild(proximo);  // past the ends: on to the next control
}

QModelIndex TGradeTexto::moveCursor(CursorAction acao, Qt::KeyboardModifiers modificadores) {
    // Tab in an open editor asks for these; the grid does not wrap around.
    if (acao == MoveNext || acao == MovePrevious) return Vizinha(acao == MoveNext);
    return QTableWidget::moveCursor(acao, modificadores);
}

void TGradeTexto::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint dica) {
    const bool avanca = dica == QAbstractItemDelegate::EditNextItem;
    if ((avanca || dica == QAbstractItemDelegate::EditPreviousItem) && !Vizinha(avanca).isValid()) {
        // The edit is already kept; past the last cell the focus leaves the grid.
        QTableWidget::closeEditor(editor, QAbstractItemDelegate::NoHint);
        QWidget::focusNextPrevChild(avanca);
        return;
    }
    QTableWidget::closeEditor(editor, dica);
}
