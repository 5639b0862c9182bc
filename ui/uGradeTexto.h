#pragma once
#include <QTableWidget>

// A grid of texts that Tab walks as a form is walked: Tab and Shift+Tab go to the
// next or the previous cell, row by row, whether or not a cell is being edited (an
// edit is kept, and the next cell opens for editing), and past the last cell (or
// before the first) the focus leaves the grid for the next control.
class TGradeTexto : public QTableWidget {
    Q_OBJECT
public:
    TGradeTexto(int linhas, int colunas, QWidget* parent);

protected:
    // Entered by Tab it starts at the first cell, by Shift+Tab at the last.
    void focusInEvent(QFocusEvent* evento) override;
    bool focusNextPrevChild(bool proximo) override;
    QModelIndex moveCursor(CursorAction acao, Qt::KeyboardModifiers modificadores) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint dica) override;

private:
    // The cell after (or before) the current one; none past the end.
    QModelIndex Vizinha(bool proxima) const;
};
