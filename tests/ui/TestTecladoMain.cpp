#include <QKeySequence>
#include <QPushButton>
#include <QRadioButton>

#include "tests/ui/TestIncluirApoio.h"
#include "tests/ui/uFormMainTeste.h"
#include "tests/ui/uTecladoTeste.h"

namespace {

using TesteTeclado::AguardaFoco;
using TesteTeclado::CicloDeTabulacao;
using TesteTeclado::CicloInverso;
using TesteTeclado::Foco;
using TesteTeclado::TCliques;
using TesteTeclado::Tecla;

// The menu panel's controls in the order of the layout, up to the projection.
const TesteTeclado::TCiclo OrdemDoMenu{
    "ListDisplayFile", "btIncluir", "ButtonTranslada",
    "Button2", "Button4", "Button1", "Button6", "Button3", "Button5", "ButtonZoomIn", "ButtonZoomOut",
    "Edit1", "Button7", "Button8", "Button9"};

class TecladoMain : public FormMainTeste {
protected:
    // Nothing here activates a shown window but the window itself: there is no window
    // manager, neither at start-up nor when a dialog closes.
    TecladoMain() { Ativa(); }
    void Ativa() {
        Form().activateWindow();
        AguardaFoco(Form());
    }

    QGroupBox& Menu() { return TesteUi::Controle<QGroupBox>(Form(), QStringLiteral("GroupBox1")); }
    QList<QPushButton*> Botoes() { return Menu().findChildren<QPushButton*>(); }
    // Gives the control the focus as Tab would, and checks that it has it.
    void Foca(const QString& nome) {
        Ativa();
        DoMenu<QWidget>(nome).setFocus(Qt::TabFocusReason);
        ASSERT_EQ(Foco(), nome.toStdString());
    }
};

TEST_F(TecladoMain, StartsInTheListAndTabsThroughTheLayoutWithTheCheckedProjection) {
    EXPECT_EQ(Foco(), "ListDisplayFile");
    struct TCaso {
        int projecao;
        const char* item;
    };
    for (const auto& [projecao, item] : {TCaso{0, "Paralela"}, TCaso{1, "Perspectiva"}}) {
        SCOPED_TRACE(item);
        DoMenu<QGroupBox>(QStringLiteral("RadioGroup1")).findChildren<QRadioButton*>().at(projecao)->setChecked(true);
        Foca(QStringLiteral("ListDisplayFile"));
        TesteTeclado::TCiclo ciclo = OrdemDoMenu;
        ciclo.push_back(item);
        EXPECT_EQ(CicloDeTabulacao(), ciclo);
        EXPECT_EQ(CicloDeTabulacao(Qt::Key_Backtab), CicloInverso(ciclo));
    }
}

// Enter presses the focused button and that one only, as Space does; the messages
// and dialogs its command shows are closed as they open.
TEST_F(TecladoMain, EnterPressesTheFocusedButton) {
    const std::pair<Qt::Key, Qt::KeyboardModifiers> teclas[] = {
        {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Enter, Qt::KeypadModifier}, {Qt::Key_Space, Qt::NoModifier}};
    for (QPushButton* botao : Botoes()) {
        for (const auto& [tecla, modificadores] : teclas) {
            SCOPED_TRACE((botao->objectName() + " " + QKeySequence(tecla).toString()).toStdString());
            Foca(botao->objectName());
            const TCliques cliques(Menu());
            TesteUi::ExecutaComModais([&] { Tecla(tecla, modificadores); });
            EXPECT_EQ(cliques.Pressionados(), std::vector<std::string>{botao->objectName().toStdString()});
        }
    }
}

TEST_F(TecladoMain, EnterElsewherePressesNoButton) {
    for (const QString& nome : {QStringLiteral("ListDisplayFile"), QStringLiteral("Edit1")}) {
        SCOPED_TRACE(nome.toStdString());
        Foca(nome);
        MarcaSentinela();
        const TCliques cliques(Menu());
        const auto mensagens = TesteUi::Mensagens([] {
            Tecla(Qt::Key_Return);
            Tecla(Qt::Key_Enter, Qt::KeypadModifier);
        });
        EXPECT_TRUE(mensagens.empty());
        EXPECT_TRUE(cliques.Pressionados().empty());
        EXPECT_FALSE(Redesenhou());
    }
}

// A whole addition from the keyboard: Tab to "&Adicionar Objeto", Enter, type the
// name over the selected one, Enter.
TEST_F(TecladoMain, AddsAnObjectWithKeysAlone) {
    Tecla(Qt::Key_Tab);
    ASSERT_EQ(Foco(), "btIncluir");
    const TesteUi::TModais vistos = TesteUi::ExecutaComModais([] { Tecla(Qt::Key_Return); },
                                                              {[](QDialog& dialogo) {
                                                                  AguardaFoco(dialogo);
                                                                  TesteIncluir::MostraPagina(dialogo, "TabSheetPonto");
                                                                  ASSERT_EQ(Foco(), "EditNome");
                                                                  QTest::keyClicks(QApplication::focusWidget(), "Cubo");
                                                                  Tecla(Qt::Key_Return);
                                                              }});
    EXPECT_TRUE(vistos.Mensagens.empty());
    ASSERT_EQ(Cena().NumObjetos(), 3);
    EXPECT_EQ(Cena().DisplayFile(3).Nome, "Cubo");
    EXPECT_EQ(LinhasDaLista().back(), "Ponto(Cubo)");
}

}  // namespace
