// "Editar objeto…": the entry dialog filled from the selected object, OK replacing it.
#include <QLabel>
#include <QTabWidget>

#include "curves/uBezier.h"
#include "curves/uSpline.h"
#include "curves/uSuperficie.h"
#include "model/UPonto.h"
#include "model/uObjeto3d.h"
#include "model/uPoligono.h"
#include "tests/ui/TestIncluirApoio.h"
#include "tests/ui/uHistoricoTeste.h"
#include "viewing/uCoordenadas.h"

namespace {

using TesteIncluir::Celula;

// Flattens an object into one list, X, Y and Z for each point in turn, so that tests can compare
// whole geometries exactly, without a tolerance.
std::vector<double> CoordenadasDoObjeto(const TObjeto& objeto) {
    std::vector<double> c;
    AcrescentaCoordenadas(objeto, c);
    return c;
}

// Works for any T built from a name that has AdicionarPonto; the points keep the order of the
// list.
template <class T>
std::unique_ptr<TObjeto> ComPontos(std::initializer_list<std::array<int, 3>> pontos) {
    auto objeto = std::make_unique<T>("curva");
    for (const auto& [x, y, z] : pontos) objeto->AdicionarPonto(x, y, z);
    return objeto;
}

std::unique_ptr<TObjeto> Superficie() {
    auto s = std::make_unique<TSuperficie>("sup");
    // Points are numbered from 1, and no two are alike: point 5 is (5, 10, 2). A point lost or
    // swapped on its way through the dialog's table therefore shows.
    for (int i = 1; i <= 16; ++i) s->DefinirPonto(i, i, 2 * i, i % 3);
    return s;
}

std::unique_ptr<TObjeto> WireFrame() {
    TTabelaVertices tabela{};
    // After X, Y and Z come the links, as vertex numbers from 1, with 0 for none: vertex 1 links
    // to 2 and 3, vertex 2 to 3, and vertex 3 to nothing.
    tabela[0] = {0, 0, 0, 2, 3, 0, 0, 0, 0};
    tabela[1] = {10, 0, 0, 3, 0, 0, 0, 0, 0};
    tabela[2] = {0, 10, 5, 0, 0, 0, 0, 0, 0};
    auto w = std::make_unique<TObjeto3d>("cubo", 3);
    w->CarregarVertices(tabela);
    return w;
}

class EdicaoObjeto : public HistoricoTeste {
protected:
    // Selects slot 3 (the object added) and edits it with the answer.
    TesteUi::TModais Edita(TesteUi::TResposta resposta) {
        SelecionaLinha(2);
        return TesteUi::ExecutaComModais([&] { Acao("ActionEditarObjeto").trigger(); }, {std::move(resposta)});
    }
    // Renames it, leaving every coordinate, and presses OK. The dialog says it edits,
    // and no other kind's page can be chosen.
    static TesteUi::TResposta Renomeia(const QString& nome, const char* abaEsperada) {
        // Captured by value, since the answer is called only after Renomeia has returned.
        return [=](QDialog& dialogo) {
            auto& abas = TesteUi::Controle<QTabWidget>(dialogo, QStringLiteral("PageControlObjetos"));
            EXPECT_EQ(abas.currentWidget()->objectName(), abaEsperada);
            EXPECT_EQ(dialogo.windowTitle(), "Editar Objeto");
            for (int i = 0; i < abas.count(); ++i)
                EXPECT_EQ(abas.isTabEnabled(i), abas.widget(i) == abas.currentWidget()) << i;
            TesteUi::Escreve(dialogo, QStringLiteral("EditNome"), nome);
            TesteUi::Clica(dialogo, QStringLiteral("Button1"));
        };
    }
};

// A maker rather than a finished object: Adiciona takes the object over, and every kind is needed
// twice, once in each projection.
struct TCasoKind {
    const char* aba;
    std::function<std::unique_ptr<TObjeto>()> faz;
};

TEST_F(EdicaoObjeto, EveryKindOpensOnItsTabAndComesBackRenamedWithItsGeometry) {
    const TCasoKind casos[] = {
        {"TabSheetPonto", [] { return std::make_unique<TPonto>("p", 1, -2, 3); }},
        {"TabSheetReta", [] { return std::make_unique<TReta>("r", TPonto("", 1, 2, 3), TPonto("", -4, 5, 6)); }},
        {"TabSheetPoligono", [] { return ComPontos<TPoligono>({{0, 0, 0}, {5, 0, 1}, {5, 7, 2}}); }},
        {"TabSheetBezier", [] { return ComPontos<TBezier>({{0, 0, 0}, {1, 2, 0}, {3, 4, 0}, {5, 0, 1}}); }},
        {"TabSheetSpline", [] { return ComPontos<TSpline>({{0, 0, 0}, {1, 2, 0}, {3, 4, 0}, {5, 0, 1}, {9, 9, 9}}); }},
        {"TabSheetWireFrame", WireFrame},
        {"TabSheetSuperficie", Superficie},
    };
    for (const TCasoKind& caso : casos) {
        SCOPED_TRACE(caso.aba);
        for (bool perspectiva : {false, true}) {
            SCOPED_TRACE(perspectiva);
            EscolheProjecao(perspectiva ? 1 : 0);
            auto objeto = caso.faz();
            objeto->Transladar(0, 0, Cena().Distancia);  // as adding puts it
            // The coordinates, type and name are noted now because objeto is empty once it has
            // been moved into Adiciona.
            const std::vector<double> antes = CoordenadasDoObjeto(*objeto);
            const std::string tipo = objeto->Tipo, nome = objeto->Nome;
            // From the second round on, the previous object still holds slot 3; it has to go so
            // that the new one lands there, where Edita looks for it.
            if (Cena().NumObjetos() == 3) Cena().Excluir(3);
            Adiciona(std::move(objeto));
            // Read after the object is in place, so the + 1 below stands for the edit alone,
            // whatever earlier rounds left in the history.
            const int passos = Form().Historico().index();
            const auto vistos = Edita(Renomeia(QStringLiteral("novo"), caso.aba));
            EXPECT_TRUE(vistos.Mensagens.empty());
            const TObjeto& editado = Cena().DisplayFile(3);
            EXPECT_EQ(editado.Nome, "novo");
            EXPECT_EQ(editado.Tipo, tipo);
            EXPECT_EQ(CoordenadasDoObjeto(editado), antes);
            EXPECT_EQ(LinhasDaLista().at(2), QString::fromStdString(tipo) + "(novo)");
            EXPECT_EQ(Form().Historico().index(), passos + 1);
            Form().Desfaz();
            // The slot is read anew after the undo instead of going through editado, which was
            // taken from the scene before it.
            EXPECT_EQ(Cena().DisplayFile(3).Nome, nome);
            EXPECT_EQ(CoordenadasDoObjeto(Cena().DisplayFile(3)), antes);
        }
    }
    // Adding again: the dialog's own title, every page.
    const auto& dialogo = TesteUi::Controle<QDialog>(Form(), QStringLiteral("FormIncluir"));
    EXPECT_EQ(dialogo.windowTitle(), "Incluir Objetos");
    const auto& abas = TesteUi::Controle<QTabWidget>(dialogo, QStringLiteral("PageControlObjetos"));
    // Each edit above left a single page enabled, so this shows that the restriction does not
    // outlast the edit.
    for (int i = 0; i < abas.count(); ++i) EXPECT_TRUE(abas.isTabEnabled(i)) << i;
}

// The wireframe's vertices are in its table: a cell changed takes the new value, and
// every cell left alone keeps its exact value, the shift of perspective included.
TEST_F(EdicaoObjeto, AWireFramesVertexIsChangedInItsTable) {
    EscolheProjecao(1);
    auto objeto = WireFrame();
    // 0.1 + 0.2 is 0.30000000000000004 as a double, which a short text such as 0.3 would not give
    // back. The exact comparison below thus fails if an untouched cell is read from its text.
    objeto->Transladar(0.1 + 0.2, 0, Cena().Distancia);
    const std::vector<double> antes = CoordenadasDoObjeto(*objeto);
    Adiciona(std::move(objeto));
    const auto vistos = Edita([](QDialog& dialogo) {
        // Cells are given as row, then column: the row is the vertex, columns 1 to 3 are X, Y and
        // Z, and the links start at column 4. Vertex 3 has Z 5 plus the shift, and the table shows
        // 5.
        EXPECT_EQ(Celula(dialogo, "SGWireFrame", 3, 3), "5") << "Z as typed, without the shift";
        EXPECT_EQ(Celula(dialogo, "SGWireFrame", 1, 4), "2");
        EXPECT_EQ(TesteUi::Controle<QLabel>(dialogo, QStringLiteral("npontos")).text(), "3");
        TesteIncluir::EscreveCelula(dialogo, "SGWireFrame", 2, 2, QStringLiteral("7"));
        TesteUi::Clica(dialogo, QStringLiteral("Button1"));
    });
    EXPECT_TRUE(vistos.Mensagens.empty());
    std::vector<double> esperadas = antes;
    // Three values per vertex: 3 × (2 − 1) + 1 = 4.
    esperadas[4] = 7;  // vertex 2's Y
    EXPECT_EQ(CoordenadasDoObjeto(Cena().DisplayFile(3)), esperadas);
    const auto& editado = dynamic_cast<const TObjeto3d&>(Cena().DisplayFile(3));
    // Coordinates do not include the links, so these are checked apart: vertex 1 still has its
    // two.
    EXPECT_EQ(editado.ObterLigacoes(1).Colunas(), 2);

    // Removing a vertex that others link to is refused at OK, and nothing changes.
    const auto recusa = Edita([](QDialog& dialogo) {
        auto& tabela = TesteIncluir::Grade(dialogo, "SGWireFrame");
        // Row 2 is vertex 2. Without it two vertices remain, while vertex 1 still names vertex 3
        // as its second link, which is the "N2 = 3" looked for in the message.
        tabela.setCurrentCell(2, 0);
        TesteUi::Clica(dialogo, QStringLiteral("ButtonRemovePonto"));
        TesteUi::Clica(dialogo, QStringLiteral("Button1"));
        // The refused OK leaves the dialog open, so Button2 has to close it before Edita can
        // return.
        EXPECT_TRUE(dialogo.isVisible());
        TesteUi::Clica(dialogo, QStringLiteral("Button2"));
    });
    // ASSERT, because the next line reads the first message and must not run on an empty list.
    ASSERT_EQ(recusa.Mensagens.size(), 1u);
    EXPECT_NE(recusa.Mensagens[0].find("N2 = 3"), std::string::npos) << recusa.Mensagens[0];
    EXPECT_EQ(CoordenadasDoObjeto(Cena().DisplayFile(3)), esperadas);
}

TEST_F(EdicaoObjeto, TheDialogShowsWhatTheUserWouldTypeAndPutsTheShiftBack) {
    EscolheProjecao(1);
    Adiciona(std::make_unique<TPonto>("p", 1, 2, 50));  // typed as (1, 2, 0)
    Edita([](QDialog& dialogo) {
        EXPECT_EQ(TesteUi::Controle<QLineEdit>(dialogo, QStringLiteral("EditZ")).text(), "0");
        EXPECT_EQ(TesteUi::Controle<QLineEdit>(dialogo, QStringLiteral("EditNome")).text(), "p");
        TesteUi::Escreve(dialogo, QStringLiteral("EditX"), QStringLiteral("7"));
        TesteUi::Escreve(dialogo, QStringLiteral("EditZ"), QStringLiteral("4"));
        TesteUi::Clica(dialogo, QStringLiteral("Button1"));
    });
    const auto& ponto = dynamic_cast<const TPonto&>(Cena().DisplayFile(3));
    // X is the 7 typed, Y the 2 left alone, and Z the 4 typed plus the shift of 50.
    EXPECT_EQ(CoordenadasDoObjeto(ponto), (std::vector<double>{7, 2, 54}));
}

TEST_F(EdicaoObjeto, AFractionInAWholeNumberFieldKeepsItsExactValueWhileItsTextIsLeft) {
    // Set before the dialog opens: with this locale decimals are shown with a comma, as the texts
    // below expect.
    TesteUi::TLocaleDoTeste local(QLocale(QLocale::Portuguese, QLocale::Brazil));
    Adiciona(std::make_unique<TPonto>("p", 0.1 + 0.2, 2.5, 0));
    Edita([](QDialog& dialogo) {
        EXPECT_EQ(TesteUi::Controle<QLineEdit>(dialogo, QStringLiteral("EditX")).text(), "0,3");
        EXPECT_EQ(TesteUi::Controle<QLineEdit>(dialogo, QStringLiteral("EditY")).text(), "2,5");
        TesteUi::Escreve(dialogo, QStringLiteral("EditZ"), QStringLiteral("9"));
        TesteUi::Clica(dialogo, QStringLiteral("Button1"));
    });
    // X was shown as "0,3", yet it keeps all the digits of 0.1 + 0.2, because its text was never
    // edited. Only the Z typed is new.
    EXPECT_EQ(CoordenadasDoObjeto(Cena().DisplayFile(3)), (std::vector<double>{0.1 + 0.2, 2.5, 9}));
    // An edited fraction is read as adding reads it: refused, nothing changes.
    const auto vistos = Edita([](QDialog& dialogo) {
        TesteUi::Escreve(dialogo, QStringLiteral("EditY"), QStringLiteral("2,6"));
        TesteUi::Clica(dialogo, QStringLiteral("Button1"));
    });
    // The same kind of text, "2,5", went through in this field a moment ago: what counts is that
    // the text was changed, not that it holds a fraction.
    EXPECT_EQ(vistos.Mensagens, std::vector<std::string>{"'2,6' is not a valid integer value"});
    EXPECT_EQ(CoordenadasDoObjeto(Cena().DisplayFile(3)), (std::vector<double>{0.1 + 0.2, 2.5, 9}));
}

TEST_F(EdicaoObjeto, CancelAnUnchangedOkAndAFailedConversionChangeNothing) {
    Adiciona(ComPontos<TPoligono>({{0, 0, 0}, {5, 0, 1}}));
    // Both the state and the position in the history are kept: a step that altered nothing would
    // leave the state equal and show only in the index.
    const TEstadoCena antes = Estado();
    const int passos = Form().Historico().index();
    Edita([](QDialog& dialogo) { TesteUi::Clica(dialogo, QStringLiteral("Button2")); });
    Edita([](QDialog& dialogo) { TesteUi::Clica(dialogo, QStringLiteral("Button1")); });
    const auto vistos = Edita([](QDialog& dialogo) {
        // Row 2, column 2 is the second point's Y. The text is no number, so OK has to report it
        // and leave the polygon as it was.
        TesteIncluir::EscreveCelula(dialogo, "SGPoligono", 2, 2, QStringLiteral("abc"));
        TesteUi::Clica(dialogo, QStringLiteral("Button1"));
    });
    EXPECT_EQ(vistos.Mensagens, std::vector<std::string>{"'abc' is not a valid integer value"});
    EXPECT_EQ(Estado(), antes);
    EXPECT_EQ(Form().Historico().index(), passos);
}

TEST_F(EdicaoObjeto, NothingSelectedOrTooManyPointsForTheGridIsSaid) {
    // No answer is supplied, because the message is expected in place of the entry dialog.
    EXPECT_EQ(TesteUi::ExecutaComModais([&] { Acao("ActionEditarObjeto").trigger(); }).Mensagens,
              std::vector<std::string>{"Nenhum objeto foi selecionado!"});
    auto poligono = std::make_unique<TPoligono>("grande");
    // Eleven points are more than the polygon's grid takes, so the object is turned down before it
    // can be edited.
    for (int i = 0; i < 11; ++i) poligono->AdicionarPonto(i, 0, 0);
    Adiciona(std::move(poligono));
    SelecionaLinha(2);
    EXPECT_EQ(TesteUi::ExecutaComModais([&] { Acao("ActionEditarObjeto").trigger(); }).Mensagens,
              std::vector<std::string>{"O objeto não cabe no diálogo"});
}

TEST_F(EdicaoObjeto, ADoubleClickOnTheListEntryEdits) {
    Adiciona(std::make_unique<TPonto>("p", 1, 2, 0));
    QListWidget& lista = Lista();
    // visualItemRect is in the coordinates of the viewport, which is why the mouse events go to
    // lista.viewport() and not to the list itself.
    const QPoint onde = lista.visualItemRect(lista.item(2)).center();
    const auto vistos = TesteUi::ExecutaComModais(
        [&] {
            QTest::mouseClick(lista.viewport(), Qt::LeftButton, {}, onde);
            QTest::mouseDClick(lista.viewport(), Qt::LeftButton, {}, onde);
        },
        {Renomeia(QStringLiteral("q"), "TabSheetPonto")});
    // Exactly one dialog: the click and the double click together must not open the editor twice.
    EXPECT_EQ(vistos.DialogosRespondidos, 1);
    EXPECT_EQ(Cena().DisplayFile(3).Nome, "q");
}

}  // namespace
