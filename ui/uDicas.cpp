#include "ui/uDicas.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace {

struct TDica {
    const char* Nome;  // the control's or the action's objectName
    const char* Texto;  // UTF-8
};

// Buttons and fields, by the names the layout gives them.
constexpr TDica DicasControles[] = {
    {"ListDisplayFile", "Os objetos da cena, na ordem do display file. Delete exclui o selecionado; Insert "
                        "adiciona um; duplo clique edita"},
    {"btIncluir", "Insere um objeto (Alt+A; Insert na lista)"},
    {"ButtonTranslada", "Aplica uma transformação no objeto selecionado (Alt+T; duplo clique na vista)"},
    {"Button2", "Desloca a vista 10 para cima (seta para cima, na vista)"},
    {"Button5", "Desloca a vista 10 para baixo (seta para baixo, na vista)"},
    {"Button4", "Desloca a vista 10 para a esquerda (seta para a esquerda, na vista)"},
    {"Button3", "Desloca a vista 10 para a direita (seta para a direita, na vista)"},
    {"Button1", "Aproxima a vista 10 em Z (Page Up, na vista)"},
    {"Button6", "Afasta a vista 10 em Z (Page Down, na vista)"},
    {"ButtonZoomIn", "Diminui a window 20 de cada lado: mostra menos, maior (+ ou a roda do mouse, na vista)"},
    {"ButtonZoomOut", "Aumenta a window 20 de cada lado: mostra mais, menor (- ou a roda do mouse, na vista)"},
    {"Edit1", "O ângulo, em graus inteiros, das rotações da window"},
    {"Button7", "Gira a window pelo ângulo em torno do eixo X"},
    {"Button8", "Gira a window pelo ângulo em torno do eixo Y"},
    {"Button9", "Gira a window pelo ângulo em torno do eixo Z"},
    {"ViewPort", "A vista: a roda do mouse dá zoom, arrastar desloca, um clique seleciona o objeto mais "
                 "perto e um duplo clique o transforma; com a vista clicada, as setas, Page Up, Page Down, + e -"},
};

// Choices that have no names of their own, by their captions.
constexpr TDica DicasOpcoes[] = {
    {"Paralela", "Projeção paralela: vê o que tem Z ≥ 0"},
    {"Perspectiva", "Projeção perspectiva: o observador na origem, o plano de projeção em Z = 50; afasta "
                    "todos os objetos 50 em Z"},
    {"Rotacionar sobre a Origem", "Gira em torno do eixo escolhido, passando pela origem"},
    {"Rotacionar sobre um Ponto de Eixo", "Gira como sobre a origem; um ponto sozinho fica onde está"},
    {"Rotacionar sobre o Centro do Objeto", "Gira em torno do eixo escolhido, passando pelo centro do objeto"},
    {"X", "Gira em torno do eixo X"},
    {"Y", "Gira em torno do eixo Y"},
    {"Z", "Gira em torno do eixo Z"},
};

constexpr TDica DicasInclusao[] = {
    {"EditNome", "O nome do objeto, mostrado na lista"},
    {"PageControlObjetos", "O tipo do objeto: escolha a aba e preencha"},
    {"EditX", "X do ponto, inteiro"},
    {"EditY", "Y do ponto, inteiro"},
    {"EditZ", "Z do ponto, inteiro"},
    {"EditX1", "X do ponto inicial, inteiro"},
    {"EditY1", "Y do ponto inicial, inteiro"},
    {"EditZ1", "Z do ponto inicial, inteiro"},
    {"EditX2", "X do ponto final, inteiro"},
    {"EditY2", "Y do ponto final, inteiro"},
    {"EditZ2", "Z do ponto final, inteiro"},
    {"SGPoligono", "Os vértices do polígono, um por linha (X, Y, Z inteiros); as linhas vazias não contam"},
    {"SGBezier", "Os 4 pontos de controle da curva de Bézier (X, Y, Z inteiros)"},
    {"SGSpline", "Os pontos de controle da B-spline, um por linha (X, Y, Z inteiros); são precisos 4 para uma curva"},
    {"SGWireFrame", "Os vértices do wireframe: X, Y, Z e os vértices N1 … N6 aos quais cada um se liga"},
    {"Edit1", "X do vértice a adicionar"},
    {"Edit2", "Y do vértice a adicionar"},
    {"Edit3", "Z do vértice a adicionar"},
    {"Edit4", "Um vértice ao qual este se liga (0: nenhum)"},
    {"Edit5", "Um vértice ao qual este se liga (0: nenhum)"},
    {"Edit6", "Um vértice ao qual este se liga (0: nenhum)"},
    {"Edit7", "Um vértice ao qual este se liga (0: nenhum)"},
    {"Edit8", "Um vértice ao qual este se liga (0: nenhum)"},
    {"Edit9", "Um vértice ao qual este se liga (0: nenhum)"},
    {"Button3", "Acrescenta o vértice acima ao wireframe"},
    {"ButtonRemovePonto", "Tira o vértice selecionado do wireframe"},
    {"SGSuperficie", "Os 16 pontos de controle da superfície (X, Y, Z inteiros)"},
    {"ComboBoxSuperficie", "A superfície da lista de onde copiar quatro pontos"},
    {"ComboBoxDe", "Os quatro pontos da superfície escolhida a copiar"},
    {"ComboBoxPara", "As quatro linhas da grade que recebem os pontos"},
    {"BitBtn1", "Copia os quatro pontos \"De\" da superfície escolhida para as linhas \"Para\" da grade"},
    {"Button1", "Inclui o objeto descrito (Enter)"},
    {"Button2", "Fecha sem incluir nada (Esc)"},
};

constexpr TDica DicasTransformacao[] = {
    {"PageControlTransform", "A transformação: escolha a aba e preencha"},
    {"EditDx", "Quanto somar a X"},
    {"EditDy", "Quanto somar a Y"},
    {"EditDz", "Quanto somar a Z"},
    {"EditAngulo", "O ângulo da rotação, em graus inteiros"},
    {"EditSx", "O fator de X"},
    {"EditSy", "O fator de Y"},
    {"EditSz", "O fator de Z"},
    {"CheckBoxOrigem", "Escalona em relação à origem; desmarcado, em relação ao centro do objeto"},
    {"Button1", "Aplica a transformação ao objeto selecionado (Enter)"},
    {"Button2", "Fecha sem transformar nada (Esc)"},
};

constexpr TDica DicasAcoes[] = {
    {"ActionNovo", "Começa de novo com a cena inicial, os dois eixos"},
    {"ActionAbrir", "Abre uma cena (.qtz)"},
    {"ActionSalvar", "Grava a cena no seu arquivo"},
    {"ActionSalvarComo", "Grava a cena num arquivo novo"},
    {"ActionImportarObj", "Acrescenta à cena os objetos de um modelo OBJ"},
    {"ActionExportarObj", "Grava os objetos da cena como um modelo OBJ"},
    {"ActionExportarImagem", "Grava o desenho da vista em PNG (1×, 2× ou 4×) ou SVG"},
    {"ActionSair", "Fecha o programa"},
    {"ActionDesfazer", "Desfaz o último comando que mudou a cena"},
    {"ActionRefazer", "Refaz o que foi desfeito"},
    {"ActionEditarObjeto", "Abre o objeto selecionado em \"Editar Objeto\" para mudá-lo"},
    {"ActionExcluir", "Tira da cena o objeto selecionado, na lista ou na vista"},
    {"ActionInspecionar", "Mostra os pontos do objeto selecionado e cada segmento dele pelo pipeline"},
    {"ActionEnquadrarTudo", "Traz todos os objetos para a vista, movendo-os e com o zoom"},
    {"ActionEnquadrarSelecao", "Traz o objeto selecionado para a vista, movendo todos e com o zoom"},
    {"ActionManual", "Abre este manual do programa"},
    {"ActionSobre", "A versão do programa e a sua licença"},
};

void Define(QWidget& controle, const QString& texto) {
    controle.setToolTip(texto);
    controle.setStatusTip(texto);
}

template <std::size_t N>
void DefinePorNome(QWidget& raiz, const TDica (&dicas)[N]) {
    for (const TDica& dica : dicas)
        if (auto* controle = raiz.findChild<QWidget*>(QString::fromLatin1(dica.Nome)))
            Define(*controle, QString::fromUtf8(dica.Texto));
    for (QWidget* item : raiz.findChildren<QWidget*>())
        for (const TDica& dica : DicasOpcoes)
            if (item->inherits("QRadioButton") && item->property("text").toString() == QString::fromUtf8(dica.Nome))
                Define(*item, QString::fromUtf8(dica.Texto));
}

}  // namespace

void DefineDicasDosDialogos(QWidget& formIncluir, QWidget& formTransform) {
    DefinePorNome(formIncluir, DicasInclusao);
    DefinePorNome(formTransform, DicasTransformacao);
}

void DefineDicasDoMain(QWidget& formMain) {
    DefinePorNome(formMain, DicasControles);
    // A menu item's key is shown beside it; the hint adds it for the tool tip.
    for (QAction* acao : formMain.findChildren<QAction*>()) {
        for (const TDica& dica : DicasAcoes) {
            if (acao->objectName() != QLatin1StringView(dica.Nome)) continue;
            QString texto = QString::fromUtf8(dica.Texto);
            if (!acao->shortcut().isEmpty())
                texto += QStringLiteral(" (%1)").arg(acao->shortcut().toString(QKeySequence::NativeText));
            acao->setToolTip(texto);
            acao->setStatusTip(texto);
        }
    }
    for (QMenu* menu : formMain.findChildren<QMenu*>()) menu->setToolTipsVisible(true);
}
