#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "files/uArquivoCena.h"
#include "tests/ui/uArquivosTeste.h"
#include "tests/ui/uCenasTeste.h"
#include "tests/ui/uProgramaFilho.h"

// Memory that runs out inside the libraries too (Qt's strings and images, libpng, the
// SVG generator, the parsers), where no hook on operator new reaches: the program
// run under an address-space limit, from one that barely lets it start to one that
// lets every command through. At each, a command does its whole work, or says so in
// one line, exits 1 and leaves every file as it was.
namespace {

constexpr rlim_t MB = rlim_t(1) << 20;

struct TComando {
    const char* nome;
    QString saida;
    QStringList argumentos;  // after --exportar-imagem SAIDA
};

class ProgramaSemMemoria : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        pasta_ = new QTemporaryDir;
        GravaCena(Caminho("pequena.qtz"), TCena(TWindow(-233, 233, -262, 262)));
        TCena cena(TWindow(-233, 233, -262, 262));
        for (int i = 0; i < 200; ++i) CenasTeste::AdicionaUmDeCada(cena);
        GravaCena(Caminho("cena.qtz"), cena);
        ArquivosTeste::Escreve(Caminho("modelo.obj"), Malha(150));
    }
    static void TearDownTestSuite() { delete pasta_; }

    static QString Caminho(const QString& nome) { return pasta_->filePath(nome); }

    // A rippled sheet of lado × lado vertices, two triangles to each square.
    static QByteArray Malha(int lado) {
        QByteArray texto;
        for (int i = 0; i < lado; ++i)
            for (int j = 0; j < lado; ++j) texto += "v " + QByteArray::number(i) + ' ' + QByteArray::number(j) + ' ' +
                                                    QByteArray::number((i * j) % 7) + '\n';
        for (int i = 0; i + 1 < lado; ++i)
            for (int j = 0; j + 1 < lado; ++j) {
                const QByteArray a = QByteArray::number(i * lado + j + 1), b = QByteArray::number(i * lado + j + 2),
                                 c = QByteArray::number((i + 1) * lado + j + 1),
                                 d = QByteArray::number((i + 1) * lado + j + 2);
                texto += "f " + a + ' ' + b + ' ' + c + "\nf " + b + ' ' + d + ' ' + c + '\n';
            }
        return texto;
    }

    static ProgramaFilho::TFim Roda(const TComando& comando, rlim_t limite) {
        std::vector<QByteArray> argumentos{"--exportar-imagem", QFile::encodeName(Caminho(comando.saida))};
        for (const QString& argumento : comando.argumentos)
            argumentos.push_back(QFile::encodeName(argumento.endsWith(".qtz") || argumento.endsWith(".obj")
                                                       ? Caminho(argumento)
                                                       : argumento));
        return ProgramaFilho::Roda(argumentos, limite, 60);
    }

    // The least address space (to a megabyte) in which the program exports the
    // picture of an empty scene: what starting it takes on this machine.
    static rlim_t ParaIniciar() {
        const TComando vazia{"", QStringLiteral("vazia.svg"), {QStringLiteral("pequena.qtz")}};
        rlim_t falta = 16, basta = 4096;
        if (Roda(vazia, basta * MB).Codigo != 0) return 0;
        while (basta - falta > 1) {
            const rlim_t meio = (falta + basta) / 2;
            (Roda(vazia, meio * MB).Codigo == 0 ? basta : falta) = meio;
        }
        QFile::remove(Caminho("vazia.svg"));
        return basta * MB;
    }

    static QTemporaryDir* pasta_;
};

QTemporaryDir* ProgramaSemMemoria::pasta_ = nullptr;

TEST_F(ProgramaSemMemoria, EachCommandDoesAllOrSaysSoInOneLineAndChangesNoFile) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves far more address space than any of these limits";
#endif
    const TComando comandos[] = {
        {"OBJ import, PNG", QStringLiteral("m.png"), {QStringLiteral("modelo.obj")}},
        {"OBJ import, SVG", QStringLiteral("m.svg"), {QStringLiteral("modelo.obj")}},
        {"scene, SVG", QStringLiteral("c.svg"), {QStringLiteral("cena.qtz")}},
        {"scene, PNG at 8 pixels a pixel", QStringLiteral("c.png"), {QStringLiteral("--escala"), QStringLiteral("8"),
                                                                       QStringLiteral("cena.qtz")}},
    };
    const rlim_t inicio = ParaIniciar();
    ASSERT_GT(inicio, 0u) << "the program does not run even with 4 GB";
    const auto arquivos = [] { return QDir(pasta_->path()).entryList(QDir::Files | QDir::Hidden).join(' ').toStdString(); };
    const QByteArray anterior = "o que havia antes";
    for (const TComando& comando : comandos) {
        // What the command writes with all the memory it wants.
        const ProgramaFilho::TFim livre = Roda(comando, RLIM_INFINITY);
        ASSERT_EQ(livre.Codigo, 0) << comando.nome << ": " << livre.Erro;
        const QByteArray inteira = ArquivosTeste::Conteudo(Caminho(comando.saida));
        int feitos = 0, recusados = 0;
        for (const rlim_t acima : {0, 8, 32, 128, 512}) {
            SCOPED_TRACE(std::string(comando.nome) + ", " + std::to_string(inicio / MB + acima) + " MB");
            ArquivosTeste::Escreve(Caminho(comando.saida), anterior);
            const std::string antes = arquivos();
            const ProgramaFilho::TFim fim = Roda(comando, inicio + acima * MB);
            ASSERT_TRUE(fim.Terminou) << "it did not end";
            ASSERT_EQ(fim.Sinal, 0) << "ended by a signal; it said: " << fim.Erro;
            const QByteArray escrita = ArquivosTeste::Conteudo(Caminho(comando.saida));
            if (fim.Codigo == 0) {
                ++feitos;
                EXPECT_TRUE(escrita == inteira) << "a picture unlike the one written with all the memory";
                EXPECT_EQ(fim.Erro, "");
            } else {
                ++recusados;
                EXPECT_EQ(fim.Codigo, 1) << fim.Erro;
                EXPECT_EQ(std::count(fim.Erro.begin(), fim.Erro.end(), '\n'), 1) << fim.Erro;
                EXPECT_TRUE(fim.Erro.find(comando.saida.toStdString()) != std::string::npos ||
                            fim.Erro.find(comando.argumentos.back().toStdString()) != std::string::npos)
                    << "names no file: " << fim.Erro;
                EXPECT_EQ(fim.Erro.find("bad_alloc"), std::string::npos) << fim.Erro;
                EXPECT_EQ(escrita, anterior) << "the earlier picture was changed";
            }
            EXPECT_EQ(arquivos(), antes) << "a file was left behind";
        }
        // The limits span the command: the tightest stops it, the loosest lets it through.
        EXPECT_GT(recusados, 0) << comando.nome;
        EXPECT_GT(feitos, 0) << comando.nome;
        QFile::remove(Caminho(comando.saida));
    }
}

}  // namespace
