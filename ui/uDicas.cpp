#include "ui/uDicas.h"

#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QMenu>
#include <QRadioButton>
#include <QWidget>

#include "ui/uGrupoOpcoes.h"
#include "viewing/uNavegacao.h"

namespace {

struct TDica {
    const char* Nome;   // the control's or the action's objectName
    const char* Texto;  // UTF-8
};

// Buttons and fields, by the names the layout gives them.
constexpr TDica DicasControles[] = {
    {"ListDisplayFile",
     QT_TRANSLATE_NOOP("TDicas",
                       "Os objetos da cena, na ordem do display file. Delete exclui o selecionado; Insert "
                       "adiciona um; duplo clique edita")},
    {"btIncluir", QT_TRANSLATE_NOOP("TDicas", "Insere um objeto (Alt+A; Insert na lista)")},
    {"ButtonTranslada",
     QT_TRANSLATE_NOOP("TDicas", "Aplica uma transformação no objeto selecionado (Alt+T; duplo clique na vista)")},
    {"Button2", QT_TRANSLATE_NOOP("TDicas", "Desloca a vista 10 para cima (seta para cima, na vista)")},
    {"Button5", QT_TRANSLATE_NOOP("TDicas", "Desloca a vista 10 para baixo (seta para baixo, na vista)")},
    {"Button4", QT_TRANSLATE_NOOP("TDicas", "Desloca a vista 10 para a esquerda (seta para a esquerda, na vista)")},
    {"Button3", QT_TRANSLATE_NOOP("TDicas", "Desloca a vista 10 para a direita (seta para a direita, na vista)")},
    {"Button1", QT_TRANSLATE_NOOP("TDicas", "Aproxima a vista 10 em Z (Page Up, na vista)")},
    {"Button6", QT_TRANSLATE_NOOP("TDicas", "Afasta a vista 10 em Z (Page Down, na vista)")},
    {"ButtonZoomIn",
     QT_TRANSLATE_NOOP("TDicas",
                       "Diminui a window 20 de cada lado: mostra menos, maior (+ ou a roda do mouse, na vista)")},
    {"ButtonZoomOut",
     QT_TRANSLATE_NOOP("TDicas",
                       "Aumenta a window 20 de cada lado: mostra mais, menor (- ou a roda do mouse, na vista)")},
    {"Edit1", QT_TRANSLATE_NOOP("TDicas", "O ângulo, em graus inteiros, das rotações da window")},
    {"Button7", QT_TRANSLATE_NOOP("TDicas", "Gira a window pelo ângulo em torno do eixo X")},
    {"Button8", QT_TRANSLATE_NOOP("TDicas", "Gira a window pelo ângulo em torno do eixo Y")},
    {"Button9", QT_TRANSLATE_NOOP("TDicas", "Gira a window pelo ângulo em torno do eixo Z")},
    {"ViewPort", QT_TRANSLATE_NOOP(
                     "TDicas",
                     "A vista: a roda do mouse dá zoom, arrastar desloca, um clique seleciona o objeto mais "
                     "perto e um duplo clique o transforma; com a vista clicada, as setas, Page Up, Page Down, + e -")},
};

// The projection's two items, which have no names of their own: found by what they pick.
struct TDicaProjecao {
    TProjecao Projecao;
    const char* Texto;  // UTF-8
};
constexpr TDicaProjecao DicasProjecao[] = {
    {TProjecao::Paralela, QT_TRANSLATE_NOOP("TDicas", "Projeção paralela: vê o que tem Z ≥ 0")},
    {TProjecao::Perspectiva,
     QT_TRANSLATE_NOOP("TDicas",
                       "Projeção perspectiva: o observador na origem, o plano de projeção em Z = 50; afasta "
                       "todos os objetos 50 em Z")},
};

constexpr TDica DicasAcoes[] = {
    {"ActionNovo", QT_TRANSLATE_NOOP("TDicas", "Começa de novo com a cena inicial, os dois eixos")},
    {"ActionAbrir", QT_TRANSLATE_NOOP("TDicas", "Abre uma cena (.qtz)")},
    {"ActionSalvar", QT_TRANSLATE_NOOP("TDicas", "Grava a cena no seu arquivo")},
    {"ActionSalvarComo", QT_TRANSLATE_NOOP("TDicas", "Grava a cena num arquivo novo")},
    {"ActionImportarObj", QT_TRANSLATE_NOOP("TDicas", "Acrescenta à cena os objetos de um modelo OBJ")},
    {"ActionExportarObj", QT_TRANSLATE_NOOP("TDicas", "Grava os objetos da cena como um modelo OBJ")},
    {"ActionExportarImagem", QT_TRANSLATE_NOOP("TDicas", "Grava o desenho da vista em PNG (1×, 2× ou 4×) ou SVG")},
    {"ActionSair", QT_TRANSLATE_NOOP("TDicas", "Fecha o programa")},
    {"ActionDesfazer", QT_TRANSLATE_NOOP("TDicas", "Desfaz o último comando que mudou a cena")},
    {"ActionRefazer", QT_TRANSLATE_NOOP("TDicas", "Refaz o que foi desfeito")},
    {"ActionEditarObjeto",
     QT_TRANSLATE_NOOP("TDicas", "Abre o objeto selecionado em \"Incluir Objetos\" para mudá-lo")},
    {"ActionInspecionar",
     QT_TRANSLATE_NOOP("TDicas", "Mostra os pontos do objeto selecionado e cada segmento dele pelo pipeline")},
    {"ActionManual", QT_TRANSLATE_NOOP("TDicas", "Abre este manual do programa")},
    {"ActionSobre", QT_TRANSLATE_NOOP("TDicas", "A versão do programa e a sua licença")},
};

QString Texto(const char* dica) { return QCoreApplication::translate("TDicas", dica); }

void Define(QWidget& controle, const QString& texto) {
    controle.setToolTip(texto);
    controle.setStatusTip(texto);
}

}  // namespace

void DefineDicasDoMain(QWidget& formMain) {
    for (const TDica& dica : DicasControles)
        if (auto* controle = formMain.findChild<QWidget*>(QString::fromLatin1(dica.Nome)))
            Define(*controle, Texto(dica.Texto));
    if (const auto* projecao = formMain.findChild<QGroupBox*>(QStringLiteral("RadioGroup1")))
        for (const TDicaProjecao& dica : DicasProjecao)
            if (QRadioButton* item = ItemDoDado(*projecao, QVariant::fromValue(dica.Projecao)))
                Define(*item, Texto(dica.Texto));
    // A menu item's key is shown beside it; the hint adds it for the tool tip.
    for (QAction* acao : formMain.findChildren<QAction*>()) {
        for (const TDica& dica : DicasAcoes) {
            if (acao->objectName() != QLatin1StringView(dica.Nome)) continue;
            QString texto = Texto(dica.Texto);
            if (!acao->shortcut().isEmpty())
                texto += QStringLiteral(" (%1)").arg(acao->shortcut().toString(QKeySequence::NativeText));
            acao->setToolTip(texto);
            acao->setStatusTip(texto);
        }
    }
    for (QMenu* menu : formMain.findChildren<QMenu*>()) menu->setToolTipsVisible(true);
}
