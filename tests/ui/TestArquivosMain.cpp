/*
 * Drives the main window through its buttons, actions and file calls, and checks what saving,
 * opening, importing and exporting do to the scene, the undo history, the title and the modified
 * flag. Tests take the state as a TEstadoCena before a step and compare it afterwards, while
 * Passos() shows whether the history grew, stayed or restarted. Calls expected to fail run inside
 * Executa, which hands back the messages shown. A parameterised fixture then puts each answer to
 * the unsaved-changes question through close, New and Open, checking both the window and the files
 * left on disk.
 */
#include <QMessageBox>
#include <cmath>

#include "model/UPonto.h"
#include "tests/ui/uArquivosMainTeste.h"
#include "files/uArquivoCena.h"

namespace {

const QString Legenda = QStringLiteral("QTZ8270 - Computação Gráfica - Vanta - Arvo; Dunel; Sirko");

using ArquivosMain = ArquivosMainTeste;

// The modified flag follows the position in the history relative to the saved state, not the
// number of edits. The save happens after one step, so undoing the second step clears the flag,
// undoing the first sets it again, and a redo returns to the saved point.
TEST_F(ArquivosMain, TheTitleNamesTheFileAndMarksUnsavedChanges) {
    Botao("Button3");
    EXPECT_EQ(Form().windowTitle(), Legenda) << "with no file, the caption as it is";
    EXPECT_TRUE(Form().Modificada());
    ASSERT_TRUE(Form().SalvaCena(Caminho("cena.qtz")));
    EXPECT_EQ(Form().windowFilePath(), Caminho("cena.qtz"));
    // "[*]" is Qt's placeholder for the modified mark. windowTitle() returns it unexpanded, so
    // this text is the same whether or not changes are pending, and isWindowModified() has to be
    // checked separately.
    EXPECT_EQ(Form().windowTitle(), "cena.qtz[*]");
    EXPECT_FALSE(Form().isWindowModified());
    EXPECT_FALSE(Form().Modificada());

    Botao("Button2");
    EXPECT_TRUE(Form().isWindowModified());
    Form().Desfaz();
    EXPECT_FALSE(Form().isWindowModified()) << "back at the saved state";
    EXPECT_FALSE(Form().Modificada());
    Form().Desfaz();
    EXPECT_TRUE(Form().Modificada()) << "before the saved state";
    Form().Refaz();
    EXPECT_FALSE(Form().Modificada());
}

TEST_F(ArquivosMain, OpeningReplacesTheSceneAndStartsANewHistory) {
    Botao("ButtonZoomIn");
    EscolheProjecao(1);
    Inclui(Inclusao("TabSheetSpline"));
    // Taken after the zoom, the projection change and the new object. New and Button4 then come
    // between the save and the open, so the match below has to come from the file.
    const TEstadoCena salvo = Estado();
    ASSERT_TRUE(Form().SalvaCena(Caminho("cena.qtz")));
    Acao("ActionNovo").trigger();
    Botao("Button4");
    ASSERT_TRUE(Form().AbreCena(Caminho("cena.qtz")));
    EXPECT_EQ(Estado(), salvo);
    EXPECT_EQ(Passos(), 0);
    EXPECT_FALSE(Form().Modificada());
    EXPECT_EQ(Form().windowTitle(), "cena.qtz[*]");
}

TEST_F(ArquivosMain, AFileThatCannotBeOpenedChangesNothing) {
    Escreve("ruim.qtz", "{ isto não é uma cena");
    Botao("Button3");
    const TEstadoCena antes = Estado();
    // Two ways to fail: a file that exists but holds no scene, and a file that does not exist.
    for (const QString& nome : {QStringLiteral("ruim.qtz"), QStringLiteral("inexistente.qtz")}) {
        SCOPED_TRACE(nome.toStdString());
        const std::vector<std::string> mensagens = Executa([&] { EXPECT_FALSE(Form().AbreCena(Caminho(nome))); });
        // Must be an ASSERT, since the next line reads mensagens[0].
        ASSERT_EQ(mensagens.size(), 1u);
        EXPECT_NE(mensagens[0].find(nome.toStdString()), std::string::npos) << mensagens[0];
        EXPECT_EQ(Estado(), antes);
        // The one step is Button3's, so neither failed open added to the history or cleared it.
        EXPECT_EQ(Passos(), 1);
        EXPECT_EQ(Form().windowTitle(), Legenda);
    }
}

TEST_F(ArquivosMain, ASaveThatFailsLeavesTheSceneModified) {
    Botao("Button3");
    const std::vector<std::string> mensagens =
        Executa([&] { EXPECT_FALSE(Form().SalvaCena(Caminho("nao/existe/cena.qtz"))); });
    EXPECT_EQ(mensagens.size(), 1u);
    EXPECT_TRUE(Form().Modificada());
    // The path that could not be written is not adopted as the scene's file.
    EXPECT_EQ(Form().windowTitle(), Legenda);
}

TEST_F(ArquivosMain, ImportIsOneStepThatAddsTheModelsObjects) {
    // "p 1 2" makes one point object per vertex, and the -0 is there to check that the sign of
    // zero survives the import.
    Escreve("pontos.obj", "v 1 2 3\nv -0 5 6\np 1 2\n");
    Escreve("cubo.obj", "o cubo\nv 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nf 1 2 3 4\n");
    Form().DefineAjusteAoImportar(false);  // --sem-ajuste
    const TEstadoCena antes = Estado();
    ASSERT_TRUE(Form().ImportaObj(Caminho("pontos.obj")));
    ASSERT_EQ(Cena().NumObjetos(), 4);
    EXPECT_EQ(Passos(), 1);
    EXPECT_EQ(Acao("ActionDesfazer").text(), "&Desfazer Importar OBJ");
    // Objects count from 1. The two points follow the two objects already in the scene, so number
    // 4 is the second vertex, (-0, 5, 6).
    const auto& ponto = dynamic_cast<const TPonto&>(Cena().DisplayFile(4));
    // -0 == 0 is true, so only signbit can tell them apart.
    EXPECT_TRUE(std::signbit(ponto.X)) << "coordinates as in the file";
    EXPECT_EQ(ponto.Z, 6);
    EXPECT_EQ(LinhasDaLista().size(), 4);
    const TEstadoCena depois = Estado();
    Form().Desfaz();
    EXPECT_EQ(Estado(), antes);
    Form().Refaz();
    EXPECT_EQ(Estado(), depois);

    // In perspective, pushed back like everything else.
    EscolheProjecao(1);
    ASSERT_TRUE(Form().ImportaObj(Caminho("pontos.obj")));
    // The second import adds objects 5 and 6. The same vertex with Z 6 in the file now lands at 6
    // + 50 = 56.
    EXPECT_EQ(dynamic_cast<const TPonto&>(Cena().DisplayFile(6)).Z, 56);
    ASSERT_TRUE(Form().AbreArquivo(Caminho("cubo.obj"))) << "a model given to open is imported";
    EXPECT_EQ(LinhasDaLista().back(), "(cubo)");
}

TEST_F(ArquivosMain, AModelThatCannotBeReadAddsNothing) {
    // The first line is valid and the face names vertices that do not exist, so a reader that
    // added objects as it went could leave something behind.
    Escreve("ruim.obj", "v 1 2 3\nf 1 2 9\n");
    const TEstadoCena antes = Estado();
    const std::vector<std::string> mensagens = Executa([&] { EXPECT_FALSE(Form().ImportaObj(Caminho("ruim.obj"))); });
    EXPECT_EQ(mensagens.size(), 1u);
    EXPECT_EQ(Estado(), antes);
    EXPECT_EQ(Passos(), 0);
}

TEST_F(ArquivosMain, ExportsWriteWhatTheWindowShowsAndChangeNothing) {
    Inclui(Inclusao("TabSheetSuperficie"));
    Botao("ButtonZoomIn");
    const TEstadoCena antes = Estado();
    ASSERT_TRUE(Form().ExportaImagem(Caminho("figura.png")));
    // QImage equality also compares the pixel format, so the PNG is converted before the
    // comparison.
    EXPECT_EQ(QImage(Caminho("figura.png")).convertToFormat(QImage::Format_RGB32), Viewport().Imagem());
    ASSERT_TRUE(Form().ExportaImagem(Caminho("figura.svg")));
    EXPECT_TRUE(Conteudo("figura.svg").contains("<svg"));
    ASSERT_TRUE(Form().ExportaObj(Caminho("modelo.obj")));
    EXPECT_TRUE(Conteudo("modelo.obj").contains("o Eixo X"));
    EXPECT_EQ(Estado(), antes);
    EXPECT_TRUE(Form().Modificada()) << "an export is no save";

    // The first name fails for its format, the second for its missing folder. Each must give
    // exactly one message.
    for (const QString& nome : {QStringLiteral("figura.bmp"), QStringLiteral("nao/existe/figura.png")}) {
        const std::vector<std::string> mensagens = Executa([&] { EXPECT_FALSE(Form().ExportaImagem(Caminho(nome))); });
        EXPECT_EQ(mensagens.size(), 1u) << nome.toStdString();
    }
    EXPECT_EQ(Executa([&] { EXPECT_FALSE(Form().ExportaObj(Caminho("nao/existe/m.obj"))); }).size(), 1u);
}

// The question about unsaved changes, before closing, New and Open, with each of its
// answers, with and without a file already named.
enum class TAcao { Fechar, Novo, Abrir };

struct TCasoPergunta {
    TAcao acao;
    QMessageBox::StandardButton resposta;
    bool comArquivo;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TCasoPergunta. The names in acoes are indexed by the enum's value and must keep the order of
// TAcao.
void PrintTo(const TCasoPergunta& caso, std::ostream* saida) {
    const char* acoes[] = {"close", "New", "Open"};
    *saida << acoes[int(caso.acao)] << ", "
           << (caso.resposta == QMessageBox::Save      ? "Salvar"
               : caso.resposta == QMessageBox::Discard ? "Descartar"
                                                       : "Cancelar")
           << (caso.comArquivo ? ", with a file" : ", no file yet");
}

class PerguntaAntesDeDescartar : public ArquivosMainTeste, public ::testing::WithParamInterface<TCasoPergunta> {
protected:
    // Order matters: outra.qtz is saved before New, so New has nothing to ask about. With
    // comArquivo, cena.qtz then holds the fresh scene, and the two edits that follow are the
    // unsaved changes, two steps in the history.
    void SetUp() override {
        inicial_ = Estado();
        Botao("ButtonZoomOut");
        outra_ = Estado();
        ASSERT_TRUE(Form().SalvaCena(Caminho("outra.qtz")));
        Acao("ActionNovo").trigger();  // nothing unsaved: no question
        if (GetParam().comArquivo) {
            ASSERT_TRUE(Form().SalvaCena(Caminho("cena.qtz")));
        }
        gravado_ = Conteudo("cena.qtz");
        Botao("Button3");
        Inclui(Inclusao("TabSheetBezier"));
        modificada_ = Estado();
    }

    // Whether the file holds the modified scene's objects, every coordinate's bits.
    bool GuardaAModificada(const QString& nome) {
        std::ostringstream objetos;
        for (const auto& objeto : LeCena(Caminho(nome)).Objetos) RetratoCena::Objeto(objetos, *objeto);
        return modificada_.Cena.ends_with(objetos.str());
    }

    // What each outcome is compared with: inicial_ after New, outra_ after Open, modificada_ after
    // Cancel. gravado_ holds the bytes of cena.qtz before the question.
    TEstadoCena inicial_, outra_, modificada_;
    QByteArray gravado_;
};

TEST_P(PerguntaAntesDeDescartar, DoesWhatTheAnswerSays) {
    const auto [acao, resposta, comArquivo] = GetParam();
    // Answers are listed in the order the dialogs appear. Open with Save and no file needs three:
    // the question, the name to save under, then the file to open. Cancel needs only the first.
    std::vector<TesteUi::TResposta> respostas{Responde(resposta)};
    if (resposta == QMessageBox::Save && !comArquivo) respostas.push_back(EscolheArquivo("nova"));  // takes .qtz
    if (acao == TAcao::Abrir && resposta != QMessageBox::Cancel) respostas.push_back(EscolheArquivo("outra.qtz"));
    Executa(
        [&, acao = acao] {
            if (acao == TAcao::Fechar) Form().close();
            if (acao == TAcao::Novo) Acao("ActionNovo").trigger();
            if (acao == TAcao::Abrir) Acao("ActionAbrir").trigger();
        },
        respostas);

    const QString salva = comArquivo ? QStringLiteral("cena.qtz") : QStringLiteral("nova.qtz");
    if (resposta == QMessageBox::Cancel) {
        EXPECT_EQ(Estado(), modificada_);
        EXPECT_TRUE(Form().Modificada());
        EXPECT_EQ(Passos(), 2);
        EXPECT_TRUE(Form().isVisible());
    } else {
        switch (acao) {
            case TAcao::Fechar: EXPECT_FALSE(Form().isVisible()); break;
            case TAcao::Novo:
                EXPECT_EQ(Estado(), inicial_);
                EXPECT_EQ(Form().windowTitle(), Legenda);
                break;
            case TAcao::Abrir:
                EXPECT_EQ(Estado(), outra_);
                EXPECT_EQ(Form().windowFilePath(), Caminho("outra.qtz"));
                break;
        }
        // Closing without saving leaves the scene as it was, unsaved.
        EXPECT_EQ(Form().Modificada(), acao == TAcao::Fechar && resposta == QMessageBox::Discard);
        // Only New and Open start a new history.
        if (acao != TAcao::Fechar) {
            EXPECT_EQ(Passos(), 0);
        }
    }
    if (resposta == QMessageBox::Save) {
        ASSERT_TRUE(Existe(salva));
        EXPECT_TRUE(GuardaAModificada(salva));
    } else {
        // Without a Save nothing may be written: no new file appears, and cena.qtz keeps its
        // earlier content.
        EXPECT_FALSE(Existe("nova.qtz"));
        EXPECT_EQ(Conteudo("cena.qtz"), gravado_);
    }
}

// Gives 3 actions x 3 answers x 2 file states = 18 cases. comArquivo varies fastest, so case 0 is
// close, Save, no file, and case 1 is the same with a file.
std::vector<TCasoPergunta> Casos() {
    std::vector<TCasoPergunta> casos;
    for (TAcao acao : {TAcao::Fechar, TAcao::Novo, TAcao::Abrir})
        for (auto resposta : {QMessageBox::Save, QMessageBox::Discard, QMessageBox::Cancel})
            for (bool comArquivo : {false, true}) casos.push_back({acao, resposta, comArquivo});
    return casos;
}

INSTANTIATE_TEST_SUITE_P(Respostas, PerguntaAntesDeDescartar, ::testing::ValuesIn(Casos()));

TEST_F(ArquivosMain, NothingUnsavedAsksNothing) {
    const TesteUi::TModais vistos = TesteUi::ExecutaComModais([&] { Form().close(); });
    // A dialog appearing during the close would be counted here, so zero means the window closed
    // without asking.
    EXPECT_EQ(vistos.DialogosRecusados, 0);
    EXPECT_FALSE(Form().isVisible());
}

}  // namespace
