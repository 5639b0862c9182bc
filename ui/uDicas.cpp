/*
 * Gives the forms' controls and menu actions their tool tips and status tips from constant tables.
 * Named widgets are found by object name, and radio buttons by the value they pick; both paths end
 * in Define. Actions are matched by name in a table of their own and get their shortcut added. The
 * forms must already hold their controls and actions, with shortcuts set, when the two public
 * functions run, since what is added later gets no hint.
 */
#include "ui/uDicas.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QRadioButton>
#include <QWidget>

#include "model/uRotacao.h"
#include "ui/uGrupoOpcoes.h"
#include "viewing/uNavegacao.h"

namespace {

// Holds pointers to string literals, so the tables are constants that need no construction at
// start. The texts are marked for translation here but looked up only when a hint is set.
struct TDica {
    const char* Nome;  // the control's or the action's objectName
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

// A table for each form, because names repeat between them: Button1 moves the view closer on the
// main form but includes the object here, and Edit1 is an angle there and a vertex's X here. A row
// put in the wrong table would label another control without any error.
constexpr TDica DicasInclusao[] = {
    {"EditNome", QT_TRANSLATE_NOOP("TDicas", "O nome do objeto, mostrado na lista")},
    {"PageControlObjetos", QT_TRANSLATE_NOOP("TDicas", "O tipo do objeto: escolha a aba e preencha")},
    {"EditX", QT_TRANSLATE_NOOP("TDicas", "X do ponto, inteiro")},
    {"EditY", QT_TRANSLATE_NOOP("TDicas", "Y do ponto, inteiro")},
    {"EditZ", QT_TRANSLATE_NOOP("TDicas", "Z do ponto, inteiro")},
    {"EditX1", QT_TRANSLATE_NOOP("TDicas", "X do ponto inicial, inteiro")},
    {"EditY1", QT_TRANSLATE_NOOP("TDicas", "Y do ponto inicial, inteiro")},
    {"EditZ1", QT_TRANSLATE_NOOP("TDicas", "Z do ponto inicial, inteiro")},
    {"EditX2", QT_TRANSLATE_NOOP("TDicas", "X do ponto final, inteiro")},
    {"EditY2", QT_TRANSLATE_NOOP("TDicas", "Y do ponto final, inteiro")},
    {"EditZ2", QT_TRANSLATE_NOOP("TDicas", "Z do ponto final, inteiro")},
    {"SGPoligono",
     QT_TRANSLATE_NOOP("TDicas",
                       "Os vértices do polígono, um por linha (X, Y, Z inteiros); as linhas vazias não contam")},
    {"SGBezier", QT_TRANSLATE_NOOP("TDicas", "Os 4 pontos de controle da curva de Bézier (X, Y, Z inteiros)")},
    {"SGSpline",
     QT_TRANSLATE_NOOP(
         "TDicas",
         "Os pontos de controle da B-spline, um por linha (X, Y, Z inteiros); são precisos 4 para uma curva")},
    {"SGWireFrame",
     QT_TRANSLATE_NOOP("TDicas", "Os vértices do wireframe: X, Y, Z e os vértices N1 … N6 aos quais cada um se liga")},
    {"Edit1", QT_TRANSLATE_NOOP("TDicas", "X do vértice a adicionar")},
    {"Edit2", QT_TRANSLATE_NOOP("TDicas", "Y do vértice a adicionar")},
    {"Edit3", QT_TRANSLATE_NOOP("TDicas", "Z do vértice a adicionar")},
    {"Edit4", QT_TRANSLATE_NOOP("TDicas", "Um vértice ao qual este se liga (0: nenhum)")},
    {"Edit5", QT_TRANSLATE_NOOP("TDicas", "Um vértice ao qual este se liga (0: nenhum)")},
    {"Edit6", QT_TRANSLATE_NOOP("TDicas", "Um vértice ao qual este se liga (0: nenhum)")},
    {"Edit7", QT_TRANSLATE_NOOP("TDicas", "Um vértice ao qual este se liga (0: nenhum)")},
    {"Edit8", QT_TRANSLATE_NOOP("TDicas", "Um vértice ao qual este se liga (0: nenhum)")},
    {"Edit9", QT_TRANSLATE_NOOP("TDicas", "Um vértice ao qual este se liga (0: nenhum)")},
    {"Button3", QT_TRANSLATE_NOOP("TDicas", "Acrescenta o vértice acima ao wireframe")},
    {"ButtonRemovePonto", QT_TRANSLATE_NOOP("TDicas", "Tira o vértice selecionado do wireframe")},
    {"SGSuperficie", QT_TRANSLATE_NOOP("TDicas", "Os 16 pontos de controle da superfície (X, Y, Z inteiros)")},
    {"ComboBoxSuperficie", QT_TRANSLATE_NOOP("TDicas", "A superfície da lista de onde copiar quatro pontos")},
    {"ComboBoxDe", QT_TRANSLATE_NOOP("TDicas", "Os quatro pontos da superfície escolhida a copiar")},
    {"ComboBoxPara", QT_TRANSLATE_NOOP("TDicas", "As quatro linhas da grade que recebem os pontos")},
    {"BitBtn1",
     QT_TRANSLATE_NOOP("TDicas",
                       "Copia os quatro pontos \"De\" da superfície escolhida para as linhas \"Para\" da grade")},
    {"ButtonCor", QT_TRANSLATE_NOOP("TDicas", "A cor do traço do objeto")},
    {"CheckBoxPreencher", QT_TRANSLATE_NOOP("TDicas", "Preenche o polígono")},
    {"ButtonCorPreenchimento", QT_TRANSLATE_NOOP("TDicas", "A cor com que o polígono é preenchido")},
    {"Button1", QT_TRANSLATE_NOOP("TDicas", "Inclui o objeto descrito (Enter)")},
    {"Button2", QT_TRANSLATE_NOOP("TDicas", "Fecha sem incluir nada (Esc)")},
};

// Button1 and Button2 occur here once more, as this dialog's own OK and Cancel.
constexpr TDica DicasTransformacao[] = {
    {"PageControlTransform", QT_TRANSLATE_NOOP("TDicas", "A transformação: escolha a aba e preencha")},
    {"EditDx", QT_TRANSLATE_NOOP("TDicas", "Quanto somar a X")},
    {"EditDy", QT_TRANSLATE_NOOP("TDicas", "Quanto somar a Y")},
    {"EditDz", QT_TRANSLATE_NOOP("TDicas", "Quanto somar a Z")},
    {"EditAngulo", QT_TRANSLATE_NOOP("TDicas", "O ângulo da rotação, em graus inteiros")},
    {"EditSx", QT_TRANSLATE_NOOP("TDicas", "O fator de X")},
    {"EditSy", QT_TRANSLATE_NOOP("TDicas", "O fator de Y")},
    {"EditSz", QT_TRANSLATE_NOOP("TDicas", "O fator de Z")},
    {"CheckBoxOrigem",
     QT_TRANSLATE_NOOP("TDicas", "Escalona em relação à origem; desmarcado, em relação ao centro do objeto")},
    {"Button1", QT_TRANSLATE_NOOP("TDicas", "Aplica a transformação ao objeto selecionado (Enter)")},
    {"Button2", QT_TRANSLATE_NOOP("TDicas", "Fecha sem transformar nada (Esc)")},
};

// Names of QAction objects, which are not widgets: DefinePorNome would not find them, so
// DefineDicasDoMain walks this table itself.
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
    {"ActionEditarObjeto", QT_TRANSLATE_NOOP("TDicas", "Abre o objeto selecionado em \"Editar Objeto\" para mudá-lo")},
    {"ActionExcluir", QT_TRANSLATE_NOOP("TDicas", "Tira da cena o objeto selecionado, na lista ou na vista")},
    {"ActionInspecionar",
     QT_TRANSLATE_NOOP("TDicas", "Mostra os pontos do objeto selecionado e cada segmento dele pelo pipeline")},
    {"ActionEnquadrarTudo", QT_TRANSLATE_NOOP("TDicas", "Traz todos os objetos para a vista, movendo-os e com o zoom")},
    {"ActionEnquadrarSelecao",
     QT_TRANSLATE_NOOP("TDicas", "Traz o objeto selecionado para a vista, movendo todos e com o zoom")},
    {"ActionRecorteCohenSutherland",
     QT_TRANSLATE_NOOP("TDicas", "Recorta as retas na window pelo algoritmo de Cohen–Sutherland")},
    {"ActionRecorteLiangBarsky", QT_TRANSLATE_NOOP("TDicas", "Recorta as retas na window pelo algoritmo de Liang–Barsky")},
    {"ActionManual", QT_TRANSLATE_NOOP("TDicas", "Abre este manual do programa")},
    {"ActionSobre", QT_TRANSLATE_NOOP("TDicas", "A versão do programa e a sua licença")},
};

// The context "TDicas" must be the one given to QT_TRANSLATE_NOOP, or the translation is not found
// and the source text is shown. The language is the one in force at the call; a later change of
// translator needs the hints set again.
QString Texto(const char* dica) { return QCoreApplication::translate("TDicas", dica); }

QString DicaDaProjecao(TProjecao projecao) {
    // No default branch, so that a compiler that checks switches over enumerations can point out a
    // projection added without a hint.
    switch (projecao) {
        case TProjecao::Paralela: return Texto(QT_TRANSLATE_NOOP("TDicas", "Projeção paralela: vê o que tem Z ≥ 0"));
        case TProjecao::Perspectiva:
            return Texto(QT_TRANSLATE_NOOP("TDicas",
                                           "Projeção perspectiva: o observador na origem, o plano de projeção em Z = "
                                           "50; afasta todos os objetos 50 em Z"));
    }
    // Reached only with a value outside the cases above; the empty text makes DefinePorNome leave
    // the button as it is.
    return {};
}

// As with the projections, a mode outside the cases gives an empty text and so no hint.
QString DicaDoModo(TModoRotacao modo) {
    switch (modo) {
        case TModoRotacao::Origem:
            return Texto(QT_TRANSLATE_NOOP("TDicas", "Gira em torno do eixo escolhido, passando pela origem"));
        case TModoRotacao::PontoDeEixo:
            return Texto(QT_TRANSLATE_NOOP("TDicas", "Gira como sobre a origem; um ponto sozinho fica onde está"));
        case TModoRotacao::Centro:
            return Texto(
                QT_TRANSLATE_NOOP("TDicas", "Gira em torno do eixo escolhido, passando pelo centro do objeto"));
    }
    return {};
}

// Choices that have no names of their own, by what they pick; empty for another.
QString DicaDaOpcao(const QVariant& dado) {
    // The stored type tells the kind of choice, and it must match exactly: a plain int with the
    // number of a TProjecao matches none of these tests and gets no hint. Whoever fills a radio
    // group has to store the enumeration value itself.
    if (dado.metaType() == QMetaType::fromType<TProjecao>()) return DicaDaProjecao(dado.value<TProjecao>());
    if (dado.metaType() == QMetaType::fromType<TModoRotacao>()) return DicaDoModo(dado.value<TModoRotacao>());
    // One translated sentence serves for the axes; the letter goes in after the translation, so %1
    // has to survive in each language.
    if (dado.metaType() == QMetaType::fromType<TEixo>())
        return Texto(QT_TRANSLATE_NOOP("TDicas", "Gira em torno do eixo %1"))
            .arg(QChar(LetraDoEixo(dado.value<TEixo>())));
    return {};
}

// The same text goes to both places: the tool tip appears by the pointer, the status tip in the
// status bar of a main window that has one.
void Define(QWidget& controle, const QString& texto) {
    controle.setToolTip(texto);
    controle.setStatusTip(texto);
}

// Taking the array by reference keeps its length N in the type, so each table can be walked whole
// without a count or an end mark.
template <std::size_t N>
void DefinePorNome(QWidget& raiz, const TDica (&dicas)[N]) {
    // findChild searches all levels below raiz and gives null for a name that is not there; such a
    // row is passed over silently. After renaming a control, its row here has to be renamed too,
    // or the hint just disappears.
    for (const TDica& dica : dicas)
        if (auto* controle = raiz.findChild<QWidget*>(QString::fromLatin1(dica.Nome)))
            Define(*controle, Texto(dica.Texto));
    // Runs after the table, so a radio button that had a row there as well would end with the hint
    // of its choice. One whose data is of another kind keeps what it has.
    for (QRadioButton* item : raiz.findChildren<QRadioButton*>())
        if (const QString dica = DicaDaOpcao(DadoDoItem(*item)); !dica.isEmpty()) Define(*item, dica);
}

}  // namespace

// Each dialog is searched with its own table, which keeps the shared names apart; the radio
// buttons of both are covered by the same calls.
void DefineDicasDosDialogos(QWidget& formIncluir, QWidget& formTransform) {
    DefinePorNome(formIncluir, DicasInclusao);
    DefinePorNome(formTransform, DicasTransformacao);
}

// Handles the widgets first, then the actions, and last makes the menus show tool tips.
void DefineDicasDoMain(QWidget& formMain) {
    DefinePorNome(formMain, DicasControles);
    // A menu item's key is shown beside it; the hint adds it for the tool tip.
    for (QAction* acao : formMain.findChildren<QAction*>()) {
        for (const TDica& dica : DicasAcoes) {
            // An action whose name is not in the table, or that has none, goes through all rows
            // unmatched and keeps its own tips, as the entries of the recent files do with their
            // paths.
            if (acao->objectName() != QLatin1StringView(dica.Nome)) continue;
            QString texto = Texto(dica.Texto);
            // With Ctrl+Z as its shortcut, ActionDesfazer gets "Desfaz o último comando que mudou
            // a cena (Ctrl+Z)". NativeText spells the keys as the platform does. The text is fixed
            // here, so a shortcut changed later does not reach the hint.
            if (!acao->shortcut().isEmpty())
                texto += QStringLiteral(" (%1)").arg(acao->shortcut().toString(QKeySequence::NativeText));
            acao->setToolTip(texto);
            acao->setStatusTip(texto);
        }
    }
    // QMenu does not show its actions' tool tips unless told to, so without this the texts set
    // above would appear only as status tips while a menu is open.
    for (QMenu* menu : formMain.findChildren<QMenu*>()) menu->setToolTipsVisible(true);
}
