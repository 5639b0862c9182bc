#include "ui/uGrupoOpcoes.h"

#include <QGroupBox>
#include <QRadioButton>
#include <algorithm>

#include "ui/uControles.h"

namespace {

constexpr int MargemLateral = 8;
constexpr int MargemTitulo = 15;  // room for the group box's title
constexpr int MargemInferior = 4;
constexpr int AlturaItem = 17;

QList<QRadioButton*> Itens(const QGroupBox& grupo) {
    return grupo.findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
}

}  // namespace

QGroupBox& CriaGrupoOpcoes(QWidget& pai, const QString& nome, const QString& titulo, const QStringList& itens,
                           QRect geometria, int colunas) {
    QGroupBox* grupo = &CriaGrupo(pai, nome, titulo, geometria);
    const int linhas = (static_cast<int>(itens.size()) + colunas - 1) / colunas;
    const int larguraColuna = (geometria.width() - 2 * MargemLateral) / colunas;
    const int alturaLinha = (geometria.height() - MargemTitulo - MargemInferior) / std::max(linhas, 1);
    for (int i = 0; i < itens.size(); ++i) {
        auto* botao = new QRadioButton(itens[i], grupo);  // owned by the group
        const int altura = std::min(alturaLinha, AlturaItem);
        botao->setGeometry(MargemLateral + (i / linhas) * larguraColuna,
                           MargemTitulo + (i % linhas) * alturaLinha + (alturaLinha - altura) / 2, larguraColuna, altura);
    }
    return *grupo;
}

int ItemSelecionado(const QGroupBox& grupo) {
    const QList<QRadioButton*> itens = Itens(grupo);
    for (int i = 0; i < itens.size(); ++i)
        if (itens[i]->isChecked()) return i;
    return -1;
}

void SelecionaItem(QGroupBox& grupo, int indice) { Itens(grupo).at(indice)->setChecked(true); }
