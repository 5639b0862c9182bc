/*
 * Checks, in pixels, where the include and transform dialogs place their controls, who parents
 * them and what they say at start. Each test builds its dialog, shows it and steps through its
 * pages before measuring, since geometry counts only once a page has been laid out. A table of
 * expected rows then goes through one shared checker, which finds each control by object name.
 * What such a row cannot express, such as unnamed groups, widgets that fill their page and
 * alignment between neighbours, is asserted separately afterwards.
 */
#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <gtest/gtest.h>

#include "tests/ui/uTesteUi.h"
#include "ui/uFormIncluirObjetos.h"
#include "ui/uFormTransformarObjetos.h"
#include "viewing/uCena.h"

namespace {

using TesteUi::Controle;

// A control of a dialog's layout: where it lies and what it says. The parent is
// named by its object name or, for an unnamed group box, by its title. A zero
// width or height is one the layout leaves to the toolkit.
struct TControle {
    const char* nome;
    const char* pai;
    // Relative to the parent's top-left corner, not the dialog's. The position is compared even
    // where the size is zero: {24, 24, 49, 0} checks x, y and width but not height, and {168, 128,
    // 0, 0} the position alone.
    QRect geometria;
    // An empty string is not the same as nullptr: it would be compared, and demand an empty
    // caption.
    const char* legenda;  // nullptr: none to check
};

// Tries each kind of widget in turn, since Qt has no common accessor for their text.
// QAbstractButton covers push buttons, radio buttons and check boxes alike. Any other kind, such
// as a table or a combo box, gives an empty string, so its row should carry nullptr as caption.
QString Legenda(const QWidget& controle) {
    if (auto* botao = qobject_cast<const QAbstractButton*>(&controle)) return botao->text();
    if (auto* grupo = qobject_cast<const QGroupBox*>(&controle)) return grupo->title();
    if (auto* rotulo = qobject_cast<const QLabel*>(&controle)) return rotulo->text();
    if (auto* edit = qobject_cast<const QLineEdit*>(&controle)) return edit->text();
    return {};
}

// The control must have a parent, because pai is dereferenced without a test.
QString NomeDoPai(const QWidget& controle) {
    const QWidget* pai = controle.parentWidget();
    // A group box that has an object name falls through and is known by that name: EditDx answers
    // "GroupBoxTranslacao", while EditX, in an unnamed group, answers "Coordenadas (X,Y, Z)". That
    // title occurs on two pages, so this answer alone does not tell which page the control is on.
    if (auto* grupo = qobject_cast<const QGroupBox*>(pai); grupo != nullptr && grupo->objectName().isEmpty())
        return grupo->title();
    return pai->objectName();
}

// Uses only non-fatal expectations, so one run reports every row that differs, and the trace names
// the control concerned.
void ConfereLayout(const QWidget& dialogo, std::initializer_list<TControle> controles) {
    for (const TControle& c : controles) {
        SCOPED_TRACE(c.nome);
        const QWidget& controle = Controle<QWidget>(dialogo, QString::fromLatin1(c.nome));
        EXPECT_EQ(NomeDoPai(controle), QString::fromUtf8(c.pai));
        EXPECT_EQ(controle.pos(), c.geometria.topLeft());
        if (c.geometria.width() > 0) {
            EXPECT_EQ(controle.width(), c.geometria.width());
        }
        if (c.geometria.height() > 0) {
            EXPECT_EQ(controle.height(), c.geometria.height());
        }
        if (c.legenda) {
            // Captions carry accents and are decoded as UTF-8, whereas object names are plain
            // ASCII.
            EXPECT_EQ(Legenda(controle), QString::fromUtf8(c.legenda));
        }
    }
}

// Shows the dialog and each of its pages in turn, so that every page has its size
// and lays out what fills it.
void MostraCadaPagina(QDialog& dialogo, const char* paginas) {
    dialogo.show();
    auto& abas = Controle<QTabWidget>(dialogo, QString::fromLatin1(paginas));
    // The last page stays current. The earlier ones are hidden again but keep the geometry they
    // were given, which is what the checks read.
    for (int i = 0; i < abas.count(); ++i) abas.setCurrentIndex(i);
}

// The group box of that title on the page, and where it lies.
QRect GeometriaDoGrupo(const QWidget& dialogo, const char* pagina, const char* titulo) {
    // The search is limited to one page because titles repeat between pages. The rectangle
    // returned is relative to the group's own parent.
    for (const QGroupBox* grupo : Controle<QWidget>(dialogo, QString::fromLatin1(pagina)).findChildren<QGroupBox*>())
        if (grupo->title() == QString::fromUtf8(titulo)) return grupo->geometry();
    // A fatal assertion cannot be used in a function that returns a value, so the failure is
    // recorded and the caller goes on with a null rectangle.
    ADD_FAILURE() << "no group " << titulo << " on " << pagina;
    return {};
}

TEST(LayoutFormIncluir, PlacesEveryControlOfTheLayout) {
    // Declared before the dialog built on it, so it is destroyed after it.
    TCena cena{TWindow(-233, 233, -262, 262)};
    TFormIncluir dialogo(cena, nullptr);
    MostraCadaPagina(dialogo, "PageControlObjetos");
    ConfereLayout(dialogo, {
        {"Label1", "FormIncluir", {16, 16, 92, 13}, "Nome do Objeto"},
        {"EditNome", "FormIncluir", {112, 8, 177, 21}, "nome"},
        // Taller by 140 for the wireframe's vertex table.
        {"PageControlObjetos", "FormIncluir", {5, 39, 420, 322}, nullptr},
        {"Button1", "FormIncluir", {144, 372, 75, 25}, "OK"},
        {"Button2", "FormIncluir", {240, 372, 75, 25}, "Cancel"},
        {"EditX", "Coordenadas (X,Y, Z)", {24, 24, 49, 0}, "1"},
        {"EditY", "Coordenadas (X,Y, Z)", {24, 56, 49, 0}, "2"},
        {"EditZ", "Coordenadas (X,Y, Z)", {24, 88, 49, 0}, "0"},
        {"EditX1", "Coordenadas (X,Y, Z) inicial", {24, 24, 49, 0}, "0"},
        {"EditY1", "Coordenadas (X,Y, Z) inicial", {24, 56, 49, 0}, "0"},
        {"EditZ1", "Coordenadas (X,Y, Z) inicial", {24, 88, 49, 0}, "0"},
        {"EditX2", "Coordenadas (X,Y, Z) final", {24, 24, 49, 0}, "100"},
        {"EditY2", "Coordenadas (X,Y, Z) final", {24, 56, 49, 0}, "150"},
        {"EditZ2", "Coordenadas (X,Y, Z) final", {24, 88, 49, 0}, "0"},
        {"Button3", "TabSheetWireFrame", {24, 120, 105, 25}, "Adiciona Ponto"},
        {"Label22", "TabSheetWireFrame", {168, 128, 0, 0}, "Números de Pontos:"},
        {"npontos", "TabSheetWireFrame", {288, 128, 0, 0}, "0"},
        {"SGWireFrame", "TabSheetWireFrame", {8, 152, 404, 106}, nullptr},
        {"ButtonRemovePonto", "TabSheetWireFrame", {24, 262, 105, 25}, "Remove Ponto"},
        {"SGSuperficie", "TabSheetSuperficie", {0, 0, 225, 154}, nullptr},
        {"Label21", "TabSheetSuperficie", {288, 8, 0, 0}, "Lista de Objetos"},
        {"ComboBoxSuperficie", "TabSheetSuperficie", {272, 24, 121, 0}, nullptr},
        {"ComboBoxDe", "TabSheetSuperficie", {271, 48, 121, 0}, nullptr},
        {"ComboBoxPara", "TabSheetSuperficie", {271, 88, 121, 0}, nullptr},
        {"BitBtn1", "TabSheetSuperficie", {272, 120, 121, 25}, "Copiar"},
    });
    // The wireframe's fields: three coordinates, then six links in two columns.
    for (const char* nome : {"Edit1", "Edit2", "Edit3"})
        EXPECT_EQ(NomeDoPai(Controle<QWidget>(dialogo, nome)), "Coordenadas (X,Y, Z)") << nome;
    for (const char* nome : {"Edit4", "Edit5", "Edit6", "Edit7", "Edit8", "Edit9"})
        EXPECT_EQ(NomeDoPai(Controle<QWidget>(dialogo, nome)), QString::fromUtf8("Ligado aos Vértices:")) << nome;
    for (const char* nome : {"Edit1", "Edit3"}) EXPECT_EQ(Controle<QWidget>(dialogo, nome).width(), 49) << nome;
    for (const char* nome : {"Edit4", "Edit9"}) EXPECT_EQ(Controle<QWidget>(dialogo, nome).width(), 41) << nome;
    // Only the arrangement is checked here, not exact places: Edit4 and Edit6 share the left
    // column, and Edit7 starts the right one level with Edit4.
    EXPECT_EQ(Controle<QWidget>(dialogo, "Edit4").x(), Controle<QWidget>(dialogo, "Edit6").x());
    EXPECT_LT(Controle<QWidget>(dialogo, "Edit4").x(), Controle<QWidget>(dialogo, "Edit7").x());
    EXPECT_EQ(Controle<QWidget>(dialogo, "Edit7").y(), Controle<QWidget>(dialogo, "Edit4").y());

    // The first group covers x from 8 to 168 and the second starts at 184, leaving 15 pixels
    // between them.
    EXPECT_EQ(GeometriaDoGrupo(dialogo, "TabSheetReta", "Coordenadas (X,Y, Z) inicial"), QRect(8, 16, 161, 121));
    EXPECT_EQ(GeometriaDoGrupo(dialogo, "TabSheetReta", "Coordenadas (X,Y, Z) final"), QRect(184, 16, 169, 121));
    // Both groups end above y = 113 (16 + 97), clear of Button3 at y = 120.
    EXPECT_EQ(GeometriaDoGrupo(dialogo, "TabSheetWireFrame", "Coordenadas (X,Y, Z)"), QRect(8, 16, 161, 97));
    EXPECT_EQ(GeometriaDoGrupo(dialogo, "TabSheetWireFrame", "Ligado aos Vértices:"), QRect(176, 16, 177, 97));
    // The point's group and the three grids fill their pages.
    for (const auto& [pagina, conteudo] : {std::pair{"TabSheetPoligono", "SGPoligono"}, {"TabSheetBezier", "SGBezier"},
                                           {"TabSheetSpline", "SGSpline"}}) {
        const QWidget& grade = Controle<QTableWidget>(dialogo, conteudo);
        EXPECT_EQ(grade.parentWidget()->objectName(), pagina);
        // geometry() is in the page's coordinates and rect() starts at (0, 0), so equality means
        // the grid covers the page exactly, with no margin.
        EXPECT_EQ(grade.geometry(), grade.parentWidget()->rect()) << conteudo;
        EXPECT_EQ(Controle<QTableWidget>(dialogo, conteudo).columnWidth(0), 73) << conteudo;
    }
    EXPECT_EQ(GeometriaDoGrupo(dialogo, "TabSheetPonto", "Coordenadas (X,Y, Z)"),
              Controle<QWidget>(dialogo, "TabSheetPonto").rect());
    EXPECT_EQ(Controle<QTableWidget>(dialogo, "SGSuperficie").columnWidth(0), 50);
    // "De" and "Para" stand left of their lists, each level with its own.
    for (const auto& [rotulo, lista] : {std::pair{"Label23", "ComboBoxDe"}, {"Label24", "ComboBoxPara"}}) {
        const QWidget& r = Controle<QLabel>(dialogo, rotulo);
        const QWidget& l = Controle<QComboBox>(dialogo, lista);
        EXPECT_EQ(r.x(), 240) << rotulo;
        // right() is the last pixel column inside the label, x + width - 1. With the label at 240
        // and the list at 271, the label may be at most 32 wide.
        EXPECT_LE(r.geometry().right(), l.x()) << rotulo;
        // Centres are compared because the heights may differ. Each is in its own parent's
        // coordinates, so the label and its list must share a parent.
        EXPECT_EQ(r.geometry().center().y(), l.geometry().center().y()) << rotulo;
    }
}

TEST(LayoutFormTransform, PlacesEveryControlOfTheLayout) {
    TFormTransform dialogo;
    MostraCadaPagina(dialogo, "PageControlTransform");
    ConfereLayout(dialogo, {
        {"GroupBoxTransformacao", "FormTransform", {0, 0, 370, 273}, "Transformação"},
        {"PageControlTransform", "GroupBoxTransformacao", {2, 15, 362, 250}, nullptr},
        {"Button1", "FormTransform", {88, 288, 75, 25}, "OK"},
        {"Button2", "FormTransform", {184, 288, 75, 25}, "Cancel"},
        {"GroupBoxTranslacao", "TabSheetTranslacao", {0, 0, 354, 185}, "Vetor de Translação"},
        {"EditDx", "GroupBoxTranslacao", {48, 48, 121, 0}, "2"},
        {"EditDy", "GroupBoxTranslacao", {48, 80, 121, 0}, "2"},
        {"EditDz", "GroupBoxTranslacao", {48, 112, 121, 0}, "0"},
        {"RadioGroupTipoRotacao", "TabSheetRotacao", {8, 8, 337, 73}, "Rotacionar"},
        {"RadioGroupEixoRotacao", "TabSheetRotacao", {8, 88, 337, 33}, "Eixo de Rotação"},
        {"Angulo", "TabSheetRotacao", {8, 128, 337, 49}, "Ângulo de Rotação"},
        {"EditSx", "GroupBoxEscalonamento", {48, 48, 121, 0}, "10"},
        {"EditSy", "GroupBoxEscalonamento", {48, 80, 121, 0}, "20"},
        {"EditSz", "GroupBoxEscalonamento", {48, 112, 121, 0}, "0"},
        {"CheckBoxOrigem", "GroupBoxEscalonamento", {32, 157, 121, 17}, "Em relação a origem"},
    });
    const QWidget& angulo = Controle<QLineEdit>(dialogo, "EditAngulo");
    EXPECT_EQ(angulo.parentWidget()->objectName(), "Angulo");
    EXPECT_EQ(angulo.width(), 49);
    const QWidget& escalonamento = Controle<QGroupBox>(dialogo, "GroupBoxEscalonamento");
    // Its size follows from the page, so it is compared with the page instead of having a row of
    // fixed numbers above.
    EXPECT_EQ(escalonamento.geometry(), escalonamento.parentWidget()->rect()) << "the scaling vector fills its page";
    // The three axes side by side, in three columns.
    const QList<QRadioButton*> eixos =
        Controle<QGroupBox>(dialogo, "RadioGroupEixoRotacao").findChildren<QRadioButton*>();
    // Fatal, because the lines below index up to eixos[2]. findChildren lists siblings in child
    // order, so the buttons must be created from left to right.
    ASSERT_EQ(eixos.size(), 3);
    EXPECT_EQ(eixos[0]->y(), eixos[2]->y());
    // Strictly less, so neighbouring buttons do not share even one pixel column.
    EXPECT_LT(eixos[0]->geometry().right(), eixos[1]->x());
    EXPECT_LT(eixos[1]->geometry().right(), eixos[2]->x());
}

}  // namespace
