/*
 * Drives the dialog that adds objects to the scene as a user would: widgets are found by object
 * name, typed into and clicked, and the result is read back from the screen and from Confirmado,
 * TipoObjeto, Vertices and NumVertices. The tests share the fixture's dialogo, the cena it lists
 * surfaces from, and mensagens, which collects the messages raised. Order matters in the copy
 * tests: surfaces go into cena first, then AtualizaListaSuperficies fills the combo, then a copy
 * is made. Helpers here turn widgets and grid rows into text, so that a comparison covers number
 * formatting as well as values.
 */
#include <QAbstractButton>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

#include "curves/uSuperficie.h"
#include "model/UPonto.h"
#include "tests/ui/TestIncluirApoio.h"
#include "ui/uFormatacao.h"

namespace {

using TesteIncluir::Celula;
using TesteIncluir::EscreveCelula;
using TesteIncluir::MostraPagina;
using TesteUi::Clica;
using TesteUi::Controle;
using TesteUi::Escreve;

// Tries the widget as a line edit, a label and a button in turn. Another kind of widget records a
// failure without stopping the test, so the empty string returned cannot pass for an expected
// empty text.
QString Texto(const QObject& raiz, const char* nome) {
    const auto& controle = Controle<QWidget>(raiz, QString::fromLatin1(nome));
    if (auto* campo = qobject_cast<const QLineEdit*>(&controle)) return campo->text();
    if (auto* rotulo = qobject_cast<const QLabel*>(&controle)) return rotulo->text();
    if (auto* botao = qobject_cast<const QAbstractButton*>(&controle)) return botao->text();
    ADD_FAILURE() << nome << " has no text";
    return {};
}

class FormIncluir : public TesteIncluir::TesteDialogo {};

// Runs before any show(), so it pins what building the dialog sets up by itself.
TEST_F(FormIncluir, AbreComOsTextosPadrao) {
    const std::vector<std::pair<const char*, const char*>> padroes{
        {"Label1", "Nome do Objeto"}, {"EditNome", "nome"},    {"EditX", "1"},       {"EditY", "2"},
        {"EditZ", "0"},               {"EditX1", "0"},         {"EditY1", "0"},      {"EditZ1", "0"},
        {"EditX2", "100"},            {"EditY2", "150"},       {"EditZ2", "0"},      {"Edit1", "1"},
        {"Edit2", "2"},               {"Edit3", "0"},          {"Edit4", "0"},       {"Edit9", "0"},
        {"Button3", "Adiciona Ponto"}, {"Label22", "Números de Pontos:"}, {"npontos", "0"},
        {"Label21", "Lista de Objetos"}, {"Label23", "De"},     {"Label24", "Para"},  {"BitBtn1", "Copiar"},
        {"Button1", "OK"},            {"Button2", "Cancel"}};
    for (const auto& [nome, texto] : padroes) EXPECT_EQ(Texto(dialogo, nome).toStdString(), texto) << nome;

    EXPECT_EQ(dialogo.objectName(), "FormIncluir");
    EXPECT_EQ(dialogo.windowTitle(), "Incluir Objetos");
    EXPECT_EQ(dialogo.size(), QSize(464, 447));
    EXPECT_FALSE(dialogo.Confirmado());
    auto& paginas = Controle<QTabWidget>(dialogo, "PageControlObjetos");
    const QStringList captions{"Ponto", "Reta", "Polígono", "Bézier", "Spline", "WireFrame", "Superfície"};
    // Asserted, not just expected: the loop below indexes captions by the tab count.
    ASSERT_EQ(paginas.count(), captions.size());
    for (int i = 0; i < paginas.count(); ++i) EXPECT_EQ(paginas.tabText(i), captions[i]);
    // The dialog opens on its last tab, so a test about another page has to call MostraPagina
    // first.
    EXPECT_EQ(paginas.currentWidget()->objectName(), "TabSheetSuperficie");
}

// font() and palette() give the resolved values, so what a widget inherits from the form is
// checked just like what is set on it.
TEST_F(FormIncluir, DestacaOQueOLayoutDestacaEDeixaOsCamposComAFonteDoFormulario) {
    const auto cor = [&](const char* nome) {
        return Controle<QWidget>(dialogo, nome).palette().color(QPalette::WindowText);
    };
    const auto fonte = [&](const char* nome) { return Controle<QWidget>(dialogo, nome).font(); };
    for (const char* nome : {"Label1", "EditNome", "Label21", "Label22"}) {
        EXPECT_TRUE(fonte(nome).bold()) << nome;
        EXPECT_EQ(cor(nome), QColor(0, 0, 255)) << nome;
    }
    for (const char* nome : {"Button1", "Button2"}) {
        EXPECT_TRUE(fonte(nome).bold()) << nome;
        // pixelSize() is -1 for a font sized in points, so this also requires the size to be given
        // in pixels.
        EXPECT_EQ(fonte(nome).pixelSize(), 16) << nome;
    }
    for (const char* nome : {"EditX", "Edit1", "Edit4", "Button3", "SGSuperficie", "npontos"}) {
        EXPECT_FALSE(fonte(nome).bold()) << nome;
        EXPECT_EQ(fonte(nome).pixelSize(), 11) << nome;
        EXPECT_EQ(fonte(nome).family(), "Liberation Sans") << nome;
    }
    const QTabBar& abas = *Controle<QTabWidget>(dialogo, "PageControlObjetos").tabBar();
    EXPECT_TRUE(abas.font().bold());
    // tabTextColor reports a colour set on the tab itself; colouring the bar through its palette
    // would not satisfy this.
    for (int i = 0; i < abas.count(); ++i) EXPECT_EQ(abas.tabTextColor(i), QColor(0, 128, 0)) << i;
}

TEST_F(FormIncluir, NenhumaLegendaECortada) {
    // findChildren goes through all descendants, so the labels of hidden pages are measured too.
    // An empty caption has an advance of 0 and passes at any width.
    for (const QLabel* rotulo : dialogo.findChildren<QLabel*>())
        EXPECT_GE(rotulo->width(), rotulo->fontMetrics().horizontalAdvance(rotulo->text())) << rotulo->text().toStdString();
    for (const QAbstractButton* botao : dialogo.findChildren<QAbstractButton*>())
        EXPECT_GE(botao->width(), botao->fontMetrics().horizontalAdvance(botao->text())) << botao->text().toStdString();
}

TEST_F(FormIncluir, GradesTemCabecalhosEPontosPadrao) {
    const std::vector<std::pair<const char*, int>> grades{
        {"SGPoligono", 10}, {"SGBezier", 4}, {"SGSpline", 10}, {"SGSuperficie", 16}};
    for (const auto& [nome, linhas] : grades) {
        const QTableWidget& grade = TesteIncluir::Grade(dialogo, nome);
        ASSERT_EQ(grade.rowCount(), linhas) << nome;
        ASSERT_EQ(grade.columnCount(), 3) << nome;
        for (int c = 0; c < 3; ++c) EXPECT_EQ(grade.horizontalHeaderItem(c)->text(), QString("XYZ"[c])) << nome;
        for (int r = 0; r < linhas; ++r) {
            EXPECT_EQ(grade.verticalHeaderItem(r)->text(), QStringLiteral("P%1").arg(r + 1)) << nome;
            // A cell never filled has a null item, which is not the same as a blank one: the cells
            // expected to be "" below still need an item.
            for (int c = 0; c < 3; ++c) EXPECT_NE(grade.item(r, c), nullptr) << nome << " " << r << "," << c;
        }
    }
    // Rows and columns count from 1, as Celula takes them: {"SGPoligono", 3, 2, "50"} is the Y of
    // P3, which QTableWidget itself would call item(2, 1).
    struct TCelula {
        const char* grade;
        int linha, coluna;
        const char* texto;
    };
    for (const auto& [grade, linha, coluna, texto] :
         {TCelula{"SGPoligono", 2, 1, "50"}, TCelula{"SGPoligono", 3, 2, "50"}, TCelula{"SGPoligono", 4, 2, "50"},
          TCelula{"SGPoligono", 5, 1, ""}, TCelula{"SGPoligono", 10, 3, ""}, TCelula{"SGBezier", 3, 1, "100"},
          TCelula{"SGBezier", 4, 1, "150"}, TCelula{"SGSpline", 2, 2, "50"}, TCelula{"SGSpline", 5, 1, ""},
          TCelula{"SGSuperficie", 3, 1, "-20"}, TCelula{"SGSuperficie", 8, 3, "70"},
          TCelula{"SGSuperficie", 13, 2, "190"}, TCelula{"SGSuperficie", 16, 1, "90"}})
        EXPECT_EQ(Celula(dialogo, grade, linha, coluna).toStdString(), texto) << grade << " " << linha << "," << coluna;
}

TEST_F(FormIncluir, ListasDeGruposSoDeixamEscolher) {
    for (const char* nome : {"ComboBoxDe", "ComboBoxPara"}) {
        const auto& lista = Controle<QComboBox>(dialogo, nome);
        EXPECT_FALSE(lista.isEditable());
        ASSERT_EQ(lista.count(), 8);
        EXPECT_EQ(lista.currentIndex(), 0);
        // Entries 0 to 3 are runs of four points, entry i starting at 4·i + 1, so 3 gives P13.
        // Entries 4 to 7 take every fourth point from P(i - 3), so 4 gives P1, P5, P9 and P13.
        EXPECT_EQ(lista.itemText(3), "P13 a P16");
        EXPECT_EQ(lista.itemText(4), "P1,P5,P9,P13");
    }
    EXPECT_FALSE(Controle<QComboBox>(dialogo, "ComboBoxSuperficie").isEditable());
}

// One press of OK: the page it happens on, the field emptied before it, and what must come of it.
struct TCasoOk {
    const char* pagina;
    const char* campoVazio;  // nullptr: every field as it is
    bool aceito;
    // Checked for refused cases as well: the type follows the page even when OK does not go
    // through.
    const char* tipo;
};

// substr(8) drops "TabSheet", so the point page with EditNome emptied becomes "PontoSemEditNome".
// GoogleTest needs these names to be unique, so two rows with the same page and field would clash.
std::string NomeDoCaso(const TCasoOk& caso) {
    return std::string(caso.pagina).substr(8) + (caso.campoVazio ? std::string("Sem") + caso.campoVazio : "");
}
// GoogleTest finds this by argument type; without it a failing case would be printed as raw bytes.
void PrintTo(const TCasoOk& caso, std::ostream* saida) { *saida << NomeDoCaso(caso); }

class FormIncluirOk : public FormIncluir, public ::testing::WithParamInterface<TCasoOk> {};

TEST_P(FormIncluirOk, ValidaONomeEAsCoordenadasDoPontoEDaReta) {
    const TCasoOk caso = GetParam();
    dialogo.show();
    MostraPagina(dialogo, caso.pagina);
    if (std::string(caso.pagina) == "TabSheetWireFrame") Clica(dialogo, "Button3");  // it needs a vertex
    // Emptied after the vertex went in: in the wireframe case with Edit1 the vertex was already
    // stored, so the blank entry field does not stop OK.
    if (caso.campoVazio) Escreve(dialogo, caso.campoVazio, "");
    Clica(dialogo, "Button1");
    EXPECT_EQ(dialogo.TipoObjeto(), caso.tipo);
    EXPECT_EQ(dialogo.Confirmado(), caso.aceito);
    // An accepted OK closes the dialog; a refused one leaves it open for the user to correct.
    EXPECT_EQ(dialogo.isVisible(), !caso.aceito);
    // Compares the whole list, so a second message for the same refusal would fail, as would any
    // message on success.
    EXPECT_EQ(mensagens, caso.aceito ? std::vector<std::string>{} : std::vector<std::string>{"Verifique os campos!"});
}

// An empty name is refused on the point, spline and surface pages. An empty coordinate is refused
// on the page that uses it, as EditY is for the point and EditX1 or EditZ2 for the line.
INSTANTIATE_TEST_SUITE_P(
    Casos, FormIncluirOk,
    ::testing::Values(TCasoOk{"TabSheetPonto", nullptr, true, "Ponto"},
                      TCasoOk{"TabSheetPonto", "EditNome", false, "Ponto"},
                      TCasoOk{"TabSheetPonto", "EditY", false, "Ponto"},
                      TCasoOk{"TabSheetReta", nullptr, true, "Reta"},
                      TCasoOk{"TabSheetReta", "EditZ2", false, "Reta"},
                      TCasoOk{"TabSheetReta", "EditX1", false, "Reta"},
                      // the point's fields matter on the point's tab only
                      TCasoOk{"TabSheetPoligono", "EditX", true, "Poligono"},
                      TCasoOk{"TabSheetBezier", nullptr, true, "Bezier"},
                      TCasoOk{"TabSheetSpline", "EditNome", false, "Spline"},
                      TCasoOk{"TabSheetWireFrame", "Edit1", true, "WireFrame"},
                      TCasoOk{"TabSheetSuperficie", nullptr, true, "Superficie"},
                      TCasoOk{"TabSheetSuperficie", "EditNome", false, "Superficie"}),
    [](const auto& info) { return NomeDoCaso(info.param); });

// Blanks all thirty cells, default points included: OK does not require a polygon to have any
// point filled in.
TEST_F(FormIncluir, GradeDePoligonoVaziaEAceita) {
    for (int r = 1; r <= 10; ++r)
        for (int c = 1; c <= 3; ++c) EscreveCelula(dialogo, "SGPoligono", r, c, "");
    dialogo.show();
    MostraPagina(dialogo, "TabSheetPoligono");
    Clica(dialogo, "Button1");
    EXPECT_TRUE(dialogo.Confirmado());
    EXPECT_EQ(dialogo.TipoObjeto(), "Poligono");
}

// No page is chosen, so both presses of OK happen on the surface page the dialog opens with.
// Neither the new show() nor the refusal resets Confirmado, so while the dialog is open it still
// tells of the earlier showing; it describes the current one once the dialog has closed.
TEST_F(FormIncluir, OkRecusadoNaoMudaOConfirmado) {
    dialogo.show();
    Clica(dialogo, "Button1");
    dialogo.show();
    Escreve(dialogo, "EditNome", "");
    Clica(dialogo, "Button1");
    EXPECT_TRUE(dialogo.isVisible());
    EXPECT_TRUE(dialogo.Confirmado());
}

// However the user dismisses it, the dialog counts as cancelled, even after an
// earlier confirmed showing.
TEST_F(FormIncluir, QualquerFechamentoSemOkCancela) {
    const std::vector<std::pair<const char*, std::function<void()>>> formas{
        {"Cancel", [&] { Clica(dialogo, "Button2"); }},
        {"Escape", [&] { QTest::keyClick(&dialogo, Qt::Key_Escape); }},
        {"fechar", [&] { dialogo.close(); }}};
    for (const auto& [forma, fecha] : formas) {
        dialogo.show();
        Clica(dialogo, "Button1");
        // Each way of closing starts from a confirmed dialog. Otherwise the false expected below
        // could be just the initial value, since showing the dialog again does not clear it.
        ASSERT_TRUE(dialogo.Confirmado());
        dialogo.show();
        fecha();
        EXPECT_FALSE(dialogo.isVisible()) << forma;
        EXPECT_FALSE(dialogo.Confirmado()) << forma;
    }
}

// Adding a vertex leaves the entry fields as they are: only Edit1 is retyped, and the third vertex
// still gets Y = 2 from the default text of Edit2.
TEST_F(FormIncluir, AdicionaPontoContaOsVerticesEZeraACadaExibicao) {
    dialogo.show();
    for (const char* x : {"10", "20", "30"}) {
        Escreve(dialogo, "Edit1", x);
        Clica(dialogo, "Button3");
    }
    EXPECT_EQ(Texto(dialogo, "npontos"), "3");
    ASSERT_EQ(dialogo.NumVertices(), 3);
    const TVertice& terceiro = dialogo.Vertices()[2];
    EXPECT_EQ(terceiro.X, 30);
    EXPECT_EQ(terceiro.Y, 2);
    EXPECT_EQ(terceiro.N1, 0);

    dialogo.hide();
    dialogo.show();
    // Showing the dialog again empties the vertex list and its counter but keeps the typed text,
    // hence the "30" still in Edit1.
    EXPECT_EQ(Texto(dialogo, "npontos"), "0");
    EXPECT_EQ(dialogo.NumVertices(), 0);
    EXPECT_EQ(Texto(dialogo, "Edit1"), "30");
}

TEST_F(FormIncluir, AdicionaPontoGuardaCoordenadasELigacoesNoLocale) {
    // Set before anything is typed and kept to the end of the test, so "2,5" is read with a
    // decimal comma.
    TesteUi::TLocaleDoTeste alemao(QLocale(QLocale::German, QLocale::Germany));
    dialogo.show();
    // Edit1 to Edit3 are X, Y and Z, and Edit4 to Edit9 are N1 to N6. The nine values all differ,
    // so two swapped fields would show.
    const std::vector<std::pair<const char*, const char*>> textos{
        {"Edit1", "2,5"}, {"Edit2", "-1"}, {"Edit3", "1E3"}, {"Edit4", "2"}, {"Edit5", "3"},
        {"Edit6", "4"},   {"Edit7", "5"},  {"Edit8", "6"},   {"Edit9", "7"}};
    for (const auto& [campo, texto] : textos) Escreve(dialogo, campo, texto);
    Clica(dialogo, "Button3");
    ASSERT_EQ(dialogo.NumVertices(), 1);
    const TVertice& v = dialogo.Vertices()[0];
    EXPECT_EQ((std::array{v.X, v.Y, v.Z, v.N1, v.N2, v.N3, v.N4, v.N5, v.N6}),
              (std::array{2.5, -1.0, 1000.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0}));
}

// A vertex whose field does not convert is not counted and leaves the table alone.
TEST_F(FormIncluir, VerticeQueNaoConverteNaoConta) {
    dialogo.show();
    Clica(dialogo, "Button3");
    // The 7 is valid, but the vertex is taken whole or not at all. Of the two bad fields only the
    // first, Edit5, is reported: conversion stops there and the "x" in Edit9 brings no second
    // message.
    Escreve(dialogo, "Edit1", "7");
    Escreve(dialogo, "Edit5", "abc");
    Escreve(dialogo, "Edit9", "x");
    Clica(dialogo, "Button3");
    EXPECT_EQ(mensagens, std::vector<std::string>{"'abc' is not a valid floating point value"});
    EXPECT_EQ(Texto(dialogo, "npontos"), "1");
    EXPECT_EQ(dialogo.NumVertices(), 1);
    EXPECT_EQ(dialogo.Vertices()[0].X, 1);
    // This slot is past the count and still holds 0, which shows that the 7 was not stored before
    // Edit5 failed.
    EXPECT_EQ(dialogo.Vertices()[1].X, 0);
}

TEST_F(FormIncluir, CentesimoPrimeiroVerticeERecusado) {
    dialogo.show();
    for (int i = 1; i <= 100; ++i) {
        Escreve(dialogo, "Edit1", QString::number(i));
        Clica(dialogo, "Button3");
    }
    // The hundredth vertex is still accepted without a message; the limit bites at the next one.
    EXPECT_TRUE(mensagens.empty());
    Escreve(dialogo, "Edit1", "101");
    Clica(dialogo, "Button3");
    EXPECT_EQ(mensagens, std::vector<std::string>{"Limite já alcançado"});
    EXPECT_EQ(dialogo.NumVertices(), 100);
    EXPECT_EQ(Texto(dialogo, "npontos"), "100");
    // The refused 101 did not overwrite the last slot, index 99.
    EXPECT_EQ(dialogo.Vertices()[99].X, 100);
}

// A link must name a vertex: "Adiciona Ponto" refuses one that never can, OK one
// that names no vertex entered; a wireframe needs a vertex. Each refusal says why
// and changes nothing.
TEST_F(FormIncluir, LigacoesSaoConferidasAoAdicionarEAoConfirmar) {
    dialogo.show();
    MostraPagina(dialogo, "TabSheetWireFrame");
    Clica(dialogo, "Button1");
    ASSERT_EQ(mensagens.size(), 1u);
    EXPECT_NE(mensagens[0].find("não tem vértices"), std::string::npos) << mensagens[0];
    EXPECT_TRUE(dialogo.isVisible());

    // 101 is past the limit of 100 vertices and -1 is below the range. The fraction is tried with
    // both decimal signs, so its refusal does not depend on the locale.
    for (const char* ligacao : {"101", "-1", "2,5", "2.5"}) {
        SCOPED_TRACE(ligacao);
        // Cleared on each round so that the size check counts the message of this attempt alone.
        mensagens.clear();
        Escreve(dialogo, "Edit6", ligacao);
        Clica(dialogo, "Button3");
        ASSERT_EQ(mensagens.size(), 1u);
        EXPECT_EQ(dialogo.NumVertices(), 0);
        EXPECT_EQ(Texto(dialogo, "npontos"), "0");
        if (std::string(ligacao) == "101") {
            // Edit6 is the field of N3, and the message names both the link and the value refused.
            EXPECT_NE(mensagens[0].find("N3 = 101"), std::string::npos) << mensagens[0];
        }
    }

    mensagens.clear();
    Escreve(dialogo, "Edit6", "3");  // a vertex still to come
    Clica(dialogo, "Button3");
    EXPECT_TRUE(mensagens.empty());
    // 0 stands for no link, so the second vertex is valid in itself.
    Escreve(dialogo, "Edit6", "0");
    Clica(dialogo, "Button3");
    // With two vertices entered, the N3 = 3 of vertex 1 points at nothing. Adding could not refuse
    // it, since a third might still come, so OK does and names vertex 1.
    Clica(dialogo, "Button1");
    ASSERT_EQ(mensagens.size(), 1u);
    EXPECT_NE(mensagens[0].find("vértice 1"), std::string::npos) << mensagens[0];
    EXPECT_TRUE(dialogo.isVisible());
    EXPECT_FALSE(dialogo.Confirmado());
    EXPECT_EQ(dialogo.NumVertices(), 2);

    mensagens.clear();
    Clica(dialogo, "Button3");  // vertex 3 comes
    // Column 6 of the table is N3, after X, Y, Z, N1 and N2. The link of vertex 1 is now good, but
    // 9 exceeds the three vertices entered, so the next OK names vertex 2: edits in the table are
    // checked again on confirming.
    EscreveCelula(dialogo, "SGWireFrame", 2, 6, "9");  // a link changed in the table
    Clica(dialogo, "Button1");
    ASSERT_EQ(mensagens.size(), 1u);
    EXPECT_NE(mensagens[0].find("vértice 2"), std::string::npos) << mensagens[0];
    mensagens.clear();
    EscreveCelula(dialogo, "SGWireFrame", 2, 6, "1");
    Clica(dialogo, "Button1");
    EXPECT_TRUE(mensagens.empty());
    EXPECT_TRUE(dialogo.Confirmado());
    EXPECT_EQ(dialogo.Vertices()[1].N3, 1);
}

// The table shows every vertex entered; a cell changed or a row removed is what the
// wireframe gets, the counter following.
TEST_F(FormIncluir, ATabelaDeVerticesMudaERemove) {
    dialogo.show();
    MostraPagina(dialogo, "TabSheetWireFrame");
    for (const char* x : {"10", "20", "30"}) {
        Escreve(dialogo, "Edit1", x);
        Clica(dialogo, "Button3");
    }
    auto& tabela = TesteIncluir::Grade(dialogo, "SGWireFrame");
    ASSERT_EQ(tabela.rowCount(), 3);
    ASSERT_EQ(tabela.columnCount(), 9);
    EXPECT_EQ(tabela.horizontalHeaderItem(3)->text(), "N1");
    EXPECT_EQ(Celula(dialogo, "SGWireFrame", 3, 1), "30");
    EXPECT_EQ(Celula(dialogo, "SGWireFrame", 3, 2), "2");
    // Column 3 is Z. The change reaches Vertices() at once, without waiting for OK.
    EscreveCelula(dialogo, "SGWireFrame", 2, 3, "-4");
    EXPECT_EQ(dialogo.Vertices()[1].Z, -4);
    // setCurrentCell counts from 0, unlike EscreveCelula, so this selects the first vertex, the
    // one with X = 10. The button removes the row of the current cell.
    tabela.setCurrentCell(0, 1);
    Clica(dialogo, "ButtonRemovePonto");
    EXPECT_EQ(Texto(dialogo, "npontos"), "2");
    ASSERT_EQ(dialogo.NumVertices(), 2);
    // The rows below move up with their data: the vertex with X = 20 is now first and keeps the -4
    // written into it.
    EXPECT_EQ(dialogo.Vertices()[0].X, 20);
    EXPECT_EQ(dialogo.Vertices()[0].Z, -4);
    EXPECT_EQ(dialogo.Vertices()[1].X, 30);
    // A cell that is not a number is told at OK, which waits.
    EscreveCelula(dialogo, "SGWireFrame", 1, 1, "x");
    Clica(dialogo, "Button1");
    EXPECT_EQ(mensagens, std::vector<std::string>{"'x' is not a valid floating point value"});
    EXPECT_TRUE(dialogo.isVisible());
}

// A surface whose control point k is (k, 10·k, 100·k), times the scale.
std::unique_ptr<TSuperficie> SuperficieNumerada(const std::string& nome, double escala = 1) {
    auto superficie = std::make_unique<TSuperficie>(nome);
    // DefinirPonto counts control points from 1. With a scale of -1, point 2 is (-2, -20, -200);
    // as every point differs, a copied row tells which point it came from.
    for (int k = 1; k <= 16; ++k) superficie->DefinirPonto(k, escala * k, escala * 10 * k, escala * 100 * k);
    return superficie;
}

using TLinhas = std::vector<std::array<QString, 3>>;

// Takes the grid as text, row r at index r - 1, so two snapshots also show whether rows outside a
// copy were touched.
TLinhas LinhasSuperficie(const TFormIncluir& dialogo) {
    TLinhas linhas;
    for (int r = 1; r <= 16; ++r)
        linhas.push_back({Celula(dialogo, "SGSuperficie", r, 1), Celula(dialogo, "SGSuperficie", r, 2),
                          Celula(dialogo, "SGSuperficie", r, 3)});
    return linhas;
}

// Copies from whichever surface is selected in ComboBoxSuperficie; a test that wants another one
// sets it beforehand.
void Copia(TFormIncluir& dialogo, int de, int para) {
    Controle<QComboBox>(dialogo, "ComboBoxDe").setCurrentIndex(de);
    Controle<QComboBox>(dialogo, "ComboBoxPara").setCurrentIndex(para);
    Clica(dialogo, "BitBtn1");
}

std::array<QString, 3> Textos(const TPonto& p) { return {FormataGeral(p.X), FormataGeral(p.Y), FormataGeral(p.Z)}; }

TEST_F(FormIncluir, CopiarLevaOGrupoDeOrigemAsLinhasDoGrupoDestino) {
    // de and para are indexes into the two combos; origem and destino are the point and row
    // numbers, from 1, that those entries stand for.
    struct TCaso {
        int de, para;
        std::array<int, 4> origem, destino;
    };
    cena.Adicionar(SuperficieNumerada("S"));
    const auto& superficie = dynamic_cast<const TSuperficie&>(cena.DisplayFile(1));
    for (const auto& [de, para, origem, destino] :
         {TCaso{3, 0, {13, 14, 15, 16}, {1, 2, 3, 4}}, TCaso{4, 7, {1, 5, 9, 13}, {4, 8, 12, 16}},
          TCaso{2, 5, {9, 10, 11, 12}, {2, 6, 10, 14}}, TCaso{6, 1, {3, 7, 11, 15}, {5, 6, 7, 8}}}) {
        // A new dialog for each case, so that rows copied by the previous one are not in the grid.
        TFormIncluir novo(cena, nullptr);
        novo.AtualizaListaSuperficies();
        // Taken before the copy, so the twelve rows outside the destination group must keep their
        // default text.
        TLinhas esperadas = LinhasSuperficie(novo);
        // Both the vector and PontoControle count from 0, hence the two subtractions. With de 3
        // and para 0, row 1 gets point 13, which is (13, 130, 1300).
        for (int j = 0; j < 4; ++j) esperadas[destino[j] - 1] = Textos(superficie.PontoControle(origem[j] - 1));
        Copia(novo, de, para);
        EXPECT_EQ(LinhasSuperficie(novo), esperadas) << "De " << de << ", Para " << para;
    }
}

TEST_F(FormIncluir, CopiarDeUmaSuperficieEscalonadaEscreveFracoesNoLocale) {
    TesteUi::TLocaleDoTeste alemao(QLocale(QLocale::German, QLocale::Germany));
    auto superficie = std::make_unique<TSuperficie>("S");
    superficie->DefinirPonto(1, 1, 10, 100);
    superficie->DefinirPonto(2, 1, 0, 0);
    superficie->Escalonar(true, 0.5, 0.25, 1);
    superficie->Rotacionar(0, 2, 90);  // about Z, which leaves a hair of rounding
    cena.Adicionar(std::move(superficie));
    dialogo.AtualizaListaSuperficies();
    Copia(dialogo, 0, 0);
    const TLinhas linhas = LinhasSuperficie(dialogo);
    // Scaling turns (1, 10, 100) into (0.5, 2.5, 100), and a quarter turn about Z takes (x, y) to
    // (-y, x), giving (-2.5, 0.5, 100).
    EXPECT_EQ(linhas[0], (std::array<QString, 3>{"-2,5", "0,5", "100"}));
    // (1, 0, 0) becomes (0.5, 0, 0) and then turns onto Y. The cosine of 90 degrees comes out near
    // 6.1E-17 in floating point, and half of it is left in X: the copy writes it with 15 digits
    // and does not round it to 0.
    EXPECT_EQ(linhas[1], (std::array<QString, 3>{"3,06161699786838E-17", "0,5", "0"}));
    EXPECT_EQ(linhas[2], (std::array<QString, 3>{"0", "0", "0"}));
}

// Entries stand for the surfaces by position: the second of two namesakes is
// reachable.
TEST_F(FormIncluir, CopiarUsaASuperficieNaPosicaoDaEntrada) {
    cena.Adicionar(SuperficieNumerada("S"));
    cena.Adicionar(std::make_unique<TPonto>("S", 0, 0, 0));
    cena.Adicionar(SuperficieNumerada("S", -1));
    dialogo.AtualizaListaSuperficies();
    auto& lista = Controle<QComboBox>(dialogo, "ComboBoxSuperficie");
    // The point also named "S" is left out, so entry 1 is the third object of the scene.
    ASSERT_EQ(lista.count(), 2);
    EXPECT_EQ(lista.currentIndex(), 0);
    lista.setCurrentIndex(1);
    Copia(dialogo, 0, 0);
    // Point 2 of the surface scaled by -1 has Z = -200; a lookup by name that stopped at the first
    // "S" would give 200.
    EXPECT_EQ(Celula(dialogo, "SGSuperficie", 2, 3), "-200");
}

// A scene without surfaces leaves the combo with no selection, index -1, and the copy button must
// then leave the grid as it was.
TEST_F(FormIncluir, CopiarSemSuperficieNaoFazNada) {
    cena.Adicionar(std::make_unique<TPonto>("P", 1, 1, 1));
    dialogo.AtualizaListaSuperficies();
    EXPECT_EQ(Controle<QComboBox>(dialogo, "ComboBoxSuperficie").currentIndex(), -1);
    const TLinhas antes = LinhasSuperficie(dialogo);
    Copia(dialogo, 3, 3);
    EXPECT_EQ(LinhasSuperficie(dialogo), antes);
}

TEST_F(FormIncluir, ListaDeObjetosMostraAsSuperficiesEmOrdemEAAtualiza) {
    cena.Adicionar(SuperficieNumerada("Primeira"));
    cena.Adicionar(std::make_unique<TPonto>("P", 1, 1, 1));
    cena.Adicionar(SuperficieNumerada("Segunda"));
    auto& lista = Controle<QComboBox>(dialogo, "ComboBoxSuperficie");
    dialogo.AtualizaListaSuperficies();
    lista.setCurrentIndex(1);
    cena.Adicionar(SuperficieNumerada("Terceira"));
    dialogo.AtualizaListaSuperficies();
    ASSERT_EQ(lista.count(), 3);
    EXPECT_EQ(lista.itemText(0), "Primeira");
    EXPECT_EQ(lista.itemText(1), "Segunda");
    EXPECT_EQ(lista.itemText(2), "Terceira");
    // Refreshing rebuilds the list and selects the first entry again, so the choice of entry 1
    // made above is not kept.
    EXPECT_EQ(lista.currentIndex(), 0);
}

}  // namespace
