/*
 * Drives the main window's add command as a user would, by button or Insert key, and answers the
 * modal dialog it opens. Each reply is a function that ExecutaComModais is given before the
 * command starts, because the command does not return until its dialog is closed. The tests then
 * compare the scene, the object list and the picture. A new scene already holds the two axes, so
 * the first added object is number 3.
 */
#include <QDialog>
#include <QGroupBox>
#include <QRadioButton>
#include <QTabWidget>

#include "model/UPonto.h"
#include "tests/ui/uFormMainTeste.h"

namespace {

using TesteUi::Clica;
using TesteUi::Controle;
using TesteUi::ExecutaComModais;

// Answers the entry dialog on the given tab with its fields as they are (a
// wireframe's vertex added once, as it needs one).
TesteUi::TResposta Confirma(const char* pagina) {
    // The lambda keeps only the pointer, so pagina must outlive the reply; the callers pass string
    // literals.
    return [pagina](QDialog& dialogo) {
        auto& paginas = Controle<QTabWidget>(dialogo, QStringLiteral("PageControlObjetos"));
        paginas.setCurrentWidget(&Controle<QWidget>(paginas, QString::fromLatin1(pagina)));
        if (QString::fromLatin1(pagina) == QStringLiteral("TabSheetWireFrame")) Clica(dialogo, QStringLiteral("Button3"));
        Clica(dialogo, QStringLiteral("Button1"));
    };
}

// Answers it on its "Ponto" tab, with a text for EditX when one is given.
TesteUi::TResposta ConfirmaPonto(QString editX = {}) {
    // A null string means that EditX keeps its default. An empty but non-null text would be typed
    // in. The text goes in before Confirma, whose last click confirms the dialog.
    return [editX](QDialog& dialogo) {
        if (!editX.isNull()) TesteUi::Escreve(dialogo, QStringLiteral("EditX"), editX);
        Confirma("TabSheetPonto")(dialogo);
    };
}

TesteUi::TResposta Cancela() {
    return [](QDialog& dialogo) { Clica(dialogo, QStringLiteral("Button2")); };
}

class FormMainAdicao : public FormMainTeste {
protected:
    // The ways the user starts the add command.
    void PeloBotao() { Clica(QStringLiteral("btIncluir")); }
    void PelaTeclaInsert() { QTest::keyClick(&Lista(), Qt::Key_Insert); }

    // A 5 x 5 crop centred on (239, 265), where the default point (1, 2, 0) is drawn. Its pixel
    // (2, 0) is (239, 263) in the picture, the top of the marker.
    QImage MarcadorDoPontoPadrao() { return Imagem().copy(QRect(237, 263, 5, 5)); }
};

TEST_F(FormMainAdicao, BothDialogsExistFromStartUpInTheirOrder) {
    QObjectList filhos = Form().children();
    auto& incluir = Controle<QDialog>(Form(), QStringLiteral("FormIncluir"));
    auto& transformar = Controle<QDialog>(Form(), QStringLiteral("FormTransform"));
    // children() lists children in the order they were added to the window, so a lower index means
    // an earlier dialog.
    EXPECT_LT(filhos.indexOf(&incluir), filhos.indexOf(&transformar));
    EXPECT_FALSE(incluir.isVisible());
    EXPECT_FALSE(transformar.isVisible());
}

TEST_F(FormMainAdicao, ButtonAndInsertKeyAddTheDescribedObject) {
    const std::function<void()> inicios[] = {[this] { PeloBotao(); }, [this] { PelaTeclaInsert(); }};
    for (const auto& inicia : inicios) {
        // Read afresh each round, because both ways of starting add to the same scene.
        const int antes = Cena().NumObjetos();
        const TesteUi::TModais vistos = ExecutaComModais(inicia, {ConfirmaPonto()});
        EXPECT_TRUE(vistos.Mensagens.empty());
        ASSERT_EQ(Cena().NumObjetos(), antes + 1);
        EXPECT_EQ(LinhasDaLista().back(), "Ponto(nome)");
        // DisplayFile counts from 1, so the new object is at antes + 1. The cast to a reference
        // throws if it is not a point.
        const auto& ponto = dynamic_cast<const TPonto&>(Cena().DisplayFile(antes + 1));
        ExpectPonto(ponto, 1, 2, 0);
    }
    EXPECT_EQ(MarcadorDoPontoPadrao().pixel(2, 0), ImagemTeste::Vermelho) << "the new point is drawn";
}

// Each confirmed showing appends one object, listed as Tipo(Nome): the wireframe
// and the surface have no kind tag.
TEST_F(FormMainAdicao, EveryKindJoinsAsTheLastLineOfTheList) {
    const std::pair<const char*, const char*> casos[] = {
        {"TabSheetPonto", "Ponto(nome)"},   {"TabSheetReta", "Reta(nome)"},     {"TabSheetPoligono", "Poligono(nome)"},
        {"TabSheetBezier", "Bezier(nome)"}, {"TabSheetSpline", "Spline(nome)"}, {"TabSheetWireFrame", "(nome)"},
        {"TabSheetSuperficie", "(nome)"}};
    // Starts from the lines already there, the two axes, and grows by one line a round, so each
    // comparison also shows that earlier lines stayed in place.
    QStringList esperadas = LinhasDaLista();
    for (const auto& [pagina, linha] : casos) {
        SCOPED_TRACE(pagina);
        // Set again before each showing, so that Redesenhou answers for this addition alone.
        MarcaSentinela();
        const TesteUi::TModais vistos = ExecutaComModais([&] { PeloBotao(); }, {Confirma(pagina)});
        EXPECT_TRUE(vistos.Mensagens.empty());
        esperadas << QString::fromLatin1(linha);
        EXPECT_EQ(LinhasDaLista(), esperadas);
        EXPECT_TRUE(Lista().selectedItems().isEmpty());
        EXPECT_TRUE(Redesenhou());
    }
}

TEST_F(FormMainAdicao, CancelAddsNothingAndDoesNotRedraw) {
    MarcaSentinela();
    ExecutaComModais([&] { PelaTeclaInsert(); }, {Cancela()});
    EXPECT_EQ(LinhasDaLista(), (QStringList{"Reta(Eixo X)", "Reta(Eixo Y)"}));
    EXPECT_FALSE(Redesenhou());
}

TEST_F(FormMainAdicao, AFailedConversionChangesNothing) {
    MarcaSentinela();
    const TesteUi::TModais vistos = ExecutaComModais([&] { PeloBotao(); }, {ConfirmaPonto(QStringLiteral("1,5"))});
    // The coordinate must be an integer, and the refusal comes as one message box that quotes the
    // text. The two objects counted next are the axes.
    EXPECT_EQ(vistos.Mensagens, std::vector<std::string>{"'1,5' is not a valid integer value"});
    EXPECT_EQ(Cena().NumObjetos(), 2);
    EXPECT_EQ(LinhasDaLista(), (QStringList{"Reta(Eixo X)", "Reta(Eixo Y)"}));
    EXPECT_FALSE(Redesenhou());
}

TEST_F(FormMainAdicao, InPerspectiveTheNewObjectIsPushedBackLikeTheRest) {
    // The second radio button of the group turns perspective on, before the point is added.
    DoMenu<QGroupBox>(QStringLiteral("RadioGroup1")).findChildren<QRadioButton*>().at(1)->setChecked(true);
    ExecutaComModais([&] { PeloBotao(); }, {ConfirmaPonto()});
    ASSERT_EQ(Cena().NumObjetos(), 3);
    // The same default point has z = 0 in parallel projection; here it is stored 50 deeper, with x
    // and y unchanged.
    ExpectPonto(dynamic_cast<const TPonto&>(Cena().DisplayFile(3)), 1, 2, 50);
    // On the projection plane it looks as it would in parallel projection.
    EXPECT_EQ(MarcadorDoPontoPadrao().pixel(2, 0), ImagemTeste::Vermelho);
}

}  // namespace
