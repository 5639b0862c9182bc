#include <QImage>
#include <QSettings>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>

#include "files/uArquivoDisco.h"
#include "files/uNomeDoSistema.h"
#include "tests/ui/uArquivosMainTeste.h"
#include "tests/ui/uCenaExata.h"
#include "tests/ui/uProgramaFilho.h"
#include "ui/uInicio.h"
#include "ui/uLinhaDeComando.h"

// File names as Linux has them, bytes that need not be valid UTF-8: each reaches the
// disk as it came, and a message shows it readably.
namespace {

struct TCasoNome {
    QByteArray bytes;
    const char* legivel;  // UTF-8
};

const TCasoNome CasosNome[] = {
    {"cena.qtz", "cena.qtz"},
    {"a\xC3\xA7\xC3\xA3o.qtz", "ação.qtz"},
    {"\xF0\x9F\x98\x80.obj", "😀.obj"},
    {"m\xFF.qtz", "m\\xFF.qtz"},
    {"\xC3", "\\xC3"},                                // a sequence cut short at the end
    {"\xE2\x82x", "\\xE2\\x82x"},                     // and before another character
    {"\xC0\xAF", "\\xC0\\xAF"},                       // an overlong '/'
    {"\xED\xB2\x80", "\\xED\\xB2\\x80"},              // a surrogate written in UTF-8
    {"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},     // past U+10FFFF
    {"\xA9\xC3\xA9\xE9", "\\xA9é\\xE9"},              // Latin-1 beside UTF-8
};

TEST(NomeDoSistema, KeepsEveryByteAndShowsTheInvalidOnesEscaped) {
    for (const TCasoNome& caso : CasosNome) {
        SCOPED_TRACE(caso.legivel);
        const QString nome = NomeDosBytes(caso.bytes);
        EXPECT_EQ(BytesDoNome(nome), caso.bytes);
        EXPECT_EQ(NomeLegivel(nome), QString::fromUtf8(caso.legivel));
        const bool texto = QString::fromUtf8(caso.legivel) == QString::fromUtf8(caso.bytes);
        EXPECT_EQ(NomeDeTexto(nome), texto);
        if (texto) {
            EXPECT_EQ(nome, QString::fromUtf8(caso.bytes));
        }
    }
}

// What a name from a dialog or typed in holds, surrogate pairs too, goes to the
// system as Qt would send it.
TEST(NomeDoSistema, ANameOfValidTextGoesAsItsUtf8) {
    for (const QString& nome : {QStringLiteral("ação/😀.qtz"), QString(), QStringLiteral("a\\xFF")})
        EXPECT_EQ(BytesDoNome(nome), nome.toUtf8()) << nome.toStdString();
}

// A folder for files named by their bytes, seen as the system sees them.
class NomesDeBytes : public ArquivosMainTeste {
protected:
    // Qt's own removal of the folder cannot name these files.
    ~NomesDeBytes() override {
        for (const auto& entrada : std::filesystem::directory_iterator(Bytes("").toStdString()))
            std::filesystem::remove(entrada.path());
    }
    QByteArray Bytes(const QByteArray& nome) const { return BytesDoNome(Caminho(QString())) + '/' + nome; }
    QString Nome(const QByteArray& nome) const { return NomeDosBytes(Bytes(nome)); }
    void EscreveBytes(const QByteArray& nome, const QByteArray& conteudo) const {
        std::ofstream(Bytes(nome).toStdString(), std::ios::binary) << conteudo.toStdString();
    }
    QByteArray LeBytes(const QByteArray& nome) const {
        std::ifstream arquivo(Bytes(nome).toStdString(), std::ios::binary);
        return QByteArray::fromStdString(std::string(std::istreambuf_iterator<char>(arquivo), {}));
    }
    // The names in the folder, as the system has them.
    std::set<QByteArray> Nomes() const {
        std::set<QByteArray> nomes;
        for (const auto& entrada : std::filesystem::directory_iterator(Bytes("").toStdString()))
            nomes.insert(QByteArray::fromStdString(entrada.path().filename().native()));
        return nomes;
    }
};

TEST_F(NomesDeBytes, TheDiskLayerReadsWritesAndComparesTheFileOfThoseBytes) {
    EscreveBytes("m\xFF.obj", "v 1 2 3\n");
    EXPECT_EQ(LeArquivo(Nome("m\xFF.obj")), "v 1 2 3\n");
    GravaArquivo(Nome("n\xFE.txt"), "novo");
    GravaArquivo(Nome("m\xFF.obj"), "trocado");
    EXPECT_EQ(LeBytes("n\xFE.txt"), "novo");
    EXPECT_EQ(LeBytes("m\xFF.obj"), "trocado");
    EXPECT_EQ(Nomes(), (std::set<QByteArray>{"m\xFF.obj", "n\xFE.txt"}));  // nothing under another name
    EXPECT_TRUE(MesmoArquivo(Nome("m\xFF.obj"), Nome("m\xFF.obj")));
    EXPECT_FALSE(MesmoArquivo(Nome("m\xFF.obj"), Nome("n\xFE.txt")));
    // The name Qt would make of it is another one, which does not exist.
    EXPECT_FALSE(MesmoArquivo(Nome("m\xFF.obj"), Caminho(QString::fromUtf8("m\xFF.obj"))));
    EXPECT_EQ(ArquivosTeste::Erro([&] { LeArquivo(Nome("falta\xFF.qtz")); }),
              "Não foi possível ler o arquivo \"" + Caminho("falta\\xFF.qtz").toStdString() + "\": o arquivo não existe.");
}

// Opened from the command line, saved again and shown in the title: the same file.
TEST_F(NomesDeBytes, AFileGivenOnTheCommandLineIsOpenedSavedAndTitledByItsBytes) {
    ASSERT_TRUE(Form().SalvaCena(Caminho("base.qtz")));
    EscreveBytes("c\xE9na.qtz", Conteudo("base.qtz"));
    const std::string argumento = Bytes("c\xE9na.qtz").toStdString();
    const char* const argv[] = {"qtz8270", argumento.c_str()};
    TLinhaDeComando linha;
    ASSERT_TRUE(linha.Le(TLinhaDeComando::Argumentos(2, argv))) << linha.Erro().toStdString();
    EXPECT_EQ(BytesDoNome(linha.Arquivo()), Bytes("c\xE9na.qtz"));

    TFormMain janela;
    const std::vector<std::string> mensagens = TesteUi::Mensagens([&] {
        MostraAoIniciar(janela, linha.Arquivo());
        QCoreApplication::processEvents();
    });
    EXPECT_TRUE(mensagens.empty()) << mensagens.front();
    EXPECT_EQ(CenaExata::Cena(janela.Cena()), CenaExata::Cena(Cena()));
    EXPECT_EQ(janela.windowFilePath(), Caminho("c\\xE9na.qtz"));
    ASSERT_TRUE(janela.SalvaCena(janela.Documento().Arquivo()));
    EXPECT_EQ(LeBytes("c\xE9na.qtz"), Conteudo("base.qtz"));
    EXPECT_EQ(Nomes(), (std::set<QByteArray>{"base.qtz", "c\xE9na.qtz"}));
    // The recent files, which the settings would keep under another name, leave it out.
    for (const QString& recente : QSettings(QStringLiteral("QTZ8270"), QStringLiteral("qtz8270")).value("arquivosRecentes").toStringList())
        EXPECT_FALSE(recente.startsWith(Caminho("c"))) << recente.toStdString();
}

TEST_F(NomesDeBytes, ThePictureOfOneIsWrittenToAnotherAndNeverOverIt) {
    EscreveBytes("m\xFF.obj", "v -50 -50 0\nv 50 -50 0\nv 50 50 0\nf 1 2 3\n");
    ASSERT_EQ(::symlink(Bytes("m\xFF.obj").constData(), Bytes("l\xFD.png").constData()), 0);
    const ProgramaFilho::TFim exportada = ProgramaFilho::Roda({"--exportar-imagem", Bytes("o\xFE.png"), Bytes("m\xFF.obj")});
    EXPECT_EQ(exportada.Codigo, 0) << exportada.Erro;
    EXPECT_FALSE(QImage::fromData(LeBytes("o\xFE.png"), "PNG").isNull());

    struct TRecusa {
        QByteArray saida;
        std::vector<QByteArray> arquivos;
        const char* mensagem;  // %1 is the folder
    };
    const TRecusa recusas[] = {
        {"m\xFF.obj", {"m\xFF.obj"}, "sobre o arquivo que ela mostra: %1/m\\xFF.obj."},
        {"l\xFD.png", {"m\xFF.obj"}, "sobre o arquivo que ela mostra: %1/l\\xFD.png."},
        {"x.png", {"falta\xFF.qtz"}, "\"%1/falta\\xFF.qtz\": o arquivo não existe."},
        {"x.png", {"m\xFF.obj", "\xFE" "b"}, "Argumentos demais: %1/\\xFEb."},
    };
    for (const TRecusa& recusa : recusas) {
        const QString mensagem = QString::fromUtf8(recusa.mensagem).arg(Caminho(QString()));
        SCOPED_TRACE(mensagem.toStdString());
        std::vector<QByteArray> argumentos{"--exportar-imagem", Bytes(recusa.saida)};
        for (const QByteArray& arquivo : recusa.arquivos) argumentos.push_back(Bytes(arquivo));
        const ProgramaFilho::TFim fim = ProgramaFilho::Roda(argumentos);
        EXPECT_EQ(fim.Codigo, 1);
        EXPECT_TRUE(QString::fromStdString(fim.Erro).contains(mensagem)) << fim.Erro;
    }
    EXPECT_EQ(LeBytes("m\xFF.obj"), "v -50 -50 0\nv 50 -50 0\nv 50 50 0\nf 1 2 3\n");
    EXPECT_EQ(Nomes(), (std::set<QByteArray>{"m\xFF.obj", "l\xFD.png", "o\xFE.png"}));
}

}  // namespace
