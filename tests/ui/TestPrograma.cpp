#include <QProcess>
#include <QProcessEnvironment>
#include <QDir>
#include <unistd.h>

#include "model/uObjeto3d.h"
#include "tests/ui/uArquivosMainTeste.h"
#include "tests/ui/uCenaExata.h"
#include "ui/uInicio.h"

// The program itself, run as a user or a script runs it.
namespace {

struct TSaida {
    int Codigo = -1;
    QString Saida, Erro;
};

class Programa : public ArquivosMainTeste {
protected:
    // Without a display: no DISPLAY, no Wayland, no platform chosen; then the
    // variables given (NOME=valor).
    // Through the command invocador (a program and its arguments), when one is given.
    static void Inicia(QProcess& processo, const QStringList& argumentos, const QStringList& variaveis,
                       const QStringList& invocador = {}) {
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        for (const char* nome : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) ambiente.remove(nome);
        for (const QString& variavel : variaveis)
            ambiente.insert(variavel.section(QLatin1Char('='), 0, 0), variavel.section(QLatin1Char('='), 1));
        processo.setProcessEnvironment(ambiente);
        const QStringList comando = invocador + QStringList{QStringLiteral(QTZ8270_PROGRAMA)} + argumentos;
        processo.start(comando.front(), comando.mid(1));
    }
    static TSaida Roda(const QStringList& argumentos, const QStringList& variaveis = {},
                       const QStringList& invocador = {}) {
        QProcess processo;
        Inicia(processo, argumentos, variaveis, invocador);
        EXPECT_TRUE(processo.waitForFinished(30000)) << "the program did not end";
        return {processo.exitStatus() == QProcess::NormalExit ? processo.exitCode() : -1,
                QString::fromUtf8(processo.readAllStandardOutput()), QString::fromUtf8(processo.readAllStandardError())};
    }
};

TEST_F(Programa, ExportsTheViewPortsPixelsOfASceneWithNoDisplay) {
    Inclui(Inclusao("TabSheetSuperficie"));
    Inclui(Inclusao("TabSheetWireFrame"));
    EscolheProjecao(1);
    Botao("Button6");
    Botao("ButtonZoomIn");
    ASSERT_TRUE(Form().SalvaCena(Caminho("cena.qtz")));
    const TSaida saida = Roda({"--exportar-imagem", Caminho("figura.png"), Caminho("cena.qtz")});
    EXPECT_EQ(saida.Codigo, 0) << saida.Erro.toStdString();
    EXPECT_EQ(QImage(Caminho("figura.png")).convertToFormat(QImage::Format_RGB32), Viewport().Imagem());

    EXPECT_EQ(Roda({"--exportar-imagem=" + Caminho("figura.svg"), Caminho("cena.qtz")}).Codigo, 0);
    EXPECT_TRUE(Conteudo("figura.svg").contains("<svg"));

    EXPECT_EQ(Roda({"--exportar-imagem", Caminho("dobro.png"), "--escala", "2", Caminho("cena.qtz")}).Codigo, 0);
    EXPECT_EQ(QImage(Caminho("dobro.png")).size(), 2 * Viewport().Imagem().size());
}

TEST_F(Programa, ExportsAModelAsTheStartUpSceneWithItImported) {
    Escreve("cubo.obj", "o cubo\nv -50 -50 0\nv 50 -50 0\nv 50 50 0\nv -50 50 0\nf 1 2 3 4\n");
    const TSaida saida = Roda({"--exportar-imagem", Caminho("cubo.png"), Caminho("cubo.obj")});
    EXPECT_EQ(saida.Codigo, 0) << saida.Erro.toStdString();
    ASSERT_TRUE(Form().AbreArquivo(Caminho("cubo.obj")));
    EXPECT_EQ(QImage(Caminho("cubo.png")).convertToFormat(QImage::Format_RGB32), Viewport().Imagem());
}

// With --sem-ajuste the model keeps the file's coordinates, as the window would import it.
TEST_F(Programa, ExportsAModelUnfittedWhenAsked) {
    Escreve("cubo.obj", "o cubo\nv -50 -50 0\nv 50 -50 0\nv 50 50 0\nv -50 50 0\nf 1 2 3 4\n");
    const TSaida saida = Roda({"--exportar-imagem", Caminho("cubo.png"), "--sem-ajuste", Caminho("cubo.obj")});
    EXPECT_EQ(saida.Codigo, 0) << saida.Erro.toStdString();
    Form().DefineAjusteAoImportar(false);
    ASSERT_TRUE(Form().AbreArquivo(Caminho("cubo.obj")));
    EXPECT_EQ(dynamic_cast<const TObjeto3d&>(Cena().DisplayFile(3)).ObterVertice(1).X, -50);
    EXPECT_EQ(QImage(Caminho("cubo.png")).convertToFormat(QImage::Format_RGB32), Viewport().Imagem());
}

struct TCasoFalha {
    QStringList argumentos;  // %1 is replaced by the test's folder
    const char* mensagem;    // a part of what standard error says
};

QStringList NaPasta(const QStringList& argumentos, const QString& pasta) {
    QStringList naPasta;
    for (const QString& argumento : argumentos) naPasta << QString(argumento).replace("%1", pasta);
    return naPasta;
}

TEST_F(Programa, AFailureIsToldOnStandardErrorWithExitCode1) {
    Escreve("ruim.qtz", "{}");
    ASSERT_TRUE(Form().SalvaCena(Caminho("boa.qtz")));
    const TCasoFalha casos[] = {
        {{"--exportar-imagem", "%1/f.png", "%1/inexistente.qtz"}, "inexistente.qtz"},
        {{"--exportar-imagem", "%1/f.png", "%1/ruim.qtz"}, "ruim.qtz"},
        {{"--exportar-imagem", "%1/f.bmp", "%1/boa.qtz"}, "f.bmp"},
        {{"--exportar-imagem", "%1/f.png"}, "Falta o ARQUIVO"},
        {{"--exportar-imagem", "%1/f.png", "--escala", "16", "%1/boa.qtz"}, "escala"},
        {{"--exportar-imagem", "%1/f.png", "%1/a.qtz", "%1/b.qtz"}, "Argumentos demais"},
        {{"--desconhecida"}, "desconhecida"},
    };
    for (const TCasoFalha& caso : casos) {
        const QStringList argumentos = NaPasta(caso.argumentos, Caminho(""));
        SCOPED_TRACE(argumentos.join(' ').toStdString());
        const TSaida saida = Roda(argumentos);
        EXPECT_EQ(saida.Codigo, 1);
        EXPECT_FALSE(saida.Erro.trimmed().isEmpty());
        EXPECT_TRUE(saida.Erro.contains(QString::fromUtf8(caso.mensagem))) << saida.Erro.toStdString();
        EXPECT_FALSE(Existe("f.png") || Existe("f.bmp"));
    }
}

// A picture written over the scene it shows would lose the scene: an output that is
// the input under any name, or no name at all, is refused before anything is read.
TEST_F(Programa, AnOutputThatIsTheInputOrEmptyIsRefused) {
    ASSERT_TRUE(Form().SalvaCena(Caminho("cena.svg")));
    const QByteArray cena = Conteudo("cena.svg");
    ASSERT_TRUE(QFile::link(Caminho("cena.svg"), Caminho("atalho.png")));
    ASSERT_TRUE(QFile::link(QStringLiteral("cena.svg"), Caminho("relativo.svg")));
    ASSERT_EQ(::link(QFile::encodeName(Caminho("cena.svg")).constData(),
                     QFile::encodeName(Caminho("dura.png")).constData()),
              0);
    const TCasoFalha casos[] = {
        {{"--exportar-imagem", "%1/cena.svg", "%1/cena.svg"}, "cena.svg"},
        {{"--exportar-imagem", "%1/./cena.svg", "%1/../" + QDir(Caminho("")).dirName() + "/cena.svg"},
         "cena.svg"},
        {{"--exportar-imagem", "%1/atalho.png", "%1/cena.svg"}, "atalho.png"},
        {{"--exportar-imagem", "%1/cena.svg", "%1/relativo.svg"}, "cena.svg"},
        {{"--exportar-imagem", "%1/dura.png", "%1/cena.svg"}, "dura.png"},
        {{"--exportar-imagem", "", "%1/cena.svg"}, "SAIDA"},
        {{"--exportar-imagem=", "%1/cena.svg"}, "SAIDA"},
    };
    for (const TCasoFalha& caso : casos) {
        const QStringList argumentos = NaPasta(caso.argumentos, Caminho(""));
        SCOPED_TRACE(argumentos.join(' ').toStdString());
        const TSaida saida = Roda(argumentos);
        EXPECT_EQ(saida.Codigo, 1);
        EXPECT_TRUE(saida.Erro.contains(QString::fromUtf8(caso.mensagem))) << saida.Erro.toStdString();
        EXPECT_EQ(Conteudo("cena.svg"), cena);
    }
}

// Under an address-space limit, as on a machine without the memory: one message
// naming the file, and exit code 1. (The sanitizers need more address space than any
// such limit leaves.)
TEST_F(Programa, OutOfMemoryIsToldNamingTheFile) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves more than the limit";
#endif
    if (!QFile::exists(QStringLiteral("/usr/bin/prlimit"))) GTEST_SKIP() << "no prlimit";
    QByteArray modelo;
    for (int i = 0; i < 2000000; ++i) modelo += "v " + QByteArray::number(i) + " 1 0\n";
    Escreve("grande.obj", modelo);
    const TSaida saida = Roda({"--exportar-imagem", Caminho("grande.png"), Caminho("grande.obj")}, {},
                              {QStringLiteral("/usr/bin/prlimit"), QStringLiteral("--as=%1").arg(300 << 20)});
    EXPECT_EQ(saida.Codigo, 1);
    // Refused before it is read, or when memory ran out while reading it: either way
    // one line that names the file.
    EXPECT_TRUE(saida.Erro.contains(Caminho("grande.obj"))) << saida.Erro.toStdString();
    EXPECT_FALSE(saida.Erro.contains(QStringLiteral("bad_alloc"))) << saida.Erro.toStdString();
    EXPECT_FALSE(Existe("grande.png"));
}

// As the desktop opens a file, with no terminal to read standard error: the window
// shows with the start-up scene and the file's message in a box over it.
TEST_F(Programa, AFileThatCannotBeReadAtStartUpIsToldOverTheStartUpWindow) {
    Escreve("ruim.qtz", "{}");
    Escreve("ruim.obj", "v 1 2 3\nf 1 2 9\n");
    for (const char* nome : {"inexistente.qtz", "ruim.qtz", "ruim.obj"}) {
        SCOPED_TRACE(nome);
        TFormMain janela;
        bool mostrada = false;
        const std::vector<std::string> mensagens = TesteUi::Mensagens([&] {
            MostraAoIniciar(janela, Caminho(nome));
            mostrada = janela.isVisible();
            QCoreApplication::processEvents();
        });
        EXPECT_TRUE(mostrada);
        ASSERT_EQ(mensagens.size(), 1u);
        EXPECT_TRUE(QString::fromStdString(mensagens.front()).contains(nome)) << mensagens.front();
        EXPECT_EQ(CenaExata::Cena(janela.Cena()), CenaExata::Cena(Cena()));  // the fixture's start-up scene
        EXPECT_FALSE(janela.Modificada());
    }
    // The program itself keeps its window, with the message, instead of ending.
    QProcess programa;
    Inicia(programa, {Caminho("inexistente.qtz")}, {"QT_QPA_PLATFORM=offscreen"});
    EXPECT_FALSE(programa.waitForFinished(2000)) << programa.readAllStandardError().toStdString();
    EXPECT_FALSE(programa.readAllStandardError().contains("inexistente.qtz"));
    programa.kill();
    programa.waitForFinished();
}

TEST_F(Programa, WithoutADisplayTheWindowSaysSoInOneLineAndExits1) {
    for (const QStringList& variaveis : {QStringList{}, QStringList{"DISPLAY=:7913"}}) {
        for (const QStringList& argumentos : {QStringList{}, QStringList{Caminho("cena.qtz")}}) {
            SCOPED_TRACE((variaveis + argumentos).join(' ').toStdString());
            const TSaida saida = Roda(argumentos, variaveis);
            EXPECT_EQ(saida.Codigo, 1);
            EXPECT_TRUE(saida.Erro.startsWith("qtz8270: a janela precisa de uma tela")) << saida.Erro.toStdString();
            EXPECT_EQ(saida.Erro.count('\n'), 1) << saida.Erro.toStdString();
        }
    }
}

TEST_F(Programa, HelpAndVersionNeedNoDisplay) {
    const TSaida ajuda = Roda({"--help"});
    EXPECT_EQ(ajuda.Codigo, 0);
    EXPECT_TRUE(ajuda.Saida.contains("--exportar-imagem")) << ajuda.Saida.toStdString();
    EXPECT_TRUE(ajuda.Saida.contains("ARQUIVO"));
    const TSaida versao = Roda({"--version"});
    EXPECT_EQ(versao.Codigo, 0);
    EXPECT_TRUE(versao.Saida.startsWith("QTZ8270 ")) << versao.Saida.toStdString();
}

}  // namespace
