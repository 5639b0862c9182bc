#pragma once
#include <QString>
#include <span>
#include <vector>

class QTableWidget;

// A row of a read-only table of texts: its heading and the text of each column
// (columns past the end of Celulas are empty).
struct TLinhaTabela {
    QString Titulo;
    std::vector<QString> Celulas;
};

// Brings the table to the rows given. Only the cells whose text changed are
// touched, and only they are measured: a column grows to the widest text it has
// shown, so that refilling a large table after a small change stays cheap.
void PreencheTabela(QTableWidget& tabela, std::span<const TLinhaTabela> linhas);
