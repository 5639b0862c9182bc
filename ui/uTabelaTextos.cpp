/*
 * Refills a table in place by comparing each cell with the text wanted, so an unchanged cell costs
 * one comparison.
 */
#include "ui/uTabelaTextos.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QTableWidget>

void PreencheTabela(QTableWidget& tabela, std::span<const TLinhaTabela> linhas) {
    const int antes = tabela.rowCount();
    const int depois = static_cast<int>(linhas.size());
    const int colunas = tabela.columnCount();
    tabela.setRowCount(depois);
    QHeaderView& cabecalho = *tabela.horizontalHeader();
    const QFontMetrics medida(tabela.font());
    // The style's margin on both sides of the text plus 8 pixels: a margin of 3 gives 14.
    const int folga = 2 * tabela.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &tabela) + 8;
    const QString vazia;
    for (int r = 0; r < depois; ++r) {
        const TLinhaTabela& linha = linhas[static_cast<std::size_t>(r)];
        // Rows past the old count have no items yet; these let the code below dereference them
        // without a null check. Older rows must already have theirs.
        if (r >= antes) {
            tabela.setVerticalHeaderItem(r, new QTableWidgetItem());
            for (int c = 0; c < colunas; ++c) tabela.setItem(r, c, new QTableWidgetItem());
        }
        QTableWidgetItem& titulo = *tabela.verticalHeaderItem(r);
        if (titulo.text() != linha.Titulo) titulo.setText(linha.Titulo);
        for (int c = 0; c < colunas; ++c) {
            const QString& texto = static_cast<std::size_t>(c) < linha.Celulas.size() ? linha.Celulas[c] : vazia;
            QTableWidgetItem& celula = *tabela.item(r, c);
            // A new cell that is to stay empty stops here too.
            if (celula.text() == texto) continue;
            celula.setText(texto);
            if (tabela.isColumnHidden(c)) continue;  // measured when it is shown
            const int largura = medida.horizontalAdvance(texto) + folga;
            if (largura > cabecalho.sectionSize(c)) cabecalho.resizeSection(c, largura);
        }
    }
}
