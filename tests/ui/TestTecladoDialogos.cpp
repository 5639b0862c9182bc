/*
 * Drives the entry dialog and the transformation dialog from the keyboard and checks which button
 * Enter presses, which stops Tab visits and where the focus starts. Tests set up a page first,
 * then hand Exibe a callback that runs inside the dialog's modal loop, where it places the focus,
 * sends keys and checks the focus. Results that outlast the showing, such as Confirmado, the field
 * texts and the recorded messages, are compared once Exibe has returned. Most cases are rows of
 * parameter tables, and the expected Tab cycles start from the page control's tabs.
 */
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <functional>

#include "tests/ui/TestIncluirApoio.h"
#include "tests/ui/uTecladoTeste.h"
#include "ui/uFormTransformarObjetos.h"
#include "ui/uGrupoOpcoes.h"

namespace {

using TesteTeclado::AguardaFoco;
using TesteTeclado::CicloDeTabulacao;
using TesteTeclado::CicloInverso;
using TesteTeclado::Foco;
using TesteTeclado::TCiclo;
using TesteTeclado::TCliques;
using TesteTeclado::Tecla;
using TesteUi::Controle;

// Qt reports the main key and the keypad key under different codes, and the keypad one also
// carries a modifier, so a case must hold both parts to send either key faithfully.
struct TTecla {
    Qt::Key tecla;
    Qt::KeyboardModifiers modificadores;
};
constexpr TTecla Return{Qt::Key_Return, Qt::NoModifier};
constexpr TTecla EnterDoTeclado{Qt::Key_Enter, Qt::KeypadModifier};

// A case's name: its tab (without "TabSheet"), its control and its key.
std::string NomeDoCaso(const char* pagina, const char* controle, TTecla tecla) {
    // Dropping the eight characters of "TabSheet" turns "TabSheetPonto", "EditNome" and Return
    // into "PontoEditNomeReturn". A page name shorter than eight characters would make substr
    // throw. The result has to be unique within its suite and made of letters, digits and
    // underscores, as GoogleTest demands.
    return std::string(pagina).substr(8) + controle + (tecla.tecla == Qt::Key_Return ? "Return" : "Enter");
}

// Both dialogs, with the messages that their commands show recorded.
class TecladoDialogos : public TesteIncluir::TesteDialogo {
protected:
    // GoogleTest builds a new fixture for each test, so what one case types or checks in this
    // dialog does not reach the next.
    TFormTransform transformacao;

    // Shows the dialog modally, as the main window does, and runs the answer once the
    // focus has come to it. Tells whether the dialog was still open after the answer.
    bool Exibe(QDialog& janela, const std::function<void()>& resposta) {
        // Both lambdas capture by reference, which holds because the locals of this call outlive
        // the modal run.
        bool abertoDepois = false;
        TesteUi::ExecutaComModais([&] { janela.exec(); }, {[&](QDialog& aberto) {
                                      // A window gets its focus only through events handled after
                                      // it is shown; keys sent earlier could go to no widget or to
                                      // the wrong one.
                                      AguardaFoco(aberto);
                                      resposta();
                                      // Read while the modal loop is still running: once exec has
                                      // returned the dialog is hidden, however it was closed, and
                                      // the answer would tell nothing.
                                      abertoDepois = aberto.isVisible();
                                  }});
        return abertoDepois;
    }

    // Picks the tab by object name. The page is looked up inside the tab widget, so the two names
    // must belong together.
    static void MostraAba(QDialog& janela, const char* paginas, const char* pagina) {
        auto& abas = Controle<QTabWidget>(janela, QString::fromLatin1(paginas));
        abas.setCurrentWidget(&Controle<QWidget>(abas, QString::fromLatin1(pagina)));
    }
    // Gives the control, named as the Tab cycles name it, the focus as Tab would, and
    // checks that it has it.
    static void Foca(QDialog& janela, const char* nome) {
        // Names are tried as object names first. The result is null when none matches, which
        // leaves room for the search by text below.
        QWidget* controle = janela.findChild<QWidget*>(QString::fromUtf8(nome));
        // In a tab widget it is the tab bar that takes the keyboard focus, although Foco is still
        // expected to report the page control's name.
        if (auto* paginas = qobject_cast<QTabWidget*>(controle)) controle = paginas->tabBar();
        // Radio buttons are known by their text, such as "Z" or "Rotacionar sobre a Origem". The
        // null test keeps a widget already found by object name from being replaced, and makes the
        // first matching text win.
        for (QRadioButton* item : janela.findChildren<QRadioButton*>())
            if (controle == nullptr && item->text() == QString::fromUtf8(nome)) controle = item;
        // A failed ASSERT returns from Foca only; the calling callback goes on and sends its keys
        // to whatever has the focus.
        ASSERT_NE(controle, nullptr) << nome;
        // The reason matters: a line edit reached by Tab selects its whole text, so the keys typed
        // next replace it instead of adding to it.
        controle->setFocus(Qt::TabFocusReason);
        // A hidden or disabled widget does not take the focus, and this stops such a case from
        // passing on another control's behaviour.
        ASSERT_EQ(Foco(), nome);
    }
};

// ---- Enter in the entry dialog ----

struct TCasoEnterIncluir {
    const char* pagina;
    const char* controle;
    TTecla tecla;
    const char* pressionado;  // the button that Enter must press
    bool aberto;              // the dialog is still open afterwards
    // The dialog's vertex count afterwards: 1 where Enter pressed Button3, 0 in the other rows.
    int vertices;
};

// Lets GoogleTest name the case in its reports instead of dumping bytes. It is found through the
// argument's namespace, so it must stay in the same one as the struct.
void PrintTo(const TCasoEnterIncluir& caso, std::ostream* saida) { *saida << caso.pagina << " " << caso.controle; }

class EnterIncluir : public TecladoDialogos, public ::testing::WithParamInterface<TCasoEnterIncluir> {};

// One body serves all three outcomes: confirming, cancelling and adding a vertex with the dialog
// left open.
TEST_P(EnterIncluir, PressesTheFocusedButtonAddsAVertexInItsFieldsAndElseConfirms) {
    const TCasoEnterIncluir caso = GetParam();
    TesteIncluir::MostraPagina(dialogo, caso.pagina);
    const TCliques cliques(dialogo);
    const bool aberto = Exibe(dialogo, [&] {
        Foca(dialogo, caso.controle);
        Tecla(caso.tecla.tecla, caso.tecla.modificadores);
    });
    // Comparing the whole list also fails when Enter presses nothing, or presses a second button
    // besides the expected one.
    EXPECT_EQ(cliques.Pressionados(), std::vector<std::string>{caso.pressionado});
    EXPECT_EQ(aberto, caso.aberto);
    // Only Button1 confirms. After Button2, and after the buttons that leave the dialog open,
    // Confirmado must still be false.
    EXPECT_EQ(dialogo.Confirmado(), std::string(caso.pressionado) == "Button1");
    EXPECT_EQ(dialogo.NumVertices(), caso.vertices);
    EXPECT_TRUE(mensagens.empty());
}

// The wireframe page is the exception: from the vertex fields sampled, Edit1, Edit6 and Edit9,
// Enter presses Button3, while fields on the other pages lead to Button1. A focused button takes
// Enter for itself on any page listed.
INSTANTIATE_TEST_SUITE_P(
    Casos, EnterIncluir,
    ::testing::Values(TCasoEnterIncluir{"TabSheetPonto", "EditNome", Return, "Button1", false, 0},
                      TCasoEnterIncluir{"TabSheetPonto", "EditZ", EnterDoTeclado, "Button1", false, 0},
                      TCasoEnterIncluir{"TabSheetPonto", "PageControlObjetos", Return, "Button1", false, 0},
                      TCasoEnterIncluir{"TabSheetPonto", "Button1", EnterDoTeclado, "Button1", false, 0},
                      TCasoEnterIncluir{"TabSheetPonto", "Button2", Return, "Button2", false, 0},
                      TCasoEnterIncluir{"TabSheetReta", "EditX2", Return, "Button1", false, 0},
                      TCasoEnterIncluir{"TabSheetPoligono", "SGPoligono", Return, "Button1", false, 0},
                      TCasoEnterIncluir{"TabSheetWireFrame", "Edit1", Return, "Button3", true, 1},
                      TCasoEnterIncluir{"TabSheetWireFrame", "Edit6", EnterDoTeclado, "Button3", true, 1},
                      TCasoEnterIncluir{"TabSheetWireFrame", "Edit9", Return, "Button3", true, 1},
                      TCasoEnterIncluir{"TabSheetWireFrame", "Button3", Return, "Button3", true, 1},
                      TCasoEnterIncluir{"TabSheetWireFrame", "Button2", EnterDoTeclado, "Button2", false, 0},
                      TCasoEnterIncluir{"TabSheetSuperficie", "ComboBoxDe", Return, "Button1", false, 0},
                      TCasoEnterIncluir{"TabSheetSuperficie", "BitBtn1", Return, "BitBtn1", true, 0}),
    [](const auto& info) { return NomeDoCaso(info.param.pagina, info.param.controle, info.param.tecla); });

// Enter goes through OK's checks, as a click does: a missing name is refused with
// the message and the dialog stays open as it was.
TEST_F(TecladoDialogos, EnterOnAnEmptyNameIsRefusedLikeOk) {
    TesteIncluir::MostraPagina(dialogo, "TabSheetReta");
    TesteUi::Escreve(dialogo, QStringLiteral("EditNome"), QString());
    const bool aberto = Exibe(dialogo, [&] {
        // The focus is put away from the empty name field, so the refusal cannot depend on Enter
        // being pressed in the field at fault.
        Foca(dialogo, "EditY1");
        Tecla(Qt::Key_Return);
        EXPECT_EQ(Foco(), "EditY1");
    });
    EXPECT_TRUE(aberto);
    EXPECT_EQ(mensagens, std::vector<std::string>{"Verifique os campos!"});
    EXPECT_EQ(dialogo.TipoObjeto(), "Reta");
    EXPECT_FALSE(dialogo.Confirmado());
}

// Enter while a cell is being edited ends the editing and keeps the new text; the
// next Enter confirms.
TEST_F(TecladoDialogos, EnterInACellBeingEditedEndsTheEditing) {
    TesteIncluir::MostraPagina(dialogo, "TabSheetBezier");
    bool abertoAposOPrimeiro = false;
    Exibe(dialogo, [&] {
        auto& grade = TesteIncluir::Grade(dialogo, "SGBezier");
        Foca(dialogo, "SGBezier");
        // Qt counts rows and columns from 0 while Celula counts from 1, so this cell (1, 0) is the
        // one read below as (2, 1).
        grade.setCurrentCell(1, 0);
        Tecla(Qt::Key_F2);  // edits the cell, its text selected
        // With the editor open, the focus widget is the editor and no longer the grid; the "7"
        // replaces the selected text.
        QTest::keyClicks(QApplication::focusWidget(), "7");
        Tecla(Qt::Key_Return);
        // Taken between the two Enters, because the second one closes the dialog and what Exibe
        // returns would not show that the first left it open.
        abertoAposOPrimeiro = dialogo.isVisible();
        // Closing the editor hands the focus back to the grid through events. Without this wait
        // the second Enter might still reach the editor and not confirm.
        EXPECT_TRUE(QTest::qWaitFor([&] { return Foco() == "SGBezier"; }));
        Tecla(Qt::Key_Return);
    });
    EXPECT_TRUE(abertoAposOPrimeiro);
    EXPECT_TRUE(dialogo.Confirmado());
    EXPECT_EQ(TesteIncluir::Celula(dialogo, "SGBezier", 2, 1).toStdString(), "7");
}

// Tab goes from cell to cell whether or not one is being edited: what is typed
// goes into the cell it was typed in, an open editor moves on with the focus, and
// past the last cell (or before the first) the focus leaves the grid.
TEST_F(TecladoDialogos, TabWalksTheGridCellByCellAndLeavesItAtItsEnds) {
    TesteIncluir::MostraPagina(dialogo, "TabSheetBezier");
    Exibe(dialogo, [&] {
        auto& grade = TesteIncluir::Grade(dialogo, "SGBezier");
        Foca(dialogo, "SGBezier");
        EXPECT_EQ(grade.currentRow(), 0);
        EXPECT_EQ(grade.currentColumn(), 0);
        Tecla(Qt::Key_Tab);  // no editor open
        EXPECT_EQ(Foco(), "SGBezier");
        EXPECT_EQ(grade.currentColumn(), 1);
        // The keys go to the grid itself, at row 0, column 1.
        QTest::keyClicks(QApplication::focusWidget(), "7");  // opens the cell's editor
        Tecla(Qt::Key_Tab);                                   // with an editor open
        // The Tab before this stored the "7" and moved the editor to column 2, so the "8" lands
        // there. The Backtab then stores it and returns to column 1.
        QTest::keyClicks(QApplication::focusWidget(), "8");
        Tecla(Qt::Key_Backtab);
        EXPECT_EQ(grade.currentColumn(), 1);
        Tecla(Qt::Key_Escape);  // closes the editor; the dialog stays
        // From column 1 the first Backtab reaches column 0, the first cell, and the second leaves
        // the grid backwards to the tabs.
        Tecla(Qt::Key_Backtab);
        Tecla(Qt::Key_Backtab);
        EXPECT_EQ(Foco(), "PageControlObjetos") << "before the first cell";

        grade.setFocus(Qt::OtherFocusReason);
        // The grid has 4 rows of 3 columns, so (3, 2) is its last cell. It is left twice, once
        // with an editor open and once without, since the two states handle Tab differently.
        grade.setCurrentCell(3, 2);
        QTest::keyClicks(QApplication::focusWidget(), "9");
        Tecla(Qt::Key_Tab);
        EXPECT_EQ(Foco(), "Button1") << "past the last cell, with its editor open";
        grade.setFocus(Qt::OtherFocusReason);
        grade.setCurrentCell(3, 2);
        Tecla(Qt::Key_Tab);
        EXPECT_EQ(Foco(), "Button1") << "past the last cell";
    });
    // Counted from 1: the "7" typed in (0, 1) is read at (1, 2), and the "9" from (3, 2) at (4,
    // 3). The Escape pressed in the first of these cells must not have undone its "7".
    EXPECT_EQ(TesteIncluir::Celula(dialogo, "SGBezier", 1, 2).toStdString(), "7");
    EXPECT_EQ(TesteIncluir::Celula(dialogo, "SGBezier", 1, 3).toStdString(), "8");
    EXPECT_EQ(TesteIncluir::Celula(dialogo, "SGBezier", 4, 3).toStdString(), "9");
    EXPECT_FALSE(dialogo.Confirmado());
}

// ---- Enter in the transformation dialog ----

struct TCasoEnterTransformacao {
    // Unlike the entry dialog's cases, these need no field for the dialog staying open: each
    // listed key press closes it.
    const char* aba;
    const char* controle;
    TTecla tecla;
    const char* pressionado;
};

void PrintTo(const TCasoEnterTransformacao& caso, std::ostream* saida) { *saida << caso.aba << " " << caso.controle; }

class EnterTransformacao : public TecladoDialogos, public ::testing::WithParamInterface<TCasoEnterTransformacao> {};

TEST_P(EnterTransformacao, ConfirmsUnlessAnotherButtonHasTheFocus) {
    const TCasoEnterTransformacao caso = GetParam();
    MostraAba(transformacao, "PageControlTransform", caso.aba);
    // Noted before the showing so that the test can tell that Enter on the focused check box
    // confirms the dialog without also toggling the box.
    const bool marcado = Controle<QCheckBox>(transformacao, QStringLiteral("CheckBoxOrigem")).isChecked();
    const TCliques cliques(transformacao);
    const bool aberto = Exibe(transformacao, [&] {
        Foca(transformacao, caso.controle);
        Tecla(caso.tecla.tecla, caso.tecla.modificadores);
    });
    const bool ok = std::string(caso.pressionado) == "Button1";
    EXPECT_EQ(cliques.Pressionados(), std::vector<std::string>{caso.pressionado});
    // Button1 and Button2 both close the dialog, so only Confirmado tells the two apart.
    EXPECT_FALSE(aberto);
    EXPECT_EQ(transformacao.Confirmado(), ok);
    EXPECT_EQ(Controle<QCheckBox>(transformacao, QStringLiteral("CheckBoxOrigem")).isChecked(), marcado);
    EXPECT_TRUE(mensagens.empty());
}

// "Z" is the text of a radio button, not an object name, and reaches its control through the
// second search in Foca.
INSTANTIATE_TEST_SUITE_P(
    Casos, EnterTransformacao,
    ::testing::Values(TCasoEnterTransformacao{"TabSheetTranslacao", "EditDx", Return, "Button1"},
                      TCasoEnterTransformacao{"TabSheetTranslacao", "PageControlTransform", EnterDoTeclado, "Button1"},
                      TCasoEnterTransformacao{"TabSheetRotacao", "Z", Return, "Button1"},
                      TCasoEnterTransformacao{"TabSheetRotacao", "EditAngulo", EnterDoTeclado, "Button1"},
                      TCasoEnterTransformacao{"TabSheetEscalonamento", "CheckBoxOrigem", Return, "Button1"},
                      TCasoEnterTransformacao{"TabSheetEscalonamento", "Button1", Return, "Button1"},
                      TCasoEnterTransformacao{"TabSheetEscalonamento", "Button2", Return, "Button2"},
                      TCasoEnterTransformacao{"TabSheetTranslacao", "Button2", EnterDoTeclado, "Button2"}),
    [](const auto& info) { return NomeDoCaso(info.param.aba, info.param.controle, info.param.tecla); });

// The same refusal as in the entry dialog, but here the focus is in the empty field itself.
TEST_F(TecladoDialogos, EnterOnAnEmptyAngleIsRefusedLikeOk) {
    MostraAba(transformacao, "PageControlTransform", "TabSheetRotacao");
    TesteUi::Escreve(transformacao, QStringLiteral("EditAngulo"), QString());
    const bool aberto = Exibe(transformacao, [&] {
        Foca(transformacao, "EditAngulo");
        Tecla(Qt::Key_Return);
    });
    EXPECT_TRUE(aberto);
    EXPECT_EQ(mensagens, std::vector<std::string>{"Verifique os campos!"});
    EXPECT_EQ(transformacao.TipoTransformacao(), "Rotacao");
    EXPECT_FALSE(transformacao.Confirmado());
}

// ---- Tab ----

struct TCasoTab {
    const char* pagina;
    // Lists each stop once per visit, so a grid's name is repeated for as many cells as Tab walks
    // through.
    TCiclo ciclo;  // from the page control's tabs
};

void PrintTo(const TCasoTab& caso, std::ostream* saida) { *saida << caso.pagina; }

class TabIncluir : public TecladoDialogos, public ::testing::WithParamInterface<TCasoTab> {};

TEST_P(TabIncluir, GoesThroughThePageInLayoutOrderAndBackwards) {
    const TCasoTab& caso = GetParam();
    TesteIncluir::MostraPagina(dialogo, caso.pagina);
    Exibe(dialogo, [&] {
        // Both walks are compared with lists that begin at the tabs, so the focus has to be there
        // first.
        Foca(dialogo, "PageControlObjetos");
        EXPECT_EQ(CicloDeTabulacao(), caso.ciclo);
        EXPECT_EQ(CicloDeTabulacao(Qt::Key_Backtab), CicloInverso(caso.ciclo));
    });
}

// A grid is one stop per cell, row by row.
struct TParada {
    // Being implicit, the constructor lets a page's list mix plain names with pairs such as
    // {"SGBezier", 12}.
    TParada(const char* controle, int vezes = 1) : controle(controle), vezes(vezes) {}  // NOLINT: a bare name is one stop
    const char* controle;
    int vezes;
};

// Wraps a page's own stops in those shared by all pages: the tabs before them, the two buttons and
// the name field after. For {{"SGBezier", 12}} that makes 1 + 12 + 3 = 16 entries. The name field
// comes last because the cycle is counted from the tabs, and the next Tab returns to them.
TCiclo CicloIncluir(std::initializer_list<TParada> pagina) {
    TCiclo ciclo{"PageControlObjetos"};
    for (const TParada& parada : pagina) ciclo.insert(ciclo.end(), static_cast<std::size_t>(parada.vezes), parada.controle);
    for (const char* resto : {"Button1", "Button2", "EditNome"}) ciclo.emplace_back(resto);
    return ciclo;
}

// The repeat counts are numbers of cells, so changing a grid's size means changing its count here.
// SGWireFrame stands without one and is expected as a single stop.
INSTANTIATE_TEST_SUITE_P(
    Paginas, TabIncluir,
    ::testing::Values(
        TCasoTab{"TabSheetPonto", CicloIncluir({"EditX", "EditY", "EditZ"})},
        TCasoTab{"TabSheetReta", CicloIncluir({"EditX1", "EditY1", "EditZ1", "EditX2", "EditY2", "EditZ2"})},
        TCasoTab{"TabSheetPoligono", CicloIncluir({{"SGPoligono", 30}})},
        TCasoTab{"TabSheetBezier", CicloIncluir({{"SGBezier", 12}})},
        TCasoTab{"TabSheetSpline", CicloIncluir({{"SGSpline", 30}})},
        TCasoTab{"TabSheetWireFrame", CicloIncluir({"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7",
                                                    "Edit8", "Edit9", "Button3", "SGWireFrame", "ButtonRemovePonto"})},
        TCasoTab{"TabSheetSuperficie", CicloIncluir({{"SGSuperficie", 48}, "ComboBoxSuperficie", "ComboBoxDe",
                                                     "ComboBoxPara", "BitBtn1"})}),
    [](const auto& info) { return std::string(info.param.pagina).substr(8); });

struct TCasoTabTransformacao {
    const char* aba;
    // Positions counted from 0 within each group: axis 2 is the item "Z" and axis 0 is "X", as the
    // expected cycles show.
    int tipoRotacao, eixoRotacao;  // the items checked
    TCiclo ciclo;
};

void PrintTo(const TCasoTabTransformacao& caso, std::ostream* saida) { *saida << caso.aba; }

class TabTransformacao : public TecladoDialogos, public ::testing::WithParamInterface<TCasoTabTransformacao> {};

// A radio group is one stop, at its checked item.
TEST_P(TabTransformacao, GoesThroughThePageInLayoutOrderAndBackwards) {
    const TCasoTabTransformacao& caso = GetParam();
    MostraAba(transformacao, "PageControlTransform", caso.aba);
    // Both groups are set even for tabs that do not show them. On the rotation tab the checked
    // items decide which texts appear in the cycle.
    SelecionaItem(Controle<QGroupBox>(transformacao, QStringLiteral("RadioGroupTipoRotacao")), caso.tipoRotacao);
    SelecionaItem(Controle<QGroupBox>(transformacao, QStringLiteral("RadioGroupEixoRotacao")), caso.eixoRotacao);
    Exibe(transformacao, [&] {
        Foca(transformacao, "PageControlTransform");
        EXPECT_EQ(CicloDeTabulacao(), caso.ciclo);
        EXPECT_EQ(CicloDeTabulacao(Qt::Key_Backtab), CicloInverso(caso.ciclo));
    });
}

// The rotation tab is listed twice, with different items checked, so the row's index is added to
// the name to keep it unique: "Rotacao1" and "Rotacao2".
INSTANTIATE_TEST_SUITE_P(
    Abas, TabTransformacao,
    ::testing::Values(
        TCasoTabTransformacao{"TabSheetTranslacao", 0, 2,
                              {"PageControlTransform", "EditDx", "EditDy", "EditDz", "Button1", "Button2"}},
        TCasoTabTransformacao{"TabSheetRotacao", 0, 2,
                              {"PageControlTransform", "Rotacionar sobre a Origem", "Z", "EditAngulo", "Button1",
                               "Button2"}},
        TCasoTabTransformacao{"TabSheetRotacao", 2, 0,
                              {"PageControlTransform", "Rotacionar sobre o Centro do Objeto", "X", "EditAngulo",
                               "Button1", "Button2"}},
        TCasoTabTransformacao{"TabSheetEscalonamento", 0, 2,
                              {"PageControlTransform", "EditSx", "EditSy", "EditSz", "CheckBoxOrigem", "Button1",
                               "Button2"}}),
    [](const auto& info) { return std::string(info.param.aba).substr(8) + std::to_string(info.index); });

// ---- Focus on each showing ----

// However the last showing ended and wherever its focus was, the next one starts in
// the name field with the whole name selected, so that typing replaces it.
TEST_F(TecladoDialogos, EveryShowingStartsInTheNameWithItSelected) {
    // The closings run in this order on one dialog, and each showing inherits the fields, page and
    // focus left by the one before. Reordering them changes what is tested, and the name expected
    // after the loop comes from the fourth.
    const std::pair<const char*, std::function<void()>> fechamentos[] = {
        {"OK clicked", [&] { TesteUi::Clica(dialogo, QStringLiteral("Button1")); }},
        {"Escape in a line's field",
         [&] {
             TesteIncluir::MostraPagina(dialogo, "TabSheetReta");
             Foca(dialogo, "EditY2");
             QTest::keyClicks(QApplication::focusWidget(), "5");
             Tecla(Qt::Key_Escape);
         }},
        {"Cancel clicked from a vertex field",
         [&] {
             TesteIncluir::MostraPagina(dialogo, "TabSheetWireFrame");
             Foca(dialogo, "Edit5");
             TesteUi::Clica(dialogo, QStringLiteral("Button2"));
         }},
        {"Enter after typing a name",
         [&] {
             TesteIncluir::MostraPagina(dialogo, "TabSheetPonto");
             // No control is focused first: the text goes where the showing put the focus, and
             // replaces the selected name.
             QTest::keyClicks(QApplication::focusWidget(), "Cubo");
             Tecla(Qt::Key_Return);
         }},
        {"Tab to the grid, then Escape",
         [&] {
             TesteIncluir::MostraPagina(dialogo, "TabSheetSuperficie");
             // From the name field the first Tab wraps round to the page control's tabs and the
             // second enters the grid. The ASSERT leaves only this lambda if that fails.
             Tecla(Qt::Key_Tab);
             Tecla(Qt::Key_Tab);
             ASSERT_EQ(Foco(), "SGSuperficie");
             Tecla(Qt::Key_Escape);
         }},
    };
    for (const auto& [fechamento, fecha] : fechamentos) {
        // Adds the closing's label to any failure inside the loop, which would otherwise not tell
        // which showing went wrong.
        SCOPED_TRACE(std::string("showing closed by ") + fechamento);
        Exibe(dialogo, [&] {
            const auto& nome = Controle<QLineEdit>(dialogo, QStringLiteral("EditNome"));
            EXPECT_EQ(Foco(), "EditNome");
            EXPECT_EQ(nome.selectedText(), nome.text());
            // Without this, an empty name would pass the check above, since an empty selection
            // equals an empty text.
            EXPECT_FALSE(nome.text().isEmpty());
            fecha();
        });
        EXPECT_FALSE(dialogo.isVisible());
    }
    // The name typed before Enter in the fourth showing survives the fifth, which ended with
    // Escape.
    EXPECT_EQ(Controle<QLineEdit>(dialogo, QStringLiteral("EditNome")).text(), "Cubo");
    Exibe(dialogo, [&] {
        QTest::keyClicks(QApplication::focusWidget(), "Esfera");
        Tecla(Qt::Key_Escape);
    });
    // Had the name not been selected, typing would have given something like "CuboEsfera". Escape
    // closes the dialog but leaves the typed text in the field.
    EXPECT_EQ(Controle<QLineEdit>(dialogo, QStringLiteral("EditNome")).text(), "Esfera");
}

}  // namespace
