/*
 * Exercises the main window through its actions, menus, shortcuts and drops, and checks what a
 * desktop user notices around the drawing. The fixture clears the stored settings first and works
 * on files in the test's own folder, so the recent files list holds only what the test itself
 * used. Commands that open dialogs run through Executa, which takes the replies in advance and
 * returns the messages shown. Other tests walk the widget tree to hold every control to the rules
 * on hints and mnemonics.
 */
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDropEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QSettings>
#include <QStatusBar>
#include <QTextBrowser>
#include <QUrl>
#include <map>

#include "tests/ui/uArquivosMainTeste.h"
#include "ui/uArquivosRecentes.h"

// The main window as a desktop program: the status bar, help, hints, mnemonics,
// recent and dropped files, the names that the file dialogs propose.
namespace {

class AreaDeTrabalho : public ArquivosMainTeste {
protected:
    // Recent files are kept in these settings beyond a window's life, so without this a test would
    // find those of the test before it.
    AreaDeTrabalho() { QSettings(QStringLiteral("QTZ8270"), QStringLiteral("qtz8270")).clear(); }

    QString Status() { return Form().statusBar()->currentMessage(); }

    // The recent files as the submenu shows them when it opens.
    static QStringList Recentes(TFormMain& janela) {
        // Nothing opens the submenu on screen, so its aboutToShow signal is sent by hand to bring
        // the items up to date. The full path is read from each item's tooltip.
        QMenu& menu = TesteUi::Controle<QMenu>(janela, QStringLiteral("MenuRecentes"));
        emit menu.aboutToShow();
        QStringList itens;
        for (const QAction* acao : menu.actions()) itens << acao->toolTip();
        return itens;
    }
    static void EscolheRecente(TFormMain& janela, int i) {
        QMenu& menu = TesteUi::Controle<QMenu>(janela, QStringLiteral("MenuRecentes"));
        // The menu is refreshed before picking, so that i counts from 0, the newest file, in the
        // present list.
        emit menu.aboutToShow();
        menu.actions().at(i)->trigger();
    }

    // A drop of the folder's files on the window, as a file manager makes it.
    void Solta(const QStringList& nomes) {
        QMimeData dados;
        QList<QUrl> urls;
        for (const QString& nome : nomes) urls << QUrl::fromLocalFile(Caminho(nome));
        dados.setUrls(urls);
        QDragEnterEvent entrada(QPoint(300, 300), Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
        // sendEvent returns only after the window has handled the event, so the answer can be read
        // at once and the local dados outlives its use. As in a real drag, a refused entry is
        // followed by no drop.
        QApplication::sendEvent(&Form(), &entrada);
        aceito_ = entrada.isAccepted();
        if (!aceito_) return;
        QDropEvent soltura(QPointF(300, 300), Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&Form(), &soltura);
    }

    // Twelve points: a model of vertices alone.
    void EscrevePontos(const QString& nome) {
        // Gives the lines "v 0 5 0", "v 10 5 0" and so on to "v 110 5 0". With no faces or lines
        // to join them, the vertices are imported as twelve separate objects.
        QByteArray obj;
        for (int i = 0; i < 12; ++i) obj += QByteArray("v ") + QByteArray::number(i * 10) + " 5 0\n";
        Escreve(nome, obj);
    }

    bool aceito_ = false;
};

TEST_F(AreaDeTrabalho, TheStatusBarSaysWhatAFileCommandDidAndAFailureLeavesItEmpty) {
    ASSERT_TRUE(Form().SalvaCena(Caminho("cena.qtz")));
    EXPECT_EQ(Status(), "Cena salva em " + QDir::toNativeSeparators(Caminho("cena.qtz")));
    ASSERT_TRUE(Form().AbreCena(Caminho("cena.qtz")));
    EXPECT_EQ(Status(), "Cena aberta de " + QDir::toNativeSeparators(Caminho("cena.qtz")));
    EscrevePontos("pontos.obj");
    ASSERT_TRUE(Form().ImportaObj(Caminho("pontos.obj")));
    // Only the start of the message is compared, since the scale that follows depends on the fit.
    EXPECT_TRUE(Status().startsWith("12 objetos importados, escala ")) << Status().toStdString();
    ASSERT_TRUE(Form().ExportaImagem(Caminho("vista.png")));
    EXPECT_TRUE(Status().startsWith("Imagem exportada")) << Status().toStdString();
    ASSERT_TRUE(Form().ExportaObj(Caminho("modelo.obj")));
    EXPECT_TRUE(Status().startsWith("Modelo exportado")) << Status().toStdString();

    // The failure keeps its message box, and the bar no longer tells of an earlier success.
    EXPECT_EQ(Executa([&] { EXPECT_FALSE(Form().ExportaImagem(Caminho("vista.bmp"))); }).size(), 1u);
    EXPECT_TRUE(Status().isEmpty());
}

TEST_F(AreaDeTrabalho, F1ShowsTheManualBesideTheWindowAndSobreTheVersionAndLicence) {
    Form().activateWindow();
    // A shortcut reaches only the active window, so the key press must wait until the window
    // system has made it so.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form()));
    QTest::keySequence(&Form(), QKeySequence(QKeySequence::HelpContents));
    auto& manual = TesteUi::Controle<QDialog>(Form(), QStringLiteral("FormManual"));
    EXPECT_TRUE(manual.isVisible());
    // The manual must not be modal, so that the user can go on working with it open.
    EXPECT_FALSE(manual.isModal());
    EXPECT_TRUE(TesteUi::Controle<QTextBrowser>(manual, QStringLiteral("TextoManual"))
                    .toPlainText()
                    .contains(QStringLiteral("Abrir recente")));
    // Sobre is a modal message box, so its text comes back through Executa.
    const std::vector<std::string> sobre = Executa([&] { Acao("ActionSobre").trigger(); });
    ASSERT_EQ(sobre.size(), 1u);
    EXPECT_NE(sobre.front().find("QTZ8270 1."), std::string::npos) << sobre.front();
    EXPECT_NE(sobre.front().find("MIT"), std::string::npos);
}

TEST_F(AreaDeTrabalho, EveryButtonFieldAndMenuItemHasAHintOfItsOwn) {
    // The main window's own and its two dialogs', on every page; not a table's corner
    // or a tab bar's arrows.
    QList<QWidget*> controles;
    // Gathers the controls that need a hint. isHidden is asked instead of isVisible, which would
    // be false for everything in a closed dialog or on a tab page at the back. The parent checks
    // leave out the parts that Qt itself builds inside tables and tab bars.
    auto acumula = [&](QWidget& janela, auto pertence) {
        for (QWidget* w : janela.findChildren<QWidget*>())
            if (pertence(*w) && !w->isHidden() && !w->parentWidget()->inherits("QAbstractItemView") &&
                !w->parentWidget()->inherits("QTabBar") &&
                (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                 qobject_cast<QAbstractItemView*>(w) || qobject_cast<QComboBox*>(w) || w->objectName() == "ViewPort"))
                controles << w;
    };
    auto& incluir = TesteUi::Controle<QDialog>(Form(), QStringLiteral("FormIncluir"));
    auto& transformar = TesteUi::Controle<QDialog>(Form(), QStringLiteral("FormTransform"));
    auto todos = [](const QWidget&) { return true; };
    // The dialogs are children of the main window, so its search finds their controls too.
    // Comparing window() leaves those out here, and the next two calls add them once.
    acumula(Form(), [&](const QWidget& w) { return w.window() == &Form(); });
    acumula(incluir, todos);
    acumula(transformar, todos);
    // Guards the loop below: a filter that matched too little would otherwise let the test pass
    // without checking much.
    ASSERT_GE(controles.size(), 60);
    for (const QWidget* controle : controles) {
        // The hint must say more than the label does. A control with no text property gives an
        // empty string here, which leaves only the check that a hint exists.
        const QString texto = controle->property("text").toString().remove('&');
        EXPECT_FALSE(controle->toolTip().isEmpty()) << controle->objectName().toStdString();
        EXPECT_NE(controle->toolTip(), texto) << controle->objectName().toStdString();
    }
    for (const QAction* menu : Form().menuBar()->actions())
        for (const QAction* acao : menu->menu()->actions()) {
            // A separator has nothing to explain, and an entry that opens a submenu is not a
            // command itself.
            if (acao->isSeparator() || acao->menu()) continue;
            // Qt makes a tooltip out of the action's text when none is set, so finding the bare
            // text means that no hint was written.
            EXPECT_NE(acao->toolTip(), QString(acao->text()).remove('&')) << acao->objectName().toStdString();
            if (!acao->shortcut().isEmpty()) {
                EXPECT_TRUE(acao->toolTip().contains(acao->shortcut().toString(QKeySequence::NativeText)))
                    << acao->objectName().toStdString();
            }
        }
}

// Returns the letter after the first single '&', in lower case so that "&A" and "&a" clash. A
// doubled "&&" stands for a plain ampersand and is stepped over whole: "A && &Bc" gives 'b'. A
// text without a mnemonic, or with just a final '&', gives a null QChar.
QChar Mnemonico(const QString& texto) {
    for (qsizetype i = 0; i + 1 < texto.size(); ++i) {
        if (texto[i] != '&') continue;
        if (texto[i + 1] != '&') return texto[i + 1].toLower();
        ++i;
    }
    return {};
}

TEST_F(AreaDeTrabalho, NoTwoControlsOrMenusOfTheWindowShareAMnemonic) {
    std::map<QChar, QString> usados;
    auto usa = [&](const QString& texto, const QString& quem) {
        const QChar letra = Mnemonico(texto);
        if (letra.isNull()) return;
        // emplace does not overwrite: when the letter is taken, novo is false and lugar points to
        // the first holder, which the message names beside the second.
        const auto [lugar, novo] = usados.emplace(letra, quem);
        EXPECT_TRUE(novo) << "Alt+" << QString(letra).toStdString() << ": " << lugar->second.toStdString() << " and "
                          << quem.toStdString();
    };
    // Menu titles, buttons, group boxes and labels with a buddy all answer to Alt and a letter in
    // the same window, so they share one map.
    for (const QAction* menu : Form().menuBar()->actions()) usa(menu->text(), menu->text());
    for (const QAbstractButton* botao : Form().findChildren<QAbstractButton*>()) usa(botao->text(), botao->objectName());
    for (const QGroupBox* grupo : Form().findChildren<QGroupBox*>()) usa(grupo->title(), grupo->objectName());
    for (const QLabel* rotulo : Form().findChildren<QLabel*>())
        if (rotulo->buddy()) usa(rotulo->text(), rotulo->objectName());
    EXPECT_GE(usados.size(), 6u);
    // Within each menu, as it is open.
    for (const QMenu* menu : Form().findChildren<QMenu*>()) {
        // A new map for each menu, as the letters of its items count only while that menu is open
        // and may repeat in another.
        std::map<QChar, QString> doMenu;
        for (const QAction* acao : menu->actions()) {
            const QChar letra = Mnemonico(acao->text());
            if (!letra.isNull()) {
                EXPECT_TRUE(doMenu.emplace(letra, acao->text()).second)
                    << menu->title().toStdString() << ": " << acao->text().toStdString();
            }
        }
    }
}

TEST_F(AreaDeTrabalho, RecentFilesOutliveTheRunNewestFirstAndAMissingOneLeavesTheList) {
    ASSERT_TRUE(Form().SalvaCena(Caminho("a.qtz")));
    EscrevePontos("b.obj");
    ASSERT_TRUE(Form().ImportaObj(Caminho("b.obj")));
    ASSERT_TRUE(Form().SalvaCena(Caminho("c.qtz")));
    ASSERT_TRUE(Form().AbreCena(Caminho("a.qtz")));  // to the top again, once
    // The files were used in the order a, b, c, a. Using a again moves it to the front instead of
    // listing it twice.
    EXPECT_EQ(Recentes(Form()), (QStringList{Caminho("a.qtz"), Caminho("c.qtz"), Caminho("b.obj")}));

    TFormMain segunda;  // the program started again
    EXPECT_EQ(Recentes(segunda), (QStringList{Caminho("a.qtz"), Caminho("c.qtz"), Caminho("b.obj")}));
    // A scene opens; a model is imported into the scene there.
    EscolheRecente(segunda, 1);
    // Entry 1 was c.qtz, and opening it puts it first: c, a, b. Entry 2 is therefore b.obj in the
    // next choice, whose import adds to the open scene and gives b, c, a.
    EXPECT_EQ(segunda.Documento().Arquivo(), Caminho("c.qtz"));
    const int antes = segunda.Cena().NumObjetos();
    EscolheRecente(segunda, 2);
    EXPECT_EQ(segunda.Cena().NumObjetos(), antes + 12);
    EXPECT_EQ(Recentes(segunda), (QStringList{Caminho("b.obj"), Caminho("c.qtz"), Caminho("a.qtz")}));

    // The file goes without the program's knowledge, so its entry is still listed until it is
    // chosen. That choice shows one message naming the file and drops the entry.
    ASSERT_TRUE(QFile::remove(Caminho("c.qtz")));
    const std::vector<std::string> mensagens = Executa([&] { EscolheRecente(segunda, 1); });
    ASSERT_EQ(mensagens.size(), 1u);
    EXPECT_NE(mensagens.front().find("c.qtz"), std::string::npos) << mensagens.front();
    EXPECT_EQ(Recentes(segunda), (QStringList{Caminho("b.obj"), Caminho("a.qtz")}));
    // The first window, which took no part in the later choices, shows the same list.
    EXPECT_EQ(Recentes(Form()), Recentes(segunda));
}

TEST_F(AreaDeTrabalho, TheRecentFilesKeepTheLatestEight) {
    // Three files more than the list can hold, so 0.qtz, 1.qtz and 2.qtz fall off the end. With a
    // limit of eight, 10.qtz is first and 3.qtz last.
    for (int i = 0; i < TArquivosRecentes::Maximo + 3; ++i)
        ASSERT_TRUE(Form().SalvaCena(Caminho(QStringLiteral("%1.qtz").arg(i))));
    const QStringList recentes = Recentes(Form());
    ASSERT_EQ(recentes.size(), TArquivosRecentes::Maximo);
    EXPECT_EQ(recentes.front(), Caminho(QStringLiteral("%1.qtz").arg(TArquivosRecentes::Maximo + 2)));
    EXPECT_EQ(recentes.back(), Caminho("3.qtz"));
}

TEST_F(AreaDeTrabalho, ADroppedSceneOpensAfterTheQuestionAndADroppedModelIsImported) {
    ASSERT_TRUE(Form().SalvaCena(Caminho("cena.qtz")));
    EscrevePontos("pontos.obj");
    Escreve("notas.txt", "nada");
    Solta({"notas.txt"});
    EXPECT_FALSE(aceito_);

    Solta({"pontos.obj"});
    EXPECT_TRUE(aceito_);
    // The two axes of the new scene and the twelve points.
    EXPECT_EQ(Cena().NumObjetos(), 2 + 12);
    EXPECT_TRUE(Form().Modificada());

    // Unsaved changes: Cancel keeps them, Discard lets the scene open.
    EXPECT_TRUE(Executa([&] { Solta({"cena.qtz"}); }, {Responde(QMessageBox::Cancel)}).empty());
    EXPECT_EQ(Cena().NumObjetos(), 2 + 12);
    Executa([&] { Solta({"cena.qtz"}); }, {Responde(QMessageBox::Discard)});
    // Only the axes are left: the scene was saved before the import, and opening it replaces the
    // objects instead of adding to them.
    EXPECT_EQ(Cena().NumObjetos(), 2);
    EXPECT_FALSE(Form().Modificada());
    EXPECT_EQ(Form().Documento().Arquivo(), Caminho("cena.qtz"));
}

// The answer of a user who looks at the name proposed and cancels.
TesteUi::TResposta VeNome(QString& nome) {
    // nome is held by reference, so the caller's string must live until the dialog has been
    // answered. Rejecting the dialog means that no file is written and the scene keeps its name.
    return [&nome](QDialog& dialogo) {
        nome = TesteUi::Controle<QLineEdit>(dialogo, QStringLiteral("fileNameEdit")).text();
        dialogo.reject();
    };
}

TEST_F(AreaDeTrabalho, TheFileDialogsProposeTheScenesNameOrCena) {
    QString nome;
    // The scene has not been saved yet, so the proposal falls back on "cena". Once it is saved as
    // toro.qtz, both dialogs take that base name, each with its own extension.
    Executa([&] { Acao("ActionSalvarComo").trigger(); }, {VeNome(nome)});
    EXPECT_EQ(nome, "cena.qtz");
    Executa([&] { Acao("ActionExportarImagem").trigger(); }, {VeNome(nome)});
    EXPECT_EQ(nome, "cena.png");
    ASSERT_TRUE(Form().SalvaCena(Caminho("toro.qtz")));
    Executa([&] { Acao("ActionSalvarComo").trigger(); }, {VeNome(nome)});
    EXPECT_EQ(nome, "toro.qtz");
    Executa([&] { Acao("ActionExportarImagem").trigger(); }, {VeNome(nome)});
    EXPECT_EQ(nome, "toro.png");
}

TEST_F(AreaDeTrabalho, ThePicturesDialogOffersOneTwoAndFourTimes) {
    auto escolhe = [this](int item, const QString& nome) {
        // item and nome are captured by value, because the reply runs after escolhe has returned.
        return [this, item, nome](QDialog& dialogo) {
            auto& escala = TesteUi::Controle<QComboBox>(dialogo, QStringLiteral("ComboBoxEscala"));
            ASSERT_EQ(escala.count(), 3);
            // Each new dialog must start at single size, whatever was chosen in the one before.
            EXPECT_EQ(escala.currentIndex(), 0);
            escala.setCurrentIndex(item);
            TesteUi::Controle<QLineEdit>(dialogo, QStringLiteral("fileNameEdit")).setText(Caminho(nome));
            dialogo.accept();
        };
    };
    const QSize vista(ViewPort::Largura, ViewPort::Altura);
    // Pairs of combo box position and scale: position 2 means four times the width and height, not
    // two or three.
    for (const auto& [item, vezes] : {std::pair(0, 1), std::pair(1, 2), std::pair(2, 4)}) {
        SCOPED_TRACE(vezes);
        const QString nome = QStringLiteral("vista%1.png").arg(vezes);
        EXPECT_TRUE(Executa([&] { Acao("ActionExportarImagem").trigger(); }, {escolhe(item, nome)}).empty());
        EXPECT_EQ(QImage(Caminho(nome)).size(), vista * vezes);
    }
}

}  // namespace
