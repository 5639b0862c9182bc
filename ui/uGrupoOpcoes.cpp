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
constexpr const char* PropriedadeDado = "dado";  // where each radio button keeps what it picks

QList<QRadioButton*> Itens(const QGroupBox& grupo) {
    return grupo.findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
}

// Tab enters the group at its checked item only; the arrows still move between items.
void DeixaSoOMarcadoNaTabulacao(const QGroupBox& grupo) {
    for (QRadioButton* item : Itens(grupo)) item->setFocusPolicy(item->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

}  // namespace

QGroupBox& CriaGrupoOpcoes(QWidget& pai, const QString& nome, const QString& titulo, const QList<TOpcao>& itens,
                           QRect geometria, int colunas) {
    QGroupBox* grupo = &CriaGrupo(pai, nome, titulo, geometria);
    const int linhas = (static_cast<int>(itens.size()) + colunas - 1) / colunas;
    const int larguraColuna = (geometria.width() - 2 * MargemLateral) / colunas;
    const int alturaLinha = (geometria.height() - MargemTitulo - MargemInferior) / std::max(linhas, 1);
    const int altura = std::min(alturaLinha, AlturaItem);
    // Where the style starts the box's contents: under the title, at or below the
    // frame's top line.
    const int topoDoConteudo = grupo->contentsRect().top();
    int livre = topoDoConteudo;  // the first row clear of the frame and of the item above
    for (int i = 0; i < itens.size(); ++i) {
        auto* botao = new QRadioButton(itens[i].Texto, grupo);  // owned by the group
        botao->setProperty(PropriedadeDado, itens[i].Dado);
        if (i % linhas == 0) livre = topoDoConteudo;
        // An item that would cross the frame's top line, or the item above it once
        // that one has moved, moves down only as far as it must.
        const int topo = std::max(MargemTitulo + (i % linhas) * alturaLinha + (alturaLinha - altura) / 2, livre);
        botao->setGeometry(MargemLateral + (i / linhas) * larguraColuna, topo, larguraColuna, altura);
        livre = topo + altura;
        QObject::connect(botao, &QRadioButton::toggled, grupo, [grupo](bool marcado) {
            if (marcado) DeixaSoOMarcadoNaTabulacao(*grupo);
        });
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

QVariant DadoDoItem(const QRadioButton& item) { return item.property(PropriedadeDado); }

QVariant DadoSelecionado(const QGroupBox& grupo) {
    const int item = ItemSelecionado(grupo);
    return item < 0 ? QVariant() : DadoDoItem(*Itens(grupo).at(item));
}

void SelecionaDado(QGroupBox& grupo, const QVariant& dado) {
    for (QRadioButton* item : Itens(grupo))
        if (DadoDoItem(*item) == dado) item->setChecked(true);
}
