/*
 * Drives the main window as a user would and checks what it shows: its layout, the list of objects
 * and the exact pixels of the drawing. The fixture FormMainTeste supplies the window, the scene
 * and the picture; the aliases only sort the tests by topic. The drawing and deletion tests add
 * objects or send keys, then compare list, scene slots or image. List rows count from 0 and scene
 * slots from 1, so the two axes start in rows 0 and 1 and slots 1 and 2. Where nothing may be
 * redrawn, MarcaSentinela comes before the action and Redesenhou after it.
 */
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QStatusBar>
#include <QRadioButton>

#include "model/UPonto.h"
#include "tests/ui/uFormMainTeste.h"

namespace {

using ImagemTeste::Arte;
using ImagemTeste::PixelsDaCor;
using ImagemTeste::Trecho;

const std::map<QRgb, char> Cores{{ImagemTeste::Branco, '.'}, {ImagemTeste::Verde, 'g'}, {ImagemTeste::Vermelho, 'r'},
                                 {ImagemTeste::Azul, 'b'},   {ImagemTeste::Preto, 'k'}};

// Both axes as the start-up window shows them, row by row.
std::vector<QPoint> EixosIniciais() {
    // The horizontal axis cuts the vertical one at row 267, so the vertical runs stop at 266 and
    // resume at 268; pixel (238, 267) would otherwise appear twice. That makes 196 + 393 + 196 =
    // 785 points, in the order in which the comparison with PixelsDaCor expects them.
    std::vector<QPoint> eixos = Trecho({238, 71}, {238, 266});
    for (const QPoint& p : Trecho({42, 267}, {434, 267})) eixos.push_back(p);
    for (const QPoint& p : Trecho({238, 268}, {238, 463})) eixos.push_back(p);
    return eixos;
}

using FormMainStartup = FormMainTeste;

TEST_F(FormMainStartup, IsTheCaptionedFixedSizeMainWindow) {
    EXPECT_EQ(Form().objectName(), "FormMain");
    EXPECT_EQ(Form().windowTitle(), QStringLiteral("QTZ8270 - Computação Gráfica - Vanta - Arvo; Dunel; Sirko"));
    // The menu bar lies above the panel of the controls, and the window is as much higher.
    const QWidget& painel = *TesteUi::Controle<QGroupBox>(Form(), QStringLiteral("GroupBox1")).parentWidget();
    EXPECT_EQ(painel.size(), QSize(703, 585));
    // The screen has room for it: the window is as large as the panel and its bars,
    // fixed, and nothing scrolls.
    EXPECT_EQ(painel.mapTo(&Form(), QPoint(0, 0)), QPoint(0, Form().menuBar()->geometry().bottom() + 1));
    EXPECT_EQ(Form().size(), QSize(703, 585 + Form().menuBar()->height() + Form().statusBar()->height()));
    // Equal minimum and maximum sizes are what keeps the user from resizing the window.
    EXPECT_EQ(Form().minimumSize(), Form().maximumSize());
    EXPECT_EQ(Viewport().size(), QSize(476, 534));
    EXPECT_EQ(Viewport().parentWidget()->objectName(), "GroupBox4");
}

TEST_F(FormMainStartup, ListsBothAxes) {
    EXPECT_EQ(LinhasDaLista(), (QStringList{"Reta(Eixo X)", "Reta(Eixo Y)"}));
    EXPECT_TRUE(Lista().selectedItems().isEmpty());
}

TEST_F(FormMainStartup, DrawsTheBlueFrameAndTheGreenAxes) {
    const QImage imagem = Imagem();
    std::vector<QPoint> moldura;
    // Rows outside, columns inside: the vectors are compared element by element, so the frame has
    // to be listed in the same row order as the axes. It has 2 * 456 + 2 * 512 = 1936 points.
    for (int y = 10; y <= 523; ++y)
        for (int x = 10; x <= 465; ++x)
            if (x == 10 || x == 465 || y == 10 || y == 523) moldura.emplace_back(x, y);
    EXPECT_EQ(PixelsDaCor(imagem, ImagemTeste::Azul), moldura);
    EXPECT_EQ(PixelsDaCor(imagem, ImagemTeste::Verde), EixosIniciais());
    const auto pixels = static_cast<size_t>(imagem.width()) * imagem.height();
    // With blue and green matched exactly, the white count leaves no room for a pixel of another
    // colour.
    EXPECT_EQ(PixelsDaCor(imagem, ImagemTeste::Branco).size(), pixels - moldura.size() - EixosIniciais().size());
}

// Control, parent, geometry and caption, as the layout gives them.
struct TControle {
    const char* nome;
    const char* pai;
    // Relative to the parent, as QWidget::geometry gives it, so moving a group box does not change
    // the entries of its children.
    QRect geometria;
    const char* legenda;
};

TEST_F(FormMainStartup, PlacesEveryControlOfTheLayout) {
    const TControle controles[] = {
        {"btIncluir", "GroupBox1", {5, 128, 100, 25}, "&Adicionar Objeto"},
        {"ButtonTranslada", "GroupBox1", {106, 128, 95, 25}, "&Transformar"},
        {"GroupBox3", "GroupBox1", {4, 153, 187, 192}, "Window"},
        {"Button2", "GroupBox3", {74, 26, 46, 25}, "Cima"},
        {"Button4", "GroupBox3", {16, 48, 35, 33}, "Esq."},
        {"Button1", "GroupBox3", {56, 53, 39, 25}, "Aprox."},
        {"Button6", "GroupBox3", {95, 53, 42, 25}, "Dist."},
        {"Button3", "GroupBox3", {140, 47, 36, 34}, "Dir."},
        {"Button5", "GroupBox3", {74, 80, 46, 24}, "Baixo"},
        {"ButtonZoomIn", "GroupBox3", {56, 128, 81, 25}, "Zoom +"},
        {"ButtonZoomOut", "GroupBox3", {56, 152, 81, 25}, "Zoom -"},
        {"GroupBox6", "GroupBox1", {0, 352, 193, 105}, "Rotação da Window"},
        {"Label1", "GroupBox6", {32, 24, 40, 13}, "Ângulo"},
        {"Edit1", "GroupBox6", {88, 24, 73, 21}, "45"},
        {"Button7", "GroupBox6", {24, 64, 33, 25}, "X"},
        {"Button8", "GroupBox6", {72, 64, 33, 25}, "Y"},
        {"Button9", "GroupBox6", {120, 64, 33, 25}, "Z"},
        {"RadioGroup1", "GroupBox1", {0, 456, 193, 89}, "Projeção"},
    };
    for (const TControle& c : controles) {
        SCOPED_TRACE(c.nome);
        QWidget& controle = DoMenu<QWidget>(QString::fromLatin1(c.nome));
        EXPECT_EQ(controle.parentWidget()->objectName(), c.pai);
        EXPECT_EQ(controle.geometry(), c.geometria);
        QString legenda;
        // The four classes do not derive from one another, so at most one cast succeeds; a control
        // of another kind would keep an empty caption. Button texts include the & of their
        // mnemonic.
        if (auto* botao = qobject_cast<QAbstractButton*>(&controle)) legenda = botao->text();
        if (auto* grupo = qobject_cast<QGroupBox*>(&controle)) legenda = grupo->title();
        if (auto* rotulo = qobject_cast<QLabel*>(&controle)) legenda = rotulo->text();
        if (auto* edit = qobject_cast<QLineEdit*>(&controle)) legenda = edit->text();
        EXPECT_EQ(legenda, QString::fromUtf8(c.legenda));
    }
    EXPECT_EQ(Lista().parentWidget()->objectName(), "GroupBox2");
    const QList<QRadioButton*> itens = DoMenu<QGroupBox>(QStringLiteral("RadioGroup1")).findChildren<QRadioButton*>();
    ASSERT_EQ(itens.size(), 2);
    EXPECT_EQ(itens[0]->text(), "Paralela");
    EXPECT_EQ(itens[1]->text(), "Perspectiva");
    EXPECT_TRUE(itens[0]->isChecked());
}

TEST_F(FormMainStartup, GivesTitlesTheirFontsAndLeavesControlsTheForms) {
    const QFont fonteDoForm = Form().font();
    EXPECT_EQ(fonteDoForm.family(), "Liberation Sans");
    EXPECT_EQ(fonteDoForm.pixelSize(), 11);
    // QFont repeats the family that was asked for; QFontInfo tells which one the system really
    // chose, so this is the line that notices a substitute.
    EXPECT_EQ(QFontInfo(fonteDoForm).family(), "Liberation Sans") << "fonts-liberation is not installed";
    for (const char* nome : {"GroupBox2", "GroupBox3", "GroupBox6", "RadioGroup1"}) {
        SCOPED_TRACE(nome);
        const QGroupBox& grupo = DoMenu<QGroupBox>(QString::fromLatin1(nome));
        EXPECT_TRUE(grupo.font().bold());
        EXPECT_EQ(grupo.palette().color(QPalette::WindowText), QColor(0, 128, 0));
    }
    // Qt hands a parent's font and palette down to its children, so a bold green group box could
    // pass both on to these controls unless they are given the form's own.
    for (const char* nome : {"Button3", "Label1", "Edit1", "Button7"}) {
        SCOPED_TRACE(nome);
        const QWidget& controle = DoMenu<QWidget>(QString::fromLatin1(nome));
        EXPECT_FALSE(controle.font().bold());
        EXPECT_EQ(controle.palette().color(QPalette::WindowText), Form().palette().color(QPalette::WindowText));
    }
    for (QRadioButton* item : DoMenu<QGroupBox>(QStringLiteral("RadioGroup1")).findChildren<QRadioButton*>())
        EXPECT_FALSE(item->font().bold());
    EXPECT_TRUE(Lista().font().bold());
    EXPECT_EQ(Lista().palette().color(QPalette::Text), QColor(0, 0, 128));
    EXPECT_TRUE(DoMenu<QPushButton>(QStringLiteral("btIncluir")).font().bold());
    EXPECT_TRUE(DoMenu<QPushButton>(QStringLiteral("ButtonTranslada")).font().bold());
    EXPECT_FALSE(TesteUi::Controle<QGroupBox>(Form(), QStringLiteral("GroupBox1")).font().bold());
}

using FormMainDesenho = FormMainTeste;

TEST_F(FormMainDesenho, DrawsAPointRedInItsMarkerWhateverItsName) {
    Adiciona(std::make_unique<TPonto>("Eixo1", 1, 2, 0));
    // The rectangle covers x 236 to 242 and y 262 to 268. The axes cross at (238, 267) and use 392
    // pixels for 400 units, so (1, 2) lands 1 pixel right and 2 up, at (239, 265). The ring
    // reaches 2 pixels around it and is drawn over the green of the horizontal axis.
    EXPECT_EQ(Arte(Imagem(), QRect(236, 262, 7, 7), Cores), (std::vector<std::string>{
                                                                  "..g....",
                                                                  "..rrr..",
                                                                  ".r...r.",
                                                                  ".r...r.",
                                                                  ".r...r.",
                                                                  "ggrrrgg",
                                                                  "..g....",
                                                              }));
}

// A line cut at the window's border ends on the frame and a point on the border
// overhangs it; once they are gone, nothing of them may stay in the picture.
TEST_F(FormMainDesenho, RedrawLeavesNothingOfObjectsThatAreGone) {
    const QImage inicial = Imagem();
    // At 0.98 pixels per unit, y = 100 falls on row 267 - 98 = 169 and x = -50 on column 238 - 49
    // = 189, the places probed below.
    Adiciona(std::make_unique<TReta>("R", TPonto("", 0, 100, 0), TPonto("", 1000, 100, 0)));
    Adiciona(std::make_unique<TPonto>("P", 233, -262, 0));
    Adiciona(std::make_unique<TReta>("S", TPonto("", -50, -1000, 0), TPonto("", -50, 0, 0)));
    // Without this, the final comparison would also pass if nothing had ever been drawn.
    ASSERT_NE(Imagem(), inicial);
    EXPECT_EQ(Imagem().pixel(465, 169), ImagemTeste::Preto) << "the line cut at the right ends on the frame";
    EXPECT_EQ(Imagem().pixel(189, 523), ImagemTeste::Preto) << "the line cut at the bottom ends on the frame";
    EXPECT_EQ(Imagem().pixel(468, 524), ImagemTeste::Vermelho) << "the point's marker overhangs the frame";
    // From the highest slot down, so that removing one cannot renumber those still to go; slots 1
    // and 2 keep the axes.
    for (int slot = 5; slot >= 3; --slot) Cena().Excluir(slot);
    Form().Redesenha();
    EXPECT_EQ(Imagem(), inicial);
}

using FormMainExclusao = FormMainTeste;

TEST_F(FormMainExclusao, DeleteRemovesTheSelectedEntry) {
    SelecionaLinha(0);
    QTest::keyClick(&Lista(), Qt::Key_Delete);
    EXPECT_EQ(LinhasDaLista(), QStringList{"Reta(Eixo Y)"});
    EXPECT_TRUE(Lista().selectedItems().isEmpty());
    // The vertical axis must be unbroken, including row 267, where the deleted one had crossed it.
    EXPECT_EQ(PixelsVerdes(), Trecho({238, 71}, {238, 463}));
}

TEST_F(FormMainExclusao, DeletingTheLastEntryMovesNothing) {
    Adiciona(std::make_unique<TPonto>("P", 1, 2, 0));
    SelecionaLinha(2);
    QTest::keyClick(&Lista(), Qt::Key_Delete);
    EXPECT_EQ(LinhasDaLista(), (QStringList{"Reta(Eixo X)", "Reta(Eixo Y)"}));
    EXPECT_EQ(Reta(1).Nome, "Eixo X");
    EXPECT_EQ(Reta(2).Nome, "Eixo Y");
    EXPECT_EQ(PixelsDaCor(Imagem(), ImagemTeste::Vermelho).size(), 0u);
}

TEST_F(FormMainExclusao, DeleteWithoutSelectionDoesNothing) {
    const QImage antes = Imagem();
    MarcaSentinela();
    QTest::keyClick(&Lista(), Qt::Key_Delete);
    // A current line left without a selection does not count as one.
    Lista().setCurrentRow(1, QItemSelectionModel::NoUpdate);
    // NoUpdate made row 1 current without selecting it, so a handler that went by the current row
    // would delete the Y axis here.
    QTest::keyClick(&Lista(), Qt::Key_Delete);
    EXPECT_EQ(LinhasDaLista(), (QStringList{"Reta(Eixo X)", "Reta(Eixo Y)"}));
    EXPECT_FALSE(Redesenhou());
    EXPECT_EQ(Cena().NumObjetos(), 2);
}

TEST_F(FormMainExclusao, OtherKeysDoNothing) {
    // With an entry selected, the key alone decides that nothing is deleted.
    SelecionaLinha(0);
    MarcaSentinela();
    QTest::keyClick(&Lista(), Qt::Key_Backspace);
    QTest::keyClick(&Lista(), Qt::Key_D);
    EXPECT_EQ(Cena().NumObjetos(), 2);
    EXPECT_FALSE(Redesenhou());
}

}  // namespace
