/*
 * Adds objects through the entry dialog and compares what lands in the scene with what the fields
 * held. Each case hands ExecutaComModais the add command and a list of answers; an answer
 * typically picks a page, changes fields and presses a button. Geometria then flattens the added
 * object into a list of coordinates that can be compared. The display file counts from 1, and an
 * object named "antes" always takes position 1, so the new one lands at 2 unless the test adds
 * others before it.
 */
#include <QComboBox>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <string_view>
#include <typeinfo>

#include "curves/uBezier.h"
#include "curves/uSpline.h"
#include "curves/uSuperficie.h"
#include "model/UPonto.h"
#include "model/uObjeto3d.h"
#include "model/uPoligono.h"
#include "model/uReta.h"
#include "tests/ui/TestIncluirApoio.h"
#include "ui/uIncluirObjeto.h"
#include "viewing/uNavegacao.h"

namespace {

using TesteIncluir::EscreveCelula;
using TesteIncluir::MostraPagina;
using TesteUi::Clica;
using TesteUi::Controle;
using TesteUi::Escreve;

using TCoordenadas = std::array<double, 3>;
using TAjuste = std::function<void(QDialog&)>;

// The points that define an object, whatever its kind.
std::vector<TCoordenadas> Geometria(const TObjeto& objeto) {
    // The kinds count differently: point and vertex lists run from 1 to their size, the control
    // points of a surface from 0 to 15. An object of some other kind gives an empty list, which
    // looks like that of an empty polygon, so callers that care check the class apart.
    std::vector<TCoordenadas> pontos;
    const auto junta = [&](const TPonto& p) { pontos.push_back({p.X, p.Y, p.Z}); };
    if (auto* ponto = dynamic_cast<const TPonto*>(&objeto)) junta(*ponto);
    if (auto* reta = dynamic_cast<const TReta*>(&objeto)) {
        junta(reta->PontoInicial);
        junta(reta->PontoFinal);
    }
    if (auto* comPontos = dynamic_cast<const TObjetoPontos*>(&objeto))
        for (int i = 1; i <= comPontos->NumPontos(); ++i) junta(comPontos->ObterPonto(i));
    if (auto* wireframe = dynamic_cast<const TObjeto3d*>(&objeto))
        for (int i = 1; i <= wireframe->QuantidadeVertices(); ++i) junta(wireframe->ObterVertice(i));
    if (auto* superficie = dynamic_cast<const TSuperficie*>(&objeto))
        for (int k = 0; k < 16; ++k) junta(superficie->PontoControle(k));
    return pontos;
}

// Shows the page, lets the case change what it needs, and presses OK.
TesteUi::TResposta Confirma(const char* pagina, TAjuste ajuste = {}) {
    // The answer runs after this function has returned, so it copies the function and the pointer.
    // The text behind pagina has to last until then, as a string literal does.
    return [pagina, ajuste](QDialog& dialogo) {
        MostraPagina(dialogo, pagina);
        if (ajuste) ajuste(dialogo);
        Clica(dialogo, "Button1");
    };
}

// Column 1 is X. What a row without X means depends on the page: polygon and spline leave the row
// out, the surface reads it as the origin, and Bezier refuses it.
TAjuste EsvaziaColunaX(const char* grade, int linhas) {
    return [grade, linhas](QDialog& d) {
        for (int r = 1; r <= linhas; ++r) EscreveCelula(d, grade, r, 1, "");
    };
}

// Grid row r of the surface page is entry r − 1 here, so the row called P7 is RedePadrao[6].
const std::vector<TCoordenadas> RedePadrao{
    {0, 0, 0},    {90, 0, 0},    {-20, 40, 20}, {110, 80, 50}, {0, 15, 0},    {150, 22, 10},
    {40, 120, 20}, {120, 10, 70}, {40, 1, 1},    {120, 3, 50},  {1, 50, 50},   {50, 30, 80},
    {80, 190, 40}, {50, 170, 50}, {15, 120, 60}, {90, 130, 30}};

std::vector<TCoordenadas> RedeSemP7() {
    auto rede = RedePadrao;
    rede[6] = {0, 0, 0};
    return rede;
}

// caso also becomes part of the test's name, so it has to be unique and free of spaces.
struct TCasoInclusao {
    const char* caso;
    const char* pagina;
    TAjuste ajuste;
    const std::type_info& classe;
    std::vector<TCoordenadas> pontos;
};

void PrintTo(const TCasoInclusao& caso, std::ostream* saida) { *saida << caso.caso; }

class IncluiObjetoTipos : public TesteIncluir::TesteDialogo, public ::testing::WithParamInterface<TCasoInclusao> {};

TEST_P(IncluiObjetoTipos, ConstroiOObjetoDaPaginaAPartirDosCampos) {
    const TCasoInclusao& caso = GetParam();
    cena.Adicionar(std::make_unique<TPonto>("antes", 0, 0, 0));
    bool incluiu = false;
    TesteUi::ExecutaComModais([&] { incluiu = IncluiObjeto(cena, dialogo); }, {Confirma(caso.pagina, caso.ajuste)});
    EXPECT_TRUE(mensagens.empty()) << mensagens.front();
    ASSERT_TRUE(incluiu);
    ASSERT_EQ(cena.NumObjetos(), 2);
    const TObjeto& objeto = cena.DisplayFile(2);
    // typeid of a reference to a polymorphic object gives its actual class, so an object of a base
    // or derived class fails here.
    EXPECT_EQ(typeid(objeto), caso.classe);
    EXPECT_EQ(objeto.Nome, "nome");
    EXPECT_EQ(Geometria(objeto), caso.pontos);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, IncluiObjetoTipos,
    ::testing::Values(
        TCasoInclusao{"PontoPadrao", "TabSheetPonto", {}, typeid(TPonto), {{1, 2, 0}}},
        TCasoInclusao{"PontoComBrancos", "TabSheetPonto", [](QDialog& d) { Escreve(d, "EditX", " -7 "); },
                      typeid(TPonto), {{-7, 2, 0}}},
        TCasoInclusao{"RetaPadrao", "TabSheetReta", {}, typeid(TReta), {{0, 0, 0}, {100, 150, 0}}},
        TCasoInclusao{"PoligonoQuadrado", "TabSheetPoligono", {}, typeid(TPoligono),
                      {{0, 0, 0}, {50, 0, 0}, {50, 50, 0}, {0, 50, 0}}},
        TCasoInclusao{"PoligonoSemXNaLinhaP2", "TabSheetPoligono",
                      [](QDialog& d) { EscreveCelula(d, "SGPoligono", 2, 1, ""); }, typeid(TPoligono),
                      {{0, 0, 0}, {50, 50, 0}, {0, 50, 0}}},
        TCasoInclusao{"PoligonoVazio", "TabSheetPoligono", EsvaziaColunaX("SGPoligono", 10), typeid(TPoligono), {}},
        TCasoInclusao{"BezierPadrao", "TabSheetBezier", {}, typeid(TBezier),
                      {{0, 0, 0}, {50, 50, 0}, {100, 50, 0}, {150, 0, 0}}},
        TCasoInclusao{"SplineComLinhaDepoisDeUmaVazia", "TabSheetSpline",
                      [](QDialog& d) {
                          // The defaults fill rows 1 to 4 and row 5 stays empty. Row 6 gets −5,
                          // −10 and −15 and has to become the fifth point: an empty row is skipped
                          // and does not end the list.
                          for (int c = 1; c <= 3; ++c) EscreveCelula(d, "SGSpline", 6, c, QString::number(-5 * c));
                      },
                      typeid(TSpline), {{0, 0, 0}, {50, 50, 0}, {100, 50, 0}, {150, 0, 0}, {-5, -10, -15}}},
        TCasoInclusao{"SplineVazia", "TabSheetSpline", EsvaziaColunaX("SGSpline", 10), typeid(TSpline), {}},
        TCasoInclusao{"WireFrameComDoisVertices", "TabSheetWireFrame",
                      [](QDialog& d) {
                          // Button3 adds a vertex from what the fields hold. The first takes the
                          // defaults 1, 2, 0 and the second differs only in X. A fraction is
                          // accepted here, while the point page refuses one.
                          Clica(d, "Button3");
                          Escreve(d, "Edit1", "0.5");
                          Clica(d, "Button3");
                      },
                      typeid(TObjeto3d), {{1, 2, 0}, {0.5, 2, 0}}},
        TCasoInclusao{"SuperficiePadrao", "TabSheetSuperficie", {}, typeid(TSuperficie), RedePadrao},
        TCasoInclusao{"SuperficieSemLinhaP7", "TabSheetSuperficie",
                      [](QDialog& d) {
                          for (int c = 1; c <= 3; ++c) EscreveCelula(d, "SGSuperficie", 7, c, "");
                      },
                      typeid(TSuperficie), RedeSemP7()},
        TCasoInclusao{"SuperficieVazia", "TabSheetSuperficie", EsvaziaColunaX("SGSuperficie", 16),
                      typeid(TSuperficie), std::vector<TCoordenadas>(16, {0, 0, 0})}),
    [](const auto& info) { return std::string(info.param.caso); });

// The underscore is needed: a class called IncluiObjeto would hide the function of that name,
// which Inclui calls.
class IncluiObjeto_ : public TesteIncluir::TesteDialogo {
protected:
    void SetUp() override { cena.Adicionar(std::make_unique<TPonto>("antes", 0, 0, 0)); }

    // Runs the command with the given answers to the dialog.
    bool Inclui(std::vector<TesteUi::TResposta> respostas) {
        bool incluiu = false;
        TesteUi::ExecutaComModais([&] { incluiu = IncluiObjeto(cena, dialogo); }, std::move(respostas));
        return incluiu;
    }
};

TEST_F(IncluiObjeto_, DialogoDispensadoNaoIncluiNada) {
    const std::vector<std::pair<const char*, std::vector<TesteUi::TResposta>>> dispensas{
        {"Cancel", {[](QDialog& d) { Clica(d, "Button2"); }}},
        {"Escape", {[](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }}},
        {"fechar", {[](QDialog& d) { d.close(); }}},
        {"Cancel depois de um OK recusado",
         {[](QDialog& d) {
              // An empty name is refused and the dialog stays open, so this case needs a second
              // answer to close it.
              Escreve(d, "EditNome", "");
              Clica(d, "Button1");
          },
          [](QDialog& d) { Clica(d, "Button2"); }}}};
    for (const auto& [dispensa, respostas] : dispensas) {
        ASSERT_TRUE(Inclui({Confirma("TabSheetPonto")}));  // so that Confirmado was true before
        mensagens.clear();
        EXPECT_FALSE(Inclui(respostas)) << dispensa;
        EXPECT_EQ(cena.NumObjetos(), 2) << dispensa;
        // The dialog is reused on each pass, so a name emptied by a case has to be put back, or
        // the next Confirma would be refused too. Deleting position 2 likewise brings the scene
        // back to "antes" alone.
        Escreve(dialogo, "EditNome", "nome");
        cena.Excluir(2);
    }
    // mensagens is cleared in each pass, so this is what the last dismissal reported.
    EXPECT_EQ(mensagens, std::vector<std::string>{"Verifique os campos!"});
}

// pagina gives the test its name, without the "TabSheet" in front, so a second case for the same
// page would clash.
struct TCasoFalha {
    const char* pagina;
    TAjuste ajuste;
    const char* mensagem;
};

void PrintTo(const TCasoFalha& caso, std::ostream* saida) { *saida << caso.pagina; }

class IncluiObjetoFalhas : public IncluiObjeto_, public ::testing::WithParamInterface<TCasoFalha> {};

// The first text that does not convert is reported and the display file stays as
// it was: no slot, no half-built object.
TEST_P(IncluiObjetoFalhas, TextoQueNaoConverteNaoMudaNada) {
    EXPECT_FALSE(Inclui({Confirma(GetParam().pagina, GetParam().ajuste)}));
    EXPECT_EQ(mensagens, std::vector<std::string>{GetParam().mensagem});
    ASSERT_EQ(cena.NumObjetos(), 1);
    EXPECT_EQ(cena.DisplayFile(1).Nome, "antes");
}

// 2147483648 is one more than the largest 32-bit signed integer, so it is refused although it is
// all digits. An empty Y in a polygon row is an error, whereas an empty X leaves the row out. The
// surface reads floating point numbers, hence its other message.
INSTANTIATE_TEST_SUITE_P(
    Casos, IncluiObjetoFalhas,
    ::testing::Values(
        TCasoFalha{"TabSheetPonto",
                   [](QDialog& d) {
                       Escreve(d, "EditY", "1.5");
                       Escreve(d, "EditZ", "z");
                   },
                   "'1.5' is not a valid integer value"},
        TCasoFalha{"TabSheetReta", [](QDialog& d) { Escreve(d, "EditZ2", "2147483648"); },
                   "'2147483648' is not a valid integer value"},
        TCasoFalha{"TabSheetPoligono", [](QDialog& d) { EscreveCelula(d, "SGPoligono", 3, 2, ""); },
                   "'' is not a valid integer value"},
        TCasoFalha{"TabSheetBezier", EsvaziaColunaX("SGBezier", 4), "'' is not a valid integer value"},
        TCasoFalha{"TabSheetSpline", [](QDialog& d) { EscreveCelula(d, "SGSpline", 4, 3, "0,5"); },
                   "'0,5' is not a valid integer value"},
        TCasoFalha{"TabSheetSuperficie", [](QDialog& d) { EscreveCelula(d, "SGSuperficie", 16, 3, "abc"); },
                   "'abc' is not a valid floating point value"}),
    [](const auto& info) { return std::string(info.param.pagina).substr(std::string_view("TabSheet").size()); });

TEST_F(IncluiObjeto_, EmPerspectivaOObjetoRecuaComOsDemais) {
    // Both pages hold Z = 0 for the points checked, and these have to end at Z = 50, the depth by
    // which perspective moves the scene back.
    cena.Perspectiva = true;
    cena.Distancia = TCena::DistanciaPerspectiva;
    ASSERT_TRUE(Inclui({Confirma("TabSheetPonto")}));
    ASSERT_TRUE(Inclui({Confirma("TabSheetPoligono")}));
    EXPECT_EQ(Geometria(cena.DisplayFile(2)), (std::vector<TCoordenadas>{{1, 2, 50}}));
    EXPECT_EQ(Geometria(cena.DisplayFile(3)).front(), (TCoordenadas{0, 0, 50}));
}

TEST_F(IncluiObjeto_, VerticesLevamSuasLigacoes) {
    ASSERT_TRUE(Inclui({Confirma("TabSheetWireFrame", [](QDialog& d) {
        // Edit4 and Edit5 name the vertices that the new one is joined to, here 2 and 3 before
        // either exists; 0 means no link. The first vertex thus gets two links and the others
        // none.
        Escreve(d, "Edit4", "2");
        Escreve(d, "Edit5", "3");
        Clica(d, "Button3");
        Escreve(d, "Edit4", "0");
        Escreve(d, "Edit5", "0");
        Clica(d, "Button3");
        Clica(d, "Button3");
    })}));
    const auto& wireframe = dynamic_cast<const TObjeto3d&>(cena.DisplayFile(2));
    ASSERT_EQ(wireframe.QuantidadeVertices(), 3);
    const TMatriz ligacoes = wireframe.ObterLigacoes(1);
    ASSERT_EQ(ligacoes.Colunas(), 2);
    EXPECT_EQ(ligacoes.ObterElemento(1, 2), 3);
    EXPECT_EQ(wireframe.ObterLigacoes(2).Colunas(), 0);
    EXPECT_EQ(wireframe.ObterLigacoes(3).Colunas(), 0);
}

// The surface list is filled before the dialog shows, by position, namesakes and
// all; copying the second namesake and confirming makes a copy of its edge even
// when the source was scaled to fractions.
TEST_F(IncluiObjeto_, CopiaDaSegundaSuperficieEscalonadaComOMesmoNome) {
    // With a decimal comma in force, fractions have to survive the way into the grid's text and
    // back.
    TesteUi::TLocaleDoTeste alemao(QLocale(QLocale::German, QLocale::Germany));
    // Fills positions 2 to 5: a surface and a point at scale 1, then the same at a third. All four
    // are called "Casco", but only surfaces may be listed, so list index 1 stands for position 4.
    for (const double escala : {1.0, 1.0 / 3}) {
        auto superficie = std::make_unique<TSuperficie>("Casco");
        for (int k = 1; k <= 16; ++k) superficie->DefinirPonto(k, k, -k, 2 * k);
        superficie->Escalonar(true, escala, escala, escala);
        cena.Adicionar(std::move(superficie));
        cena.Adicionar(std::make_unique<TPonto>("Casco", 0, 0, 0));
    }
    QStringList listados;
    int selecionado = -2;
    ASSERT_TRUE(Inclui({Confirma("TabSheetSuperficie", [&](QDialog& d) {
        auto& lista = Controle<QComboBox>(d, "ComboBoxSuperficie");
        for (int i = 0; i < lista.count(); ++i) listados << lista.itemText(i);
        selecionado = lista.currentIndex();
        lista.setCurrentIndex(1);
        Controle<QComboBox>(d, "ComboBoxDe").setCurrentIndex(3);
        Controle<QComboBox>(d, "ComboBoxPara").setCurrentIndex(4);
        Clica(d, "BitBtn1");
    })}));
    EXPECT_EQ(listados, (QStringList{"Casco", "Casco"}));
    EXPECT_EQ(selecionado, 0);
    EXPECT_TRUE(mensagens.empty());
    const auto& copia = dynamic_cast<const TSuperficie&>(cena.DisplayFile(cena.NumObjetos()));
    const auto& origem = dynamic_cast<const TSuperficie&>(cena.DisplayFile(4));
    // Source edge 3 is points 13 to 16; target edge 4 is rows 1, 5, 9 and 13, the first column of
    // the four by four net. Both numbers count from 1, PontoControle from 0.
    for (const auto& [linha, ponto] : {std::pair{1, 13}, {5, 14}, {9, 15}, {13, 16}}) {
        const TPonto esperado = origem.PontoControle(ponto - 1);
        const TPonto copiado = copia.PontoControle(linha - 1);
        EXPECT_NEAR(copiado.X, esperado.X, 1e-13) << linha;
        EXPECT_NEAR(copiado.Y, esperado.Y, 1e-13) << linha;
        EXPECT_NEAR(copiado.Z, esperado.Z, 1e-13) << linha;
    }
    // Point 2 is not on the copied edge and keeps the 90 of the page's defaults.
    EXPECT_EQ(copia.PontoControle(1).X, 90);
}

// In perspective mode every object stands Distancia deeper than typed: a copied edge
// lands where its source is, not twice as deep.
TEST_F(IncluiObjeto_, CopiaEmPerspectivaFicaOndeEstaAOrigem) {
    auto superficie = std::make_unique<TSuperficie>("Casco");
    for (int k = 1; k <= 16; ++k) superficie->DefinirPonto(k, k, -k, 2 * k);
    cena.Adicionar(std::move(superficie));
    // Switching after the add moves the surface back: point 13 was given Z = 26 and now stands at
    // 76. The grid has to receive 26, since adding puts the 50 on again; a copied 76 would end at
    // 126.
    DefinirProjecao(cena, true);
    ASSERT_TRUE(Inclui({Confirma("TabSheetSuperficie", [&](QDialog& d) {
        Controle<QComboBox>(d, "ComboBoxDe").setCurrentIndex(3);
        Controle<QComboBox>(d, "ComboBoxPara").setCurrentIndex(0);
        Clica(d, "BitBtn1");
    })}));
    const auto& origem = dynamic_cast<const TSuperficie&>(cena.DisplayFile(2));
    const auto& copia = dynamic_cast<const TSuperficie&>(cena.DisplayFile(3));
    // Target edge 0 is rows 1 to 4. The depths are whole numbers, so they are compared exactly
    // here, without a tolerance.
    for (const auto& [linha, ponto] : {std::pair{1, 13}, {2, 14}, {3, 15}, {4, 16}})
        EXPECT_EQ(copia.PontoControle(linha - 1).Z, origem.PontoControle(ponto - 1).Z) << linha;
}

}  // namespace
