/*
 * Feeds tables of argument lists to TLinhaDeComando and compares what it reports with each row. Le
 * parses a whole list, program name first, and returns whether it was understood; the getters are
 * asked only after it, since they answer for that call, and a fresh object per list keeps one row
 * from affecting the next. The static SemJanela is tested apart: it takes the raw argument count
 * and array, so it needs neither an object nor a QApplication.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <vector>

#include "ui/uLinhaDeComando.h"

namespace {

struct TCasoLinha {
    QStringList argumentos;  // after the program's name
    bool entendida;
    // Left empty in the refused rows, where neither is compared.
    QString arquivo, saida;
    bool ajusta = true;
};

TEST(LinhaDeComando, ReadsTheFileAndThePictureToExport) {
    const TCasoLinha casos[] = {
        {{}, true, {}, {}},
        {{"cena.qtz"}, true, "cena.qtz", {}},
        {{"--exportar-imagem", "figura.png", "modelo.obj"}, true, "modelo.obj", "figura.png"},
        {{"modelo.obj", "--exportar-imagem=figura.svg"}, true, "modelo.obj", "figura.svg"},
        {{"--", "--exportar-imagem"}, true, "--exportar-imagem", {}},  // a file of that name
        {{"--sem-ajuste", "modelo.obj"}, true, "modelo.obj", {}, false},
        {{"--exportar-imagem", "f.png", "modelo.obj", "--sem-ajuste"}, true, "modelo.obj", "f.png", false},
        {{"um.qtz", "dois.qtz"}, false, {}, {}},
        {{"--exportar-imagem", "figura.png"}, false, {}, {}},
        {{"--exportar-imagem"}, false, {}, {}},
        {{"--desconhecida", "cena.qtz"}, false, {}, {}},
    };
    for (const TCasoLinha& caso : casos) {
        SCOPED_TRACE(caso.argumentos.join(' ').toStdString());
        TLinhaDeComando linha;
        // A mismatch ends the whole test here, because the getters below would be read after a
        // wrong answer.
        ASSERT_EQ(linha.Le(QStringList{"qtz8270"} + caso.argumentos), caso.entendida);
        // Le's result and Erro must agree: an accepted line leaves the error empty, a refused one
        // gives a reason.
        EXPECT_EQ(linha.Erro().isEmpty(), caso.entendida);
        if (!caso.entendida) continue;
        EXPECT_EQ(linha.Arquivo(), caso.arquivo);
        EXPECT_EQ(linha.Saida(), caso.saida);
        EXPECT_EQ(linha.Ajusta(), caso.ajusta);
        EXPECT_FALSE(linha.PedeAjuda());
        EXPECT_FALSE(linha.PedeVersao());
    }
}

TEST(LinhaDeComando, TellsWhatIsWrongInPortuguese) {
    TLinhaDeComando demais;
    // The first name counts as the file, so the message lists only the second and the third.
    demais.Le({"qtz8270", "um.qtz", "dois.qtz", "tres.obj"});
    EXPECT_EQ(demais.Erro(), "Argumentos demais: dois.qtz tres.obj.");
    TLinhaDeComando semArquivo;
    semArquivo.Le({"qtz8270", "--exportar-imagem", "figura.png"});
    EXPECT_EQ(semArquivo.Erro(), "Falta o ARQUIVO cuja imagem gravar em figura.png.");
}

struct TCasoEscala {
    QStringList argumentos;  // after the program's name
    int escala;              // 0: refused
};

TEST(LinhaDeComando, ReadsTheScaleOfThePictureOnlyWithItsExport) {
    // Without the option the scale is 1. 0, 9, 2.5 and an empty text are refused, and the last row
    // is refused although 2 is a good scale, because nothing is exported.
    const TCasoEscala casos[] = {
        {{"--exportar-imagem", "f.png", "c.qtz"}, 1},
        {{"--exportar-imagem", "f.png", "--escala", "4", "c.qtz"}, 4},
        {{"--escala=8", "--exportar-imagem", "f.png", "c.qtz"}, 8},
        {{"--exportar-imagem", "f.png", "--escala", "0", "c.qtz"}, 0},
        {{"--exportar-imagem", "f.png", "--escala", "9", "c.qtz"}, 0},
        {{"--exportar-imagem", "f.png", "--escala", "2.5", "c.qtz"}, 0},
        {{"--exportar-imagem", "f.png", "--escala", "", "c.qtz"}, 0},
        {{"--escala", "2", "c.qtz"}, 0},
    };
    for (const TCasoEscala& caso : casos) {
        SCOPED_TRACE(caso.argumentos.join(' ').toStdString());
        TLinhaDeComando linha;
        ASSERT_EQ(linha.Le(QStringList{"qtz8270"} + caso.argumentos), caso.escala != 0);
        // A refused row must also name the scale in its error, or it could pass by being refused
        // for another reason.
        if (caso.escala != 0)
            EXPECT_EQ(linha.Escala(), caso.escala);
        else
            EXPECT_TRUE(linha.Erro().contains("escala")) << linha.Erro().toStdString();
    }
}

TEST(LinhaDeComando, KnowsTheHelpAndTheVersionWhateverElseIsThere) {
    // Two file names are refused on an ordinary line; beside a help option Le still has to return
    // true.
    for (const char* opcao : {"--help", "-h", "--help-all"}) {
        TLinhaDeComando linha;
        EXPECT_TRUE(linha.Le({"qtz8270", opcao, "um", "dois"})) << opcao;
        EXPECT_TRUE(linha.PedeAjuda()) << opcao;
    }
    TLinhaDeComando versao;
    EXPECT_TRUE(versao.Le({"qtz8270", "--version"})) << versao.Erro().toStdString();
    EXPECT_TRUE(versao.PedeVersao());
}

struct TCasoSemJanela {
    // No null pointer follows the last argument, so SemJanela has to stop by the count it is
    // given.
    std::vector<const char*> argumentos;
    bool semJanela;
};

TEST(LinhaDeComando, TellsBeforeTheApplicationExistsWhetherAWindowIsWanted) {
    // After "--" the option's text is a file name, so a window is wanted. "-platform xcb" belongs
    // to Qt itself and must not be taken for an unknown option.
    const TCasoSemJanela casos[] = {
        {{"qtz8270"}, false},
        {{"qtz8270", "cena.qtz"}, false},
        {{"qtz8270", "--exportar-imagem", "a.png", "b.qtz"}, true},
        {{"qtz8270", "b.qtz", "--exportar-imagem=a.png"}, true},
        {{"qtz8270", "--help"}, true},
        {{"qtz8270", "-v"}, true},
        {{"qtz8270", "--", "--exportar-imagem"}, false},
        {{"qtz8270", "--desconhecida"}, true},  // refused, with no display needed
        {{"qtz8270", "-platform", "xcb", "cena.qtz"}, false},
    };
    for (const TCasoSemJanela& caso : casos)
        EXPECT_EQ(TLinhaDeComando::SemJanela(static_cast<int>(caso.argumentos.size()), caso.argumentos.data()),
                  caso.semJanela)
            << ::testing::PrintToString(std::vector<std::string>(caso.argumentos.begin(), caso.argumentos.end()));
}

}  // namespace
