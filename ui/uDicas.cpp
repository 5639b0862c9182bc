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

// The projection's two items, which have no names of their own.
constexpr TDica DicasProjecao[] = {
    {"Paralela", "Projeção paralela: vê o que tem Z ≥ 0"},
    {"Perspectiva", "Projeção perspectiva: o observador na origem, o plano de projeção em Z = 50; afasta "
                    "todos os objetos 50 em Z"},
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

}  // namespace

void DefineDicasDoMain(QWidget& formMain) {
    for (const TDica& dica : DicasControles)
        if (auto* controle = formMain.findChild<QWidget*>(QString::fromLatin1(dica.Nome)))
            Define(*controle, QString::fromUtf8(dica.Texto));
    for (QWidget* item : formMain.findChildren<QWidget*>())
        for (const TDica& dica : DicasProjecao)
            if (item->inherits("QRadioButton") && item->property("text").toString() == QLatin1StringView(dica.Nome))
                Define(*item, QString::fromUtf8(dica.Texto));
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
