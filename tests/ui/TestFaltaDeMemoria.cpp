// Every command when memory runs out, at each of its allocations in turn: one message,
// and the scene, the history, the files and what the window shows as they were.
#include <functional>
#include <string>

#include "document/uDocumento.h"
#include "history/uPassoNavegacao.h"
#include "model/UPonto.h"
#include "model/uReta.h"
#include "tests/apoio/uMensagensCapturadas.h"
#include "tests/ui/uArquivosMainTeste.h"
#include "tests/ui/uFalhaDeAlocacao.h"

namespace {

// What the history shows of itself.
struct THistoria {
    int Passos, Indice, Limpo;
    QString Desfazer, Refazer;
    bool operator==(const THistoria&) const = default;
};

void PrintTo(const THistoria& h, std::ostream* saida) {
    *saida << h.Passos << " steps, at " << h.Indice << ", clean at " << h.Limpo << ", undo '"
           << h.Desfazer.toStdString() << "', redo '" << h.Refazer.toStdString() << "'";
}

class FaltaDeMemoria : public ArquivosMainTeste {
protected:
    TDocumento& Documento() { return Form().Documento(); }
    THistoria Historia() {
        const QUndoStack& pilha = Form().Historico();
        return {pilha.count(), pilha.index(), pilha.cleanIndex(), pilha.undoText(), pilha.redoText()};
    }
    // A scene with one of each simple kind, saved, then moved.
    void MontaCena() {
        Documento().Adiciona(std::make_unique<TPonto>("p", 10, 20, 0));
        Documento().Adiciona(std::make_unique<TReta>("r", TPonto("", -5, 5, 0), TPonto("", 40, -30, 0)));
        ASSERT_TRUE(Form().SalvaCena(Caminho("cena.qtz")));
        Documento().Navega(TMovimento::Direita);
        Escreve("cubo.obj", "o cubo\nv -50 -50 0\nv 50 -50 0\nv 50 50 0\nv -50 50 0\nf 1 2 3 4\n");
    }
};

// The object a command puts in the scene, made before memory runs short: making it is
// the dialog's work, before the command.
using TObjetoPronto = std::unique_ptr<TObjeto>;

struct TCaso {
    const char* Nome;
    std::function<void(TFormMain&)> Prepara;  // on top of MontaCena
    std::function<void(TFormMain&, TObjetoPronto)> Comando;
    const char* Arquivo = nullptr;  // one the command writes, which a failure must leave as it was
};

std::vector<TCaso> Casos(const QString& pasta) {
    auto em = [pasta](const char* nome) { return pasta + QLatin1Char('/') + QString::fromLatin1(nome); };
    auto nada = [](TFormMain&) {};
    return {
        {"Adicionar", nada, [](TFormMain& f, TObjetoPronto o) { f.Documento().Adiciona(std::move(o)); }},
        {"Excluir", nada, [](TFormMain& f, TObjetoPronto) { f.Documento().Exclui(2); }},
        {"Editar", nada, [](TFormMain& f, TObjetoPronto o) { f.Documento().Substitui(3, std::move(o)); }},
        {"Transformar", nada,
         [](TFormMain& f, TObjetoPronto) { f.Documento().Transforma(4, "Escalonamento", [](TObjeto& o) { o.Escalonar(true, 2, 3, 1); }); }},
        {"Mover", nada, [](TFormMain& f, TObjetoPronto) { f.Documento().Navega(TMovimento::Cima); }},
        {"Girar", nada, [](TFormMain& f, TObjetoPronto) { f.Documento().RotacionaWindow(TEixo::Z, 30); }},
        {"Projecao", nada, [](TFormMain& f, TObjetoPronto) { f.Documento().DefineProjecao(true); }},
        {"Zoom", nada, [](TFormMain& f, TObjetoPronto) { f.Documento().AplicaZoom(TZoom::Mais); }},
        {"Arrastar", nada, [](TFormMain& f, TObjetoPronto) { f.Documento().Arrasta(7, -3); }},
        {"Importar", nada, [em](TFormMain& f, TObjetoPronto) { f.ImportaObj(em("cubo.obj")); }},
        {"Abrir", nada, [em](TFormMain& f, TObjetoPronto) { f.AbreCena(em("cena.qtz")); }},
        {"Novo", nada, [](TFormMain& f, TObjetoPronto) { f.Documento().Novo(); }},
        {"Salvar", nada, [em](TFormMain& f, TObjetoPronto) { f.SalvaCena(em("cena.qtz")); }, "cena.qtz"},
        {"ExportarObj", [em](TFormMain& f) { ASSERT_TRUE(f.ExportaObj(em("modelo.obj"))); },
         [em](TFormMain& f, TObjetoPronto) { f.ExportaObj(em("modelo.obj")); }, "modelo.obj"},
        {"Desfazer", nada, [](TFormMain& f, TObjetoPronto) { f.Desfaz(); }},
        {"Refazer", [](TFormMain& f) { f.Desfaz(); }, [](TFormMain& f, TObjetoPronto) { f.Refaz(); }},
    };
}

// An allocation refused where nothing depends on it (a title's marker) lets the
// command be done: then it is done whole, with no message.
TEST_F(FaltaDeMemoria, EachCommandAtEachAllocationIsDoneWholeOrChangesNothingAndSaysSo) {
    for (const TCaso& caso : Casos(Caminho(""))) {
        SCOPED_TRACE(caso.Nome);
        auto prepara = [&] {
            Documento().Novo();
            MontaCena();
            caso.Prepara(Form());
        };
        auto objeto = [] { return std::make_unique<TReta>("novo", TPonto("", 1, 2, 0), TPonto("", 9, 9, 0)); };
        auto arquivo = [&] { return caso.Arquivo ? Conteudo(caso.Arquivo) : QByteArray(); };
        prepara();
        const TEstadoCena antes = Estado();
        const THistoria historiaAntes = Historia();
        const QByteArray arquivoAntes = arquivo();
        caso.Comando(Form(), objeto());
        const TEstadoCena depois = Estado();
        const THistoria historiaDepois = Historia();
        const QByteArray arquivoDepois = arquivo();
        prepara();
        bool falhou = true;
        for (long n = 1; falhou; ++n) {
            SCOPED_TRACE(n);
            TMensagensCapturadas mensagens;
            auto pronto = objeto();
            {
                const auto falha = TFalhaDeAlocacao::NaAlocacao(n);
                try {
                    caso.Comando(Form(), std::move(pronto));
                } catch (const std::bad_alloc&) {
                    ADD_FAILURE() << "out of memory got out of the command";
                    return;
                }
                falhou = TFalhaDeAlocacao::Falhou();
            }
            if (mensagens.empty()) {
                ASSERT_EQ(Estado(), depois);
                ASSERT_EQ(Historia(), historiaDepois);
                ASSERT_EQ(arquivo(), arquivoDepois);
                prepara();
                continue;
            }
            ASSERT_TRUE(falhou);
            ASSERT_EQ(mensagens.size(), 1u);
            EXPECT_NE(mensagens.front().find("Memória insuficiente"), std::string::npos) << mensagens.front();
            ASSERT_EQ(Estado(), antes);
            ASSERT_EQ(Historia(), historiaAntes);
            ASSERT_EQ(arquivo(), arquivoAntes);
        }
    }
}

// A model or a scene larger than the memory left: the window says so once and goes on.
TEST_F(FaltaDeMemoria, AnImportAndAnOpenLargerThanWhatIsLeftChangeNothing) {
    QByteArray modelo;
    for (int i = 0; i < 20000; ++i) modelo += "v " + QByteArray::number(i) + " " + QByteArray::number(-i) + " 0\n";
    Escreve("grande.obj", modelo);
    ASSERT_TRUE(Form().ImportaObj(Caminho("grande.obj")));
    ASSERT_TRUE(Form().SalvaCena(Caminho("grande.qtz")));
    Documento().Novo();
    MontaCena();
    for (const char* arquivo : {"grande.obj", "grande.qtz"}) {
        SCOPED_TRACE(arquivo);
        const TEstadoCena antes = Estado();
        const THistoria historia = Historia();
        TMensagensCapturadas mensagens;
        {
            const auto falha = TFalhaDeAlocacao::AlemDe(1 << 20);
            EXPECT_FALSE(Form().AbreArquivo(Caminho(arquivo)));
        }
        ASSERT_EQ(mensagens.size(), 1u);
        EXPECT_EQ(mensagens.front(), QStringLiteral("Memória insuficiente para %1: nada foi alterado.")
                                         .arg(Caminho(arquivo))
                                         .toStdString());
        EXPECT_EQ(Estado(), antes);
        EXPECT_EQ(Historia(), historia);
    }
    // And with the memory back, the same file opens.
    EXPECT_TRUE(Form().AbreArquivo(Caminho("grande.qtz")));
    EXPECT_EQ(Cena().NumObjetos(), 20002);
}

// The history keeps about its budget of bytes: a step past it drops the oldest ones,
// and what is left undoes exactly, the saved state still known.
TEST_F(FaltaDeMemoria, TheHistoryDropsItsOldestStepsPastItsBudget) {
    for (int i = 0; i < 1000; ++i) Documento().Adiciona(std::make_unique<TPonto>("p", i, -i, 0));
    ASSERT_TRUE(Form().SalvaCena(Caminho("cena.qtz")));
    // A move of whole coordinates by 10 keeps the step alone: its inverse gives every bit back.
    const std::size_t porPasso = sizeof(TPassoNavegacao);
    Documento().DefineOrcamentoHistorico(3 * porPasso + porPasso / 2);
    std::vector<TEstadoCena> estados{Estado()};
    for (int i = 0; i < 6; ++i) {
        Documento().Navega(i % 2 ? TMovimento::Cima : TMovimento::Direita);
        estados.push_back(Estado());
    }
    EXPECT_EQ(Passos(), 3);
    EXPECT_EQ(Form().Historico().index(), 3);
    EXPECT_TRUE(Form().Modificada());
    for (int i = 0; i < 3; ++i) {
        Form().Desfaz();
        EXPECT_EQ(Estado(), estados[estados.size() - 2 - static_cast<std::size_t>(i)]);
    }
    EXPECT_FALSE(Form().Historico().canUndo());
    EXPECT_TRUE(Form().Modificada()) << "the saved state was among the dropped";

    // A step alone past the budget is still kept, alone.
    Documento().DefineOrcamentoHistorico(porPasso / 2);
    Documento().Navega(TMovimento::Baixo);
    EXPECT_EQ(Passos(), 1);
    Form().Desfaz();
    EXPECT_EQ(Estado(), estados[3]);

    // Saved within what is kept, the clean state moves with the steps.
    Documento().DefineOrcamentoHistorico(2 * porPasso + porPasso / 2);
    Documento().Navega(TMovimento::Esquerda);
    ASSERT_TRUE(Form().SalvaCena(Caminho("cena.qtz")));
    Documento().Navega(TMovimento::Direita);
    Documento().Navega(TMovimento::Cima);
    EXPECT_EQ(Passos(), 2);
    Form().Desfaz();
    Form().Desfaz();
    EXPECT_FALSE(Form().Modificada());
}

}  // namespace
