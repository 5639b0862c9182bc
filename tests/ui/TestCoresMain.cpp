// Colours and the clipping algorithm as the user chooses them: the entry dialog's
// colour controls; editing, transforming, undoing and redoing keep the colours;
// "Exibir → Recorte de linhas" is one step of the history.
#include <QCheckBox>
#include <QPushButton>

#include "model/uPoligono.h"
#include "tests/ui/uHistoricoTeste.h"
#include "ui/uCoresObjeto.h"
#include "ui/uFormIncluirObjetos.h"

namespace {

// Packed as 0xRRGGBB: the first test expects Laranja on screen as qRgb(0xFF, 0x80, 0x00).
constexpr std::uint32_t Laranja = 0xFF8000, Azulado = 0x3366CC;

class CoresMain : public HistoricoTeste {
protected:
    // The page shown, the colours chosen (as the colour dialogs give them back),
    // "Preencher" as given, then OK.
    static TesteUi::TResposta ComCores(const char* aba, std::optional<std::uint32_t> traco,
                                       std::optional<std::uint32_t> preenchimento) {
        // Captured by value because the answer runs later, once the dialog is open and the
        // arguments of ComCores are gone. Of aba only the pointer is copied, so pass a string that
        // lives on, such as a literal.
        return [=](QDialog& dialogo) {
            auto& abas = TesteUi::Controle<QTabWidget>(dialogo, QStringLiteral("PageControlObjetos"));
            // The page comes before the fill controls, since the page shown decides whether
            // "Preencher" is enabled.
            abas.setCurrentWidget(&TesteUi::Controle<QWidget>(abas, QString::fromLatin1(aba)));
            TCoresObjeto& cores = dynamic_cast<TFormIncluir&>(dialogo).Cores();
            if (traco) cores.DefineTraco(*traco);
            if (preenchimento) cores.DefinePreenchimento(*preenchimento);
            auto& preencher = TesteUi::Controle<QCheckBox>(dialogo, QStringLiteral("CheckBoxPreencher"));
            // On a page without fill the box is disabled and stays as it is, although a fill
            // colour may just have been set. Where it is enabled it follows the argument both
            // ways, so std::nullopt also unticks it.
            if (preencher.isEnabled()) preencher.setChecked(preenchimento.has_value());
            TesteUi::Clica(dialogo, QStringLiteral("Button1"));
        };
    }
    // Slots count from 1 and list rows from 0: the first object a test adds is slot 3, but row 2
    // for SelecionaLinha.
    TObjeto& Objeto(int slot) { return Cena().DisplayFile(slot); }
    // A pixel inside the default square (0..50) drawn at the start-up window.
    QRgb DentroDoQuadrado() { return Imagem().pixel(10 + 233 + 25, 10 + 262 - 25); }
};

TEST_F(CoresMain, IncluiPoligonoPreenchidoQueSobreviveATransformarDesfazerERefazer) {
    ASSERT_TRUE(Inclui(ComCores("TabSheetPoligono", Azulado, Laranja)).empty());
    ASSERT_EQ(Cena().NumObjetos(), 3);
    EXPECT_EQ(Objeto(3).Aparencia, (TAparencia{Azulado, Laranja}));
    EXPECT_EQ(DentroDoQuadrado(), qRgb(0xFF, 0x80, 0x00));

    Transforma(2, Transformacao("TabSheetTranslacao", {{"EditDx", QStringLiteral("5")}}));
    EXPECT_EQ(Objeto(3).Aparencia, (TAparencia{Azulado, Laranja}));
    // Two steps lie behind, the inclusion and the translation, so two undos take the polygon out:
    // 3 objects become 2 and its pixel is white again. The one redo below restores only the
    // inclusion, so the colours are checked on the polygon as first added.
    Form().Desfaz();
    Form().Desfaz();
    EXPECT_EQ(Cena().NumObjetos(), 2);
    EXPECT_EQ(DentroDoQuadrado(), ImagemTeste::Branco);
    Form().Refaz();
    EXPECT_EQ(Objeto(3).Aparencia, (TAparencia{Azulado, Laranja}));
    EXPECT_EQ(DentroDoQuadrado(), qRgb(0xFF, 0x80, 0x00));
}

TEST_F(CoresMain, OPreenchimentoSoValeParaPoligonos) {
    // Both colours are given, yet only the outline may reach the line: the fill must come back as
    // std::nullopt, not as Azulado.
    ASSERT_TRUE(Inclui(ComCores("TabSheetReta", Laranja, Azulado)).empty());
    EXPECT_EQ(Objeto(3).Aparencia, (TAparencia{Laranja, std::nullopt}));
}

TEST_F(CoresMain, OsControlesDoPreenchimentoValemNaPaginaDoPoligono) {
    TesteUi::ExecutaComModais([this] { Clica(QStringLiteral("btIncluir")); }, {[](QDialog& dialogo) {
                                  auto& abas = TesteUi::Controle<QTabWidget>(dialogo, QStringLiteral("PageControlObjetos"));
                                  auto& preencher = TesteUi::Controle<QCheckBox>(dialogo, QStringLiteral("CheckBoxPreencher"));
                                  auto& cor = TesteUi::Controle<QPushButton>(dialogo, QStringLiteral("ButtonCorPreenchimento"));
                                  // The polygon's page sits between two others, so the controls
                                  // are seen to switch on when it is entered and off again when it
                                  // is left.
                                  for (const char* aba : {"TabSheetPonto", "TabSheetPoligono", "TabSheetSuperficie"}) {
                                      abas.setCurrentWidget(&TesteUi::Controle<QWidget>(abas, QString::fromLatin1(aba)));
                                      // Compared as std::string, because == between two const
                                      // char* would compare addresses.
                                      const bool poligono = std::string(aba) == "TabSheetPoligono";
                                      EXPECT_EQ(preencher.isEnabled(), poligono) << aba;
                                      EXPECT_EQ(cor.isEnabled(), poligono) << aba;
                                  }
                                  // Read while the surface's page is still shown: the outline
                                  // colour stays available where the fill does not.
                                  EXPECT_TRUE(TesteUi::Controle<QPushButton>(dialogo, QStringLiteral("ButtonCor")).isEnabled());
                                  TesteUi::Clica(dialogo, QStringLiteral("Button2"));
                              }});
}

TEST_F(CoresMain, EditarSoACorEUmPassoQueDesfazVolta) {
    ASSERT_TRUE(Inclui(ComCores("TabSheetPoligono", Azulado, std::nullopt)).empty());
    // Taken after the inclusion, so that the edit alone accounts for the difference.
    const int passos = Passos();
    SelecionaLinha(2);
    // The dialog shows the object's colours; only the fill is changed.
    TesteUi::ExecutaComModais([&] { Acao("ActionEditarObjeto").trigger(); }, {[](QDialog& dialogo) {
                                  EXPECT_FALSE(TesteUi::Controle<QCheckBox>(dialogo, QStringLiteral("CheckBoxPreencher")).isChecked());
                                  dynamic_cast<TFormIncluir&>(dialogo).Cores().DefinePreenchimento(Laranja);
                                  TesteUi::Controle<QCheckBox>(dialogo, QStringLiteral("CheckBoxPreencher")).setChecked(true);
                                  TesteUi::Clica(dialogo, QStringLiteral("Button1"));
                              }});
    EXPECT_EQ(Passos(), passos + 1);
    EXPECT_EQ(Objeto(3).Aparencia, (TAparencia{Azulado, Laranja}));
    Form().Desfaz();
    // Only the fill goes back to none; the outline keeps the colour it had before the edit.
    EXPECT_EQ(Objeto(3).Aparencia, (TAparencia{Azulado, std::nullopt}));

    // OK with the colours as shown changes nothing.
    SelecionaLinha(2);
    TesteUi::ExecutaComModais([&] { Acao("ActionEditarObjeto").trigger(); },
                              {[](QDialog& dialogo) { TesteUi::Clica(dialogo, QStringLiteral("Button1")); }});
    // Passos still counts the undone step. The number alone would not reveal a wrongly added step:
    // it would replace the undone one and leave passos + 1 as well. That is why canRedo is checked
    // too.
    EXPECT_EQ(Passos(), passos + 1);  // the undone edit still there to redo
    EXPECT_TRUE(Form().Historico().canRedo());
}

TEST_F(CoresMain, RecorteDeLinhasEUmPassoEOMenuSegueACena) {
    QAction& cohen = Acao("ActionRecorteCohenSutherland");
    QAction& liang = Acao("ActionRecorteLiangBarsky");
    EXPECT_TRUE(cohen.isCheckable() && liang.isCheckable());
    EXPECT_TRUE(cohen.isChecked());
    EXPECT_FALSE(liang.isChecked());
    // The whole state before the choice, to show that undoing restores everything and not just the
    // algorithm.
    const TEstadoCena antes = Estado();

    liang.trigger();
    EXPECT_EQ(Cena().AlgoritmoRecorte, TAlgoritmoRecorte::LiangBarsky);
    EXPECT_TRUE(liang.isChecked());
    EXPECT_FALSE(cohen.isChecked());
    EXPECT_TRUE(Form().Modificada());
    // Nothing was done before in this test, so the choice is the first step in the history.
    EXPECT_EQ(Passos(), 1);

    liang.trigger();  // chosen already: no step
    EXPECT_EQ(Passos(), 1);

    Form().Desfaz();
    EXPECT_EQ(Cena().AlgoritmoRecorte, TAlgoritmoRecorte::CohenSutherland);
    // Nobody clicked the menu here: the tick has to move back because the scene changed through
    // the history, and forward again on redo.
    EXPECT_TRUE(cohen.isChecked());
    EXPECT_FALSE(liang.isChecked());
    EXPECT_EQ(Estado(), antes);
    Form().Refaz();
    EXPECT_TRUE(liang.isChecked());
}

}  // namespace
