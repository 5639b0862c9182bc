/*
 * Runs commands on the main window and judges the undo history by two measures: the number of
 * steps and a snapshot of the scene. A command that changes something has to add one step under
 * its own name; one that fails, is refused or changes nothing has to leave both alone. Later tests
 * look at what goes with the steps: the limit of a hundred, the projection buttons, the list of
 * objects, the menus and the shortcuts. The window starts with the two axes in the list and the
 * parallel projection chosen, and many cases build on that.
 */
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>

#include "model/UPonto.h"
#include "tests/ui/uHistoricoTeste.h"

namespace {

using Historico = HistoricoTeste;

struct TCasoNome {
    const char* passo;
    std::function<void(HistoricoTeste&)> comando;
};

// The "Editar" menu names the step that it would undo or redo.
TEST_F(Historico, TheEditMenuNamesTheStep) {
    // The cases run one after the other on the same window, so their order matters. "Projeção
    // Paralela" makes a step at the end because the perspective was chosen further up; at the
    // start that projection is already in force and choosing it adds nothing. "Excluir" removes
    // row 0, so a case put after it finds other objects under the same row numbers.
    const TCasoNome casos[] = {
        {"Mover à direita", [](HistoricoTeste& t) { t.Botao("Button3"); }},
        {"Mover à esquerda", [](HistoricoTeste& t) { t.Botao("Button4"); }},
        {"Mover para cima", [](HistoricoTeste& t) { t.Botao("Button2"); }},
        {"Mover para baixo", [](HistoricoTeste& t) { t.Botao("Button5"); }},
        {"Aproximar", [](HistoricoTeste& t) { t.Botao("Button1"); }},
        {"Afastar", [](HistoricoTeste& t) { t.Botao("Button6"); }},
        {"Rotação da Window em X", [](HistoricoTeste& t) { t.Gira("Button7", QStringLiteral("45")); }},
        {"Rotação da Window em Z", [](HistoricoTeste& t) { t.Gira("Button9", QStringLiteral("45")); }},
        {"Zoom +", [](HistoricoTeste& t) { t.Botao("ButtonZoomIn"); }},
        {"Zoom -", [](HistoricoTeste& t) { t.Botao("ButtonZoomOut"); }},
        {"Projeção Perspectiva", [](HistoricoTeste& t) { t.EscolheProjecao(1); }},
        {"Adicionar Objeto", [](HistoricoTeste& t) { t.Inclui(HistoricoTeste::Inclusao("TabSheetPonto")); }},
        {"Translação",
         [](HistoricoTeste& t) { t.Transforma(0, HistoricoTeste::Transformacao("TabSheetTranslacao", {{"EditDx", QStringLiteral("5")}})); }},
        {"Rotação",
         [](HistoricoTeste& t) { t.Transforma(0, HistoricoTeste::Transformacao("TabSheetRotacao", {{"EditAngulo", QStringLiteral("5")}})); }},
        {"Escalonamento", [](HistoricoTeste& t) { t.Transforma(1, HistoricoTeste::Transformacao("TabSheetEscalonamento", {})); }},
        {"Excluir", [](HistoricoTeste& t) { t.Exclui(0); }},
        {"Projeção Paralela", [](HistoricoTeste& t) { t.EscolheProjecao(0); }},
    };
    for (const TCasoNome& caso : casos) {
        SCOPED_TRACE(caso.passo);
        // Steps pile up from case to case, so only the difference counts: the third case starts at
        // 2 and has to end at 3.
        const int passos = Passos();
        caso.comando(*this);
        ASSERT_EQ(Passos(), passos + 1);
        const QString nome = QString::fromUtf8(caso.passo);
        EXPECT_EQ(Acao("ActionDesfazer").text(), QStringLiteral("&Desfazer ") + nome);
        Form().Desfaz();
        EXPECT_EQ(Acao("ActionRefazer").text(), QStringLiteral("&Refazer ") + nome);
        // Redoing leaves the command in force for the next case. Without it the next command would
        // drop the undone step, and the count would stay level instead of growing by one.
        Form().Refaz();
    }
}

// prepara brings the window to the starting point and may add steps of its own; comando is the
// part under test and returns the messages it caused. mensagens is compared with that whole list,
// so an empty one demands that nothing is returned.
struct TCasoSemPasso {
    const char* descricao;
    std::function<void(HistoricoTeste&)> prepara;
    std::function<std::vector<std::string>(HistoricoTeste&)> comando;
    std::vector<std::string> mensagens;
};

// GoogleTest prints a failed case through this overload; without it the struct would appear as raw
// bytes.
void PrintTo(const TCasoSemPasso& caso, std::ostream* saida) { *saida << caso.descricao; }

class SemPasso : public HistoricoTeste, public ::testing::WithParamInterface<TCasoSemPasso> {};

// A command that fails, is refused, is cancelled or leaves everything as it was
// adds no step, and leaves every bit of the scene as it was.
TEST_P(SemPasso, LeavesTheHistoryAndEveryBitOfTheScene) {
    const TCasoSemPasso& caso = GetParam();
    caso.prepara(*this);
    // The snapshot and the count come after prepara, so that steps made there, such as the zooms
    // up to the limit, are not held against the command.
    const TEstadoCena antes = Estado();
    const int passos = Passos();
    EXPECT_EQ(caso.comando(*this), caso.mensagens);
    EXPECT_EQ(Passos(), passos);
    EXPECT_EQ(Estado(), antes);
}

void Nada(HistoricoTeste&) {}

// For the commands whose helpers return no messages.
std::function<std::vector<std::string>(HistoricoTeste&)> SemMensagens(std::function<void(HistoricoTeste&)> comando) {
    // The command is captured by value because the wrapper lives on in the parameter list after
    // this function has returned.
    return [comando](HistoricoTeste& t) {
        comando(t);
        return std::vector<std::string>{};
    };
}

INSTANTIATE_TEST_SUITE_P(
    Comandos, SemPasso,
    ::testing::Values(
        TCasoSemPasso{"a zoom refused at the limit",
                      [](HistoricoTeste& t) {
                          // Ten zooms are enough to reach the limit from the start; the eleventh,
                          // in comando, is the one that has to be refused.
                          for (int vez = 0; vez < 10; ++vez) t.Botao("ButtonZoomIn");
                      },
                      [](HistoricoTeste& t) { return t.Botao("ButtonZoomIn"); }, {"Limite já alcançado"}},
        TCasoSemPasso{"an angle that is not a number", Nada,
                      [](HistoricoTeste& t) { return t.Gira("Button8", QStringLiteral("x")); },
                      {"'x' is not a valid integer value"}},
        // The axes hold −0, which the arithmetic of a turn by 0 makes +0.
        TCasoSemPasso{"a turn by 0 about X", Nada,
                      [](HistoricoTeste& t) { return t.Gira("Button7", QStringLiteral("0")); }, {}},
        TCasoSemPasso{"a turn by 0 about Z", Nada,
                      [](HistoricoTeste& t) { return t.Gira("Button9", QStringLiteral("0")); }, {}},
        TCasoSemPasso{"a move of an empty display file",
                      [](HistoricoTeste& t) {
                          // This goes past the form's own delete command, so the form has to be
                          // told to refresh its list and its drawing. Position 2 goes first:
                          // taking out 1 would move the second axis to position 1 and leave
                          // nothing at 2.
                          t.Cena().Excluir(2);
                          t.Cena().Excluir(1);
                          t.Form().AtualizaLista();
                          t.Form().Redesenha();
                      },
                      [](HistoricoTeste& t) { return t.Botao("Button3"); }, {}},
        TCasoSemPasso{"a cancelled entry dialog", Nada,
                      [](HistoricoTeste& t) { return t.Inclui(HistoricoTeste::Cancela()); }, {}},
        TCasoSemPasso{"an entry that does not convert", Nada,
                      [](HistoricoTeste& t) {
                          return t.Inclui(HistoricoTeste::Inclusao("TabSheetPonto", {{"EditY", QStringLiteral("y")}}));
                      },
                      {"'y' is not a valid integer value"}},
        TCasoSemPasso{"a cancelled transformation", Nada,
                      [](HistoricoTeste& t) { return t.Transforma(0, HistoricoTeste::Cancela()); }, {}},
        TCasoSemPasso{"a transformation without a selection", Nada,
                      [](HistoricoTeste& t) { return t.Transforma(-1, HistoricoTeste::Cancela()); },
                      {"Nenhum objeto foi selecionado!"}},
        TCasoSemPasso{"a transformation that does not convert", Nada,
                      [](HistoricoTeste& t) {
                          return t.Transforma(0, HistoricoTeste::Transformacao(
                                                     "TabSheetTranslacao", {{"EditDz", QStringLiteral("1.5")}}));
                      },
                      {"'1.5' is not a valid integer value"}},
        TCasoSemPasso{"a rotation by 0", Nada,
                      [](HistoricoTeste& t) {
                          return t.Transforma(1, HistoricoTeste::Transformacao("TabSheetRotacao",
                                                                               {{"EditAngulo", QStringLiteral("0")}}));
                      },
                      {}},
        TCasoSemPasso{"a scaling by 1 about the origin", Nada,
                      [](HistoricoTeste& t) {
                          const QString um = QStringLiteral("1");
                          t.Transforma(0, HistoricoTeste::Transformacao(
                                              "TabSheetEscalonamento", {{"EditSx", um}, {"EditSy", um}, {"EditSz", um}}));
                          // The second answer neither picks the page nor types factors: it relies
                          // on the dialog still holding those of the first. Both calls run after
                          // the snapshot, so neither may add a step, but only the messages of this
                          // one are returned.
                          return t.Transforma(0, [](QDialog& dialogo) {
                              TesteUi::Controle<QCheckBox>(dialogo, QStringLiteral("CheckBoxOrigem")).setChecked(true);
                              TesteUi::Clica(dialogo, QStringLiteral("Button1"));
                          });
                      },
                      {}},
        TCasoSemPasso{"Delete without a selection", Nada, SemMensagens([](HistoricoTeste& t) { t.Exclui(-1); }), {}},
        TCasoSemPasso{"the projection already chosen", Nada,
                      SemMensagens([](HistoricoTeste& t) { t.EscolheProjecao(0); }), {}}));

}  // namespace

namespace {

// Of 105 moves only the last 100 can be undone, so undoing them all ends at the state after the
// fifth move and not at the start. That is why Modificada stays true even with nothing left to
// undo.
TEST_F(Historico, KeepsTheLatestHundredSteps) {
    for (int vez = 0; vez < 5; ++vez) Botao("Button3");
    const TEstadoCena depoisDeCinco = Estado();
    for (int vez = 0; vez < 100; ++vez) Botao("Button3");
    EXPECT_EQ(Passos(), 100);
    int desfeitos = 0;
    // The loop goes by the action's enabled state and not by a fixed count, so it shows both how
    // many steps were kept and that the menu stops offering undo after the last.
    for (; Acao("ActionDesfazer").isEnabled(); ++desfeitos) Form().Desfaz();
    EXPECT_EQ(desfeitos, 100);
    EXPECT_EQ(Estado(), depoisDeCinco);
    EXPECT_TRUE(Form().Modificada()) << "the start-up state is no longer in the history";
}

TEST_F(Historico, UndoingAProjectionSwitchGivesBackTheChoice) {
    EscolheProjecao(1);
    // This puts a step on top of the switch, so that undoing has to pass through a state in
    // perspective before it gets back.
    Botao("Button6");
    Form().Desfaz();
    Form().Desfaz();
    EXPECT_TRUE(DoMenu<QGroupBox>(QStringLiteral("RadioGroup1")).findChildren<QRadioButton*>().at(0)->isChecked());
    EXPECT_FALSE(Cena().Perspectiva);
    // Passos still counts the two undone steps. Checking a radio button from code emits a signal
    // just as a click does; a step added that way would drop the redoable ones and change the
    // count.
    EXPECT_EQ(Passos(), 2) << "showing the choice is no command";
    Form().Refaz();
    EXPECT_TRUE(DoMenu<QGroupBox>(QStringLiteral("RadioGroup1")).findChildren<QRadioButton*>().at(1)->isChecked());
    EXPECT_EQ(Cena().Distancia, 50);
}

// The lines of the list, as the widget's own items.
std::vector<const QListWidgetItem*> Itens(const QListWidget& lista) {
    // The pointers are compared for identity. The three "Ponto(nome)" lines can thus be told
    // apart, and a list cleared and filled anew would fail although its texts matched.
    std::vector<const QListWidgetItem*> itens;
    for (int i = 0; i < lista.count(); ++i) itens.push_back(lista.item(i));
    return itens;
}

// Adding, deleting, undoing and redoing change the list by the entry concerned: the
// other lines stay the very items they were.
TEST_F(Historico, TheListChangesByTheEntryConcerned) {
    for (int i = 0; i < 3; ++i) Inclui(Inclusao("TabSheetPonto"));
    const auto itens = Itens(Lista());
    ASSERT_EQ(itens.size(), 5u);

    Exclui(1);
    EXPECT_EQ(Itens(Lista()), (std::vector{itens[0], itens[2], itens[3], itens[4]}));
    Form().Desfaz();
    const auto restaurados = Itens(Lista());
    EXPECT_EQ(LinhasDaLista(), (QStringList{"Reta(Eixo X)", "Reta(Eixo Y)", "Ponto(nome)", "Ponto(nome)",
                                            "Ponto(nome)"}));
    EXPECT_EQ(restaurados[0], itens[0]);
    EXPECT_EQ(std::vector(restaurados.begin() + 2, restaurados.end()), std::vector(itens.begin() + 2, itens.end()));

    auto semOUltimo = [this] {
        auto itens = Itens(Lista());
        itens.pop_back();
        return itens;
    };
    // A line is selected first so that the empty selection after the add proves something.
    Seleciona(0);
    Inclui(Inclusao("TabSheetReta"));
    EXPECT_EQ(semOUltimo(), restaurados);
    EXPECT_EQ(LinhasDaLista().back(), "Reta(nome)");
    EXPECT_TRUE(Lista().selectedItems().isEmpty()) << "an add selects nothing";
    Form().Desfaz();
    EXPECT_EQ(Itens(Lista()), restaurados);
    Form().Refaz();
    EXPECT_EQ(semOUltimo(), restaurados);
}

// Ever more objects than the list has room for: each add scrolls to its line.
TEST_F(Historico, AfterAnAddTheListShowsItsLastEntry) {
    for (int i = 0; i < 12; ++i) {
        Inclui(Inclusao("TabSheetPonto"));
        const QRect ultima = Lista().visualItemRect(Lista().item(Lista().count() - 1));
        EXPECT_TRUE(Lista().viewport()->rect().contains(ultima)) << i;
    }
    // Guards the loop above: if all 14 lines fitted without scrolling, it would have passed for
    // nothing.
    EXPECT_GT(Lista().verticalScrollBar()->value(), 0);
}

TEST_F(Historico, TheMenusHoldTheirActionsWithTheStandardShortcuts) {
    const QList<QAction*> menus = Form().menuBar()->actions();
    ASSERT_EQ(menus.size(), 4);
    EXPECT_EQ(menus[0]->text(), "A&rquivo");
    EXPECT_EQ(menus[1]->text(), "&Editar");
    EXPECT_EQ(menus[2]->text(), "E&xibir");
    EXPECT_EQ(menus[3]->text(), "Aj&uda");
    // A separator becomes "-" and a submenu gives the name of its QMenu, as "MenuRecentes", so
    // that one list shows order and grouping at once.
    auto nomes = [](const QMenu& menu) {
        QStringList nomes;
        for (const QAction* acao : menu.actions())
            nomes << (acao->isSeparator() ? QStringLiteral("-")
                      : acao->menu()  ? acao->menu()->objectName()
                                      : acao->objectName());
        return nomes;
    };
    EXPECT_EQ(nomes(*menus[0]->menu()),
              (QStringList{"ActionNovo", "ActionAbrir", "MenuRecentes", "ActionSalvar", "ActionSalvarComo", "-",
                           "ActionImportarObj", "ActionExportarObj", "ActionExportarImagem", "-", "ActionSair"}));
    EXPECT_EQ(nomes(*menus[3]->menu()), (QStringList{"ActionManual", "ActionSobre"}));
    EXPECT_EQ(nomes(*menus[1]->menu()),
              (QStringList{"ActionDesfazer", "ActionRefazer", "-", "ActionEditarObjeto", "ActionExcluir"}));
    EXPECT_EQ(nomes(*menus[2]->menu()),
              (QStringList{"ActionInspecionar", "-", "ActionEnquadrarTudo", "ActionEnquadrarSelecao"}));
    const std::pair<const char*, QKeySequence::StandardKey> teclas[] = {
        {"ActionNovo", QKeySequence::New},        {"ActionAbrir", QKeySequence::Open},
        {"ActionSalvar", QKeySequence::Save},     {"ActionDesfazer", QKeySequence::Undo},
        {"ActionExcluir", QKeySequence::Delete}, {"ActionManual", QKeySequence::HelpContents}};
    // Whatever the platform binds them to; where it binds nothing ("Salvar como" and
    // "Sair" on some), the usual keys.
    for (const auto& [nome, tecla] : teclas) EXPECT_EQ(Acao(nome).shortcuts(), QKeySequence::keyBindings(tecla)) << nome;
    for (const auto& [nome, tecla, usual] :
         {std::tuple{"ActionSalvarComo", QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
          std::tuple{"ActionSair", QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)}}) {
        // Where the platform has bindings the action must carry exactly those, without the usual
        // key added.
        const QList<QKeySequence> plataforma = QKeySequence::keyBindings(tecla);
        EXPECT_EQ(Acao(nome).shortcuts(), plataforma.isEmpty() ? QList<QKeySequence>{usual} : plataforma) << nome;
    }
    // Redo has Ctrl+Y besides the platform's own.
    for (const QKeySequence& tecla : QKeySequence::keyBindings(QKeySequence::Redo))
        EXPECT_TRUE(Acao("ActionRefazer").shortcuts().contains(tecla)) << tecla.toString().toStdString();
    EXPECT_TRUE(Acao("ActionRefazer").shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Y)));
    // Every item of the scene's menus shows a shortcut.
    for (const QAction* menu : menus.first(3))
        for (const QAction* acao : menu->menu()->actions())
            if (!acao->isSeparator() && !acao->menu()) {
                EXPECT_FALSE(acao->shortcut().isEmpty()) << acao->objectName().toStdString();
            }
    EXPECT_FALSE(Acao("ActionDesfazer").isEnabled());
    EXPECT_EQ(Acao("ActionDesfazer").text(), "&Desfazer");
}

TEST_F(Historico, TheShortcutsUndoAndRedo) {
    // Qt fires a window's shortcuts only while that window is active, so without this wait the key
    // presses could be lost and the comparisons below would fail for the wrong reason.
    Form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form()));
    const TEstadoCena antes = Estado();
    Botao("Button3");
    const TEstadoCena depois = Estado();
    QTest::keySequence(&Form(), QKeySequence(QKeySequence::Undo));
    EXPECT_EQ(Estado(), antes);
    QTest::keySequence(&Form(), QKeySequence(QKeySequence::Redo));
    EXPECT_EQ(Estado(), depois);
    // The step is undone by a direct call so that Ctrl+Y has something to redo; the redo before it
    // left nothing.
    Form().Desfaz();
    QTest::keySequence(&Form(), QKeySequence(Qt::CTRL | Qt::Key_Y));
    EXPECT_EQ(Estado(), depois);
}

}  // namespace
