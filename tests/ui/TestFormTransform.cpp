/*
 * Exercises the transform dialog through the main window: a press on ButtonTranslada opens it for
 * the selected object, and the tests answer it with functions that fill in fields and press a
 * button. Transforma hands those answers to ExecutaComModais, which uses them in turn and returns
 * the messages seen. The dialog is one object that outlives its showings, so its texts and tab
 * carry over within a test. Results are then read from the scene, where list row 2 is slot 3
 * because the axes take the first two.
 */
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

#include "model/UPonto.h"
#include "tests/ui/uFormMainTeste.h"
#include "ui/uFormTransformarObjetos.h"

namespace {

using TesteUi::Controle;
using TesteUi::TResposta;

// The answer of a user who picks a tab, types into some fields and presses a button.
TResposta Preenche(const char* aba, std::vector<std::pair<const char*, QString>> campos, const char* botao = "Button1") {
    // Captures by value, since the answer runs only once the dialog is open, when the arguments
    // are gone. The tab is chosen before the button is pressed because OK acts on the active tab.
    return [=](QDialog& dialogo) {
        auto& abas = Controle<QTabWidget>(dialogo, QStringLiteral("PageControlTransform"));
        abas.setCurrentWidget(&Controle<QWidget>(dialogo, QString::fromLatin1(aba)));
        for (const auto& [nome, texto] : campos) TesteUi::Escreve(dialogo, QString::fromLatin1(nome), texto);
        TesteUi::Clica(dialogo, QString::fromLatin1(botao));
    };
}

TResposta Cancela() {
    return [](QDialog& dialogo) { TesteUi::Clica(dialogo, QStringLiteral("Button2")); };
}

QRadioButton& Item(QDialog& dialogo, const char* grupo, int indice) {
    return *Controle<QGroupBox>(dialogo, QString::fromLatin1(grupo)).findChildren<QRadioButton*>().at(indice);
}

class FormTransformTeste : public FormMainTeste {
protected:
    // Found as a child of the form, even before the first showing and after it has closed, which
    // lets tests read the state it was left in.
    TFormTransform& Dialogo() { return Controle<TFormTransform>(Form(), QStringLiteral("FormTransform")); }
    // "&Transformar" with the dialog answered as given.
    TesteUi::TModais Transforma(std::vector<TResposta> respostas) {
        // Answers are not tied to clicks of the main button: when a refused OK keeps the dialog
        // open, the next answer goes to that same showing.
        return TesteUi::ExecutaComModais([&] { Clica(QStringLiteral("ButtonTranslada")); }, std::move(respostas));
    }
    // A line from the origin along X, selected in the list.
    void SelecionaSegmento() {
        Adiciona(std::make_unique<TReta>("R", TPonto("", 0, 0, 0), TPonto("", 10, 0, 0)));
        SelecionaLinha(2);
    }
};

TEST_F(FormTransformTeste, WithoutASelectionOnlyTellsTheUser) {
    MarcaSentinela();
    const TesteUi::TModais vistos = Transforma({});
    EXPECT_EQ(vistos.Mensagens, std::vector<std::string>{"Nenhum objeto foi selecionado!"});
    EXPECT_EQ(vistos.DialogosRecusados, 0) << "the dialog must not be shown";
    EXPECT_FALSE(Redesenhou());
}

TEST_F(FormTransformTeste, StartsWithTheLayoutsDefaults) {
    TFormTransform& dialogo = Dialogo();
    EXPECT_EQ(dialogo.windowTitle(), QStringLiteral("Transformação de Objetos: Translação, Rotação, Escalonamento"));
    EXPECT_EQ(dialogo.size(), QSize(378, 364));
    EXPECT_EQ(dialogo.parentWidget(), &Form());
    EXPECT_FALSE(dialogo.Confirmado());
    auto& abas = Controle<QTabWidget>(dialogo, QStringLiteral("PageControlTransform"));
    ASSERT_EQ(abas.count(), 3);
    const char* nomes[] = {"TabSheetTranslacao", "TabSheetRotacao", "TabSheetEscalonamento"};
    const char* legendas[] = {"Translação", "Rotação", "Escalonamento"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(abas.widget(i)->objectName(), nomes[i]);
        EXPECT_EQ(abas.tabText(i), QString::fromUtf8(legendas[i]));
    }
    EXPECT_EQ(abas.currentWidget()->objectName(), "TabSheetEscalonamento");
    // Later tests rely on these texts: an untouched translation moves by (2, 2, 0), an untouched
    // scaling uses the factors 10, 20 and 0.
    const std::pair<const char*, const char*> textos[] = {{"EditDx", "2"},  {"EditDy", "2"},  {"EditDz", "0"},
                                                          {"EditSx", "10"}, {"EditSy", "20"}, {"EditSz", "0"},
                                                          {"EditAngulo", "0"}};
    for (const auto& [nome, texto] : textos)
        EXPECT_EQ(Controle<QLineEdit>(dialogo, QString::fromLatin1(nome)).text(), texto) << nome;
    EXPECT_FALSE(Controle<QCheckBox>(dialogo, QStringLiteral("CheckBoxOrigem")).isChecked());
    EXPECT_EQ(Controle<QCheckBox>(dialogo, QStringLiteral("CheckBoxOrigem")).text(), "Em relação a origem");
    EXPECT_TRUE(Item(dialogo, "RadioGroupTipoRotacao", 0).isChecked());
    EXPECT_EQ(Item(dialogo, "RadioGroupTipoRotacao", 2).text(), "Rotacionar sobre o Centro do Objeto");
    EXPECT_TRUE(Item(dialogo, "RadioGroupEixoRotacao", 2).isChecked());
    EXPECT_EQ(Controle<QPushButton>(dialogo, QStringLiteral("Button1")).text(), "OK");
    EXPECT_EQ(Controle<QPushButton>(dialogo, QStringLiteral("Button2")).text(), "Cancel");
}

TEST_F(FormTransformTeste, TranslatesThePointWithTheDefaults) {
    Adiciona(std::make_unique<TPonto>("P", 1, 2, 0));
    SelecionaLinha(2);
    MarcaSentinela();
    const TesteUi::TModais vistos = Transforma({Preenche("TabSheetTranslacao", {})});
    EXPECT_TRUE(vistos.Mensagens.empty());
    EXPECT_EQ(Dialogo().TipoTransformacao(), "Translacao");
    ExpectPonto(dynamic_cast<TPonto&>(Cena().DisplayFile(3)), 3, 4, 0);
    EXPECT_TRUE(Redesenhou());
    ExpectReta(Reta(1), {-200, 0, 0}, {200, 0, 0});
    EXPECT_TRUE(Lista().item(2)->isSelected()) << "the same object can be transformed again at once";
}

struct TCasoRotacao {
    int modo;
    std::array<double, 3> inicial, final;
};

TEST_F(FormTransformTeste, RotatesByTheChosenModeAxisAndAngle) {
    SelecionaSegmento();
    // Mode 2 turns about the centre (5, 0): the start lies at (-5, 0) from it, turns to (0, -5)
    // and so lands on (5, -5), while the end lands on (5, 5). In the other two modes the start at
    // the origin stays put and (10, 0) goes to (0, 10). The axis is the default, button 2, which
    // turns within the XY plane.
    const TCasoRotacao casos[] = {{2, {5, -5, 0}, {5, 5, 0}}, {1, {0, 0, 0}, {0, 10, 0}}, {0, {0, 0, 0}, {0, 10, 0}}};
    for (const TCasoRotacao& caso : casos) {
        SCOPED_TRACE(caso.modo);
        // The transformation changes the object in place, so each case has to start from the
        // original segment.
        Reta(3).PontoInicial = TPonto("", 0, 0, 0);
        Reta(3).PontoFinal = TPonto("", 10, 0, 0);
        Transforma({[&](QDialog& dialogo) {
            Item(dialogo, "RadioGroupTipoRotacao", caso.modo).setChecked(true);
            Preenche("TabSheetRotacao", {{"EditAngulo", QStringLiteral("90")}})(dialogo);
        }});
        EXPECT_EQ(Dialogo().TipoTransformacao(), "Rotacao");
        // In floating point the cosine of 90 degrees comes out near 6e-17 rather than 0, so the
        // comparison needs a tolerance.
        ExpectReta(Reta(3), caso.inicial, caso.final, 1e-9);
    }
}

TEST_F(FormTransformTeste, TheDefaultRotationStillRedraws) {
    SelecionaSegmento();
    MarcaSentinela();
    Transforma({Preenche("TabSheetRotacao", {})});
    // The default angle is 0, so the coordinates stay as they are; the redraw follows from the
    // accepted OK, not from a visible change.
    ExpectReta(Reta(3), {0, 0, 0}, {10, 0, 0});
    EXPECT_TRUE(Redesenhou());
}

TEST_F(FormTransformTeste, ScalesAboutTheOriginWithTheLocalesDecimalComma) {
    const TesteUi::TLocaleDoTeste brasil(QLocale(QLocale::Portuguese, QLocale::Brazil));
    SelecionaSegmento();
    Transforma({[](QDialog& dialogo) {
        Controle<QCheckBox>(dialogo, QStringLiteral("CheckBoxOrigem")).setChecked(true);
        Preenche("TabSheetEscalonamento", {{"EditSx", QStringLiteral("2,5")}, {"EditSy", QStringLiteral("1")}})(dialogo);
    }});
    EXPECT_EQ(Dialogo().TipoTransformacao(), "Escalona");
    // Only X is stretched, 10 * 2.5 = 25. The Sz left at 0 changes nothing because both ends have
    // z = 0.
    ExpectReta(Reta(3), {0, 0, 0}, {25, 0, 0});
}

TEST_F(FormTransformTeste, ScalesAboutTheCentreWithTheDefaults) {
    Adiciona(std::make_unique<TReta>("R", TPonto("", 0, 0, 4), TPonto("", 2, 2, 8)));
    SelecionaLinha(2);
    Transforma({Preenche("TabSheetEscalonamento", {})});
    // The centre is (1, 1, 6). X becomes 1 - 10 = -9 and 1 + 10 = 11, Y becomes 1 - 20 = -19 and 1
    // + 20 = 21, and the factor 0 presses both z values onto the centre's 6.
    ExpectReta(Reta(3), {-9, -19, 6}, {11, 21, 6});
}

struct TCasoConversao {
    const char* aba;
    const char* campo;
    const char* texto;
    const char* mensagem;
};

TEST_F(FormTransformTeste, AFieldThatDoesNotConvertChangesNothing) {
    const TesteUi::TLocaleDoTeste brasil(QLocale(QLocale::Portuguese, QLocale::Brazil));
    SelecionaSegmento();
    // The translation and angle fields take integers, so even the locale's own 2,5 is refused in
    // EditDx. Scale factors are read as the locale writes them: 2.5 fails where the comma is the
    // decimal mark, and 1e999 is beyond the range of a double.
    const TCasoConversao casos[] = {
        {"TabSheetTranslacao", "EditDx", "2,5", "'2,5' is not a valid integer value"},
        {"TabSheetTranslacao", "EditDz", "x", "'x' is not a valid integer value"},
        {"TabSheetRotacao", "EditAngulo", "abc", "'abc' is not a valid integer value"},
        {"TabSheetEscalonamento", "EditSx", "2.5", "'2.5' is not a valid floating point value"},
        {"TabSheetEscalonamento", "EditSz", "1e999", "'1e999' is not a valid floating point value"},
    };
    for (const TCasoConversao& caso : casos) {
        SCOPED_TRACE(caso.campo);
        const QString anterior = Controle<QLineEdit>(Dialogo(), QString::fromLatin1(caso.campo)).text();
        MarcaSentinela();
        const auto vistos = Transforma({Preenche(caso.aba, {{caso.campo, QString::fromUtf8(caso.texto)}})});
        EXPECT_EQ(vistos.Mensagens, std::vector<std::string>{caso.mensagem});
        ExpectReta(Reta(3), {0, 0, 0}, {10, 0, 0});
        EXPECT_FALSE(Redesenhou());
        // The dialog keeps its texts, so a bad EditDx left behind could be reported in the next
        // case, on the same tab, instead of EditDz.
        TesteUi::Escreve(Dialogo(), QString::fromLatin1(caso.campo), anterior);
    }
}

TEST_F(FormTransformTeste, AnEmptyFieldOfTheActiveTabKeepsTheDialogOpen) {
    SelecionaSegmento();
    MarcaSentinela();
    const auto vistos = Transforma({Preenche("TabSheetRotacao", {{"EditAngulo", QString()}}),
                                    [](QDialog& dialogo) {
                                        // Still open, with everything as it was.
                                        EXPECT_TRUE(dialogo.isVisible());
                                        EXPECT_EQ(Controle<QTabWidget>(dialogo, QStringLiteral("PageControlTransform"))
                                                      .currentWidget()
                                                      ->objectName(),
                                                  "TabSheetRotacao");
                                        TesteUi::Clica(dialogo, QStringLiteral("Button2"));
                                    }});
    EXPECT_EQ(vistos.Mensagens, std::vector<std::string>{"Verifique os campos!"});
    // The kind of transformation is already set although OK was refused, so Confirmado is what
    // tells whether it may be applied.
    EXPECT_EQ(Dialogo().TipoTransformacao(), "Rotacao");
    EXPECT_FALSE(Dialogo().Confirmado());
    EXPECT_FALSE(Redesenhou());
}

TEST_F(FormTransformTeste, OnlyTheActiveTabsFieldsAreChecked) {
    SelecionaSegmento();
    // EditDy is still empty when the second answer moves to the rotation tab, whose OK must go
    // through all the same.
    const auto vistos = Transforma({Preenche("TabSheetTranslacao", {{"EditDy", QString()}}),
                                    Preenche("TabSheetRotacao", {{"EditAngulo", QStringLiteral("90")}})});
    EXPECT_EQ(vistos.Mensagens, std::vector<std::string>{"Verifique os campos!"});
    ExpectReta(Reta(3), {0, 0, 0}, {0, 10, 0});
}

// Dismissing the dialog in any way but an accepted OK cancels, even right after
// an OK that was accepted.
TEST_F(FormTransformTeste, EveryOtherWayOfClosingCancels) {
    SelecionaSegmento();
    Transforma({Preenche("TabSheetTranslacao", {})});
    ExpectReta(Reta(3), {2, 2, 0}, {12, 2, 0});
    const std::pair<const char*, TResposta> fechamentos[] = {
        {"Cancel", Cancela()},
        {"Escape", [](QDialog& dialogo) { QTest::keyClick(&dialogo, Qt::Key_Escape); }},
        {"close button", [](QDialog& dialogo) { dialogo.close(); }},
    };
    for (const auto& [como, resposta] : fechamentos) {
        SCOPED_TRACE(como);
        MarcaSentinela();
        Transforma({resposta});
        EXPECT_FALSE(Dialogo().Confirmado());
        // If the earlier accepted OK still counted here, a dismissal would move the segment by (2,
        // 2, 0) again, to start at (4, 4, 0).
        ExpectReta(Reta(3), {2, 2, 0}, {12, 2, 0});
        EXPECT_FALSE(Redesenhou());
    }
}

TEST_F(FormTransformTeste, KeepsWhatTheUserLeftBetweenShowings) {
    SelecionaSegmento();
    Transforma({Preenche("TabSheetTranslacao", {{"EditDx", QStringLiteral("7")}}, "Button2")});
    Transforma({[](QDialog& dialogo) {
        EXPECT_EQ(Controle<QTabWidget>(dialogo, QStringLiteral("PageControlTransform")).currentWidget()->objectName(),
                  "TabSheetTranslacao");
        EXPECT_EQ(Controle<QLineEdit>(dialogo, QStringLiteral("EditDx")).text(), "7");
        TesteUi::Clica(dialogo, QStringLiteral("Button1"));
    }});
    // The 7 survives from the cancelled showing and is applied once, together with the default 2
    // for Y.
    ExpectReta(Reta(3), {7, 2, 0}, {17, 2, 0});
}

TEST_F(FormTransformTeste, TheAxesCanBeTransformedLikeAnyObject) {
    SelecionaLinha(1);
    Transforma({Preenche("TabSheetTranslacao", {{"EditDx", QStringLiteral("-5")}, {"EditDy", QStringLiteral("0")}})});
    // Row 1 is slot 2, the Y axis; the other axis, in slot 1, must not move with it.
    ExpectReta(Reta(2), {-5, -200, 0}, {-5, 200, 0});
    ExpectReta(Reta(1), {-200, 0, 0}, {200, 0, 0});
}

}  // namespace
