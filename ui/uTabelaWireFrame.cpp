/*
 * Moves wireframe vertices between an editable table and TVertice records. Carrega writes each
 * cell's text and keeps the exact number and that same text in the item's data; AplicaExatos and
 * Intacta later compare the current text with the kept one to tell whether the cell was edited. Le
 * converts the texts to numbers, and the two LigacaoInvalida check the link columns and word a
 * message for the first bad one. Rows count from 0 in the widget, vertices from 1 outside it.
 */
#include "ui/uTabelaWireFrame.h"

#include <QCoreApplication>
#include <QSignalBlocker>
#include <QTableWidget>
#include <algorithm>
#include <cmath>
#include <functional>

#include "ui/uConversao.h"
#include "ui/uFormatacao.h"

namespace {

constexpr int PrimeiraLigacao = 3;  // the column of N1
// A row added by Acrescenta alone has neither of these, which is how it differs from a loaded one.
constexpr int PapelExato = Qt::UserRole, PapelTextoExato = Qt::UserRole + 1;

// Lets one loop over the columns read or write every field: column 3 is N1, column 8 is N6. The
// reference points into v.
double& Campo(TVertice& v, int coluna) {
    std::array<double*, TTabelaWireFrame::Colunas> campos{&v.X,  &v.Y,  &v.Z,  &v.N1, &v.N2,
                                                          &v.N3, &v.N4, &v.N5, &v.N6};
    return *campos[static_cast<std::size_t>(coluna)];
}

// The link's text names a vertex of 1 … quantos, or is 0; a text that is not a
// number is the conversion's business.
bool LigacaoValida(const QString& texto, int quantos) {
    double n = 0;
    try {
        n = StrToFloat(texto);
    } catch (const TErroConversao&) {
        return true;
    }
    // With quantos = 8, the values 0, 1 and 8 pass; 2.5, -1 and 9 do not.
    return n == 0 || (n == std::floor(n) && n >= 1 && n <= quantos);
}

QString Texto(const QTableWidget& tabela, int linha, int coluna) {
    const QTableWidgetItem* item = tabela.item(linha, coluna);
    return item ? item->text() : QString();
}

// A vertice of 0 means that the texts have no row yet, and the message then names just the link.
QString Mensagem(int vertice, int ligacao, const QString& texto, int quantos) {
    const QString onde =
        vertice > 0
            ? QCoreApplication::translate("TTabelaWireFrame", "O vértice %1 tem a ligação N%2 = %3").arg(vertice)
            : QCoreApplication::translate("TTabelaWireFrame", "A ligação N%2 = %3");
    // Each arg fills the lowest-numbered marker left, so the link and its text land on %2 and %3
    // in either sentence.
    return QCoreApplication::translate("TTabelaWireFrame",
                                       "%1, que não é um vértice do WireFrame: use 0 (nenhuma) ou um número de 1 a %4.")
        .arg(onde.arg(ligacao).arg(texto.trimmed()))
        .arg(quantos);
}

}  // namespace

int TTabelaWireFrame::NumVertices() const { return tabela_.rowCount(); }

void TTabelaWireFrame::Limpa() { tabela_.setRowCount(0); }

void TTabelaWireFrame::Acrescenta(const TTextos& textos) {
    const QSignalBlocker quieta(tabela_);  // the row is told about once it is whole
    const int linha = tabela_.rowCount();
    tabela_.insertRow(linha);
    for (int c = 0; c < Colunas; ++c)
        tabela_.setItem(linha, c, new QTableWidgetItem(textos[static_cast<std::size_t>(c)]));
}

// Both spans are indexed by k, so exatos must be at least as long as mostrados.
void TTabelaWireFrame::Carrega(std::span<const TVertice> mostrados, std::span<const TVertice> exatos) {
    // Covers the setData calls as well; the blocker inside Acrescenta restores this blocked state
    // when it ends.
    const QSignalBlocker quieta(tabela_);
    Limpa();
    for (std::size_t k = 0; k < mostrados.size(); ++k) {
        TVertice mostrado = mostrados[k], exato = exatos[k];
        TTextos textos;
        for (int c = 0; c < Colunas; ++c) textos[static_cast<std::size_t>(c)] = FormataGeral(Campo(mostrado, c));
        Acrescenta(textos);
        for (int c = 0; c < Colunas; ++c) {
            QTableWidgetItem* item = tabela_.item(static_cast<int>(k), c);
            item->setData(PapelExato, Campo(exato, c));
            item->setData(PapelTextoExato, item->text());
        }
    }
}

bool TTabelaWireFrame::RemoveSelecionados() {
    QList<int> linhas;
    for (const QTableWidgetItem* item : tabela_.selectedItems())
        if (!linhas.contains(item->row())) linhas << item->row();
    if (linhas.isEmpty() && tabela_.currentRow() >= 0) linhas << tabela_.currentRow();
    // Highest row first: with rows 1 and 3 chosen, removing 1 first would turn 3 into 2 and the
    // wrong row would go next.
    std::sort(linhas.begin(), linhas.end(), std::greater<>());
    for (int linha : linhas) tabela_.removeRow(linha);
    return !linhas.isEmpty();
}

void TTabelaWireFrame::Le(TTabelaVertices& destino) const {
    const int n = std::min(NumVertices(), static_cast<int>(destino.size()));
    // Converted into a copy, so a throw halfway leaves destino untouched; records past row n keep
    // their values.
    TTabelaVertices lidos = destino;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < Colunas; ++c)
            Campo(lidos[static_cast<std::size_t>(r)], c) = StrToFloat(Texto(tabela_, r, c));
    destino = lidos;
}

void TTabelaWireFrame::AplicaExatos(int k, TVertice& vertice) const {
    for (int c = 0; c < Colunas; ++c) {
        const QTableWidgetItem* item = tabela_.item(k - 1, c);
        // Only the text is compared, so a cell changed and then typed back the same gets its exact
        // value again.
        if (item && item->data(PapelExato).isValid() && item->text() == item->data(PapelTextoExato).toString())
            Campo(vertice, c) = item->data(PapelExato).toDouble();
    }
}

// The count alone would miss a row removed and another added in its place; the missing PapelExato
// gives that away.
bool TTabelaWireFrame::Intacta(int carregados) const {
    if (NumVertices() != carregados) return false;
    for (int r = 0; r < carregados; ++r)
        for (int c = 0; c < Colunas; ++c) {
            const QTableWidgetItem* item = tabela_.item(r, c);
            if (!item || !item->data(PapelExato).isValid() || item->text() != item->data(PapelTextoExato).toString())
                return false;
        }
    return true;
}

// Goes row by row, left to right: a bad column 5 in row 0 is reported as link N3 of vertex 1.
std::optional<QString> TTabelaWireFrame::LigacaoInvalida(int quantos) const {
    for (int r = 0; r < NumVertices(); ++r)
        for (int c = PrimeiraLigacao; c < Colunas; ++c)
            if (const QString texto = Texto(tabela_, r, c); !LigacaoValida(texto, quantos))
                return Mensagem(r + 1, c - PrimeiraLigacao + 1, texto, quantos);
    return std::nullopt;
}

std::optional<QString> TTabelaWireFrame::LigacaoInvalida(const TTextos& textos, int quantos) {
    for (int c = PrimeiraLigacao; c < Colunas; ++c)
        if (const QString& texto = textos[static_cast<std::size_t>(c)]; !LigacaoValida(texto, quantos))
            return Mensagem(0, c - PrimeiraLigacao + 1, texto, quantos);
    return std::nullopt;
}
