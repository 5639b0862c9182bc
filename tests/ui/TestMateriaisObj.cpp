// OBJ models with colours: materials written on export, read back on import.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <charconv>
#include <cmath>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/ui/uArquivosTeste.h"
#include "tests/ui/uCenasTeste.h"
#include "files/uArquivoObj.h"
#include "files/uMaterialObj.h"
#include "model/uObjeto3d.h"
#include "viewing/uClasse.h"

namespace {

using ArquivosTeste::Conteudo;
using ArquivosTeste::Erro;
using ArquivosTeste::Escreve;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using TCor = std::optional<std::uint32_t>;

// Each object's name, the segments it draws and its line colour.
struct TImportado {
    std::string Nome;
    // Stays 0 for whatever is not a wireframe, such as a point.
    int Arestas;
    TCor Traco;
    // ElementsAre compares whole objects with this, so name, count and colour must all match.
    bool operator==(const TImportado&) const = default;
};
// GoogleTest finds this by argument-dependent lookup and uses it in failure messages. The colour
// comes out in decimal: 0xFF0000 reads 16711680.
void PrintTo(const TImportado& i, std::ostream* saida) {
    *saida << i.Nome << " (" << i.Arestas << " arestas, " << (i.Traco ? std::to_string(*i.Traco) : "sem cor") << ")";
}

// Reduces the imported objects to comparable values, in the order the importer returned them.
std::vector<TImportado> Importados(const std::vector<std::unique_ptr<TObjeto>>& objetos) {
    std::vector<TImportado> importados;
    for (const auto& objeto : objetos) {
        int n = 0;
        // The class is checked first because the static_cast below does not verify the type.
        if (ClasseDe(*objeto) == TClasse::WireFrame) {
            const auto& wireframe = static_cast<const TObjeto3d&>(*objeto);
            // Vertices are numbered from 1. Adding up the links of every vertex gives the number
            // of edges, as each edge is counted at one end only: a lone triangle gives 3, not 6.
            for (int i = 1; i <= wireframe.QuantidadeVertices(); ++i) n += wireframe.ObterLigacoes(i).Colunas();
        }
        importados.push_back({objeto->Nome, n, objeto->Aparencia.Traco});
    }
    return importados;
}

// Splits at each line feed, so a text that ends in one yields a last, empty string; lists of whole
// files expect it.
std::vector<std::string> Linhas(const QString& caminho) {
    std::vector<std::string> linhas;
    for (const QByteArray& linha : Conteudo(caminho).split('\n')) linhas.push_back(linha.toStdString());
    return linhas;
}

// ---- Import ----

TEST(MateriaisObj, EachNameAndMaterialIsAGroupAndTheMaterialCarriesOverGroups) {
    // Also with megabytes of vertices between the statements, so that the groups
    // and materials carry over from one part of a large file to the next.
    std::string vertices;
    // About 2.5 MB of text. These vertices come after the first four, so indices 1 to 4 in the
    // statements below still mean the same points.
    for (int k = 0; k < 200000; ++k) vertices += "v " + std::to_string(k) + " 5 5\n";
    for (const std::string& entre : {std::string(), vertices}) {
        QTemporaryDir pasta;
        // The library has CRLF line ends, an indented Kd and a comment after the numbers, and all
        // of that has to be read.
        Escreve(pasta.filePath(QStringLiteral("casa.mtl")),
                "# two colours\r\nnewmtl Telha\r\nKa 0 0 0\r\nKd 0.8 0.2 0\r\nnewmtl Pedra\r\n  Kd 0.5 0.5 0.5 # cinza\r\n");
        const QString caminho = pasta.filePath(QStringLiteral("casa.obj"));
        // A group is a name together with a material, so returning to Casa with Telha adds to the
        // earlier group and does not open a new one.
        Escreve(caminho, QByteArray::fromStdString("mtllib casa.mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0\nv 1 1 0\n"
                                                   "l 1 4\n"  // before any material
                                                   "o Casa\nusemtl Telha\nf 1 2 3\n"
                                                   "o Muro\nl 1 2\n" + entre +  // still Telha
                                                   "o Casa\nusemtl Pedra\nl 2 4\n"
                                                   "usemtl Telha\n" + entre + "l 3 4\np 4\n"  // back in the first group
                                                   "o Casa\nusemtl Pedra\np 1\n"
                                                   "usemtl Vidro\nl 2 3\n"));  // a material the library does not have
        // Telha is 0.8 × 255 = 204 (CC), 0.2 × 255 = 51 (33) and 0; Pedra is 0.5 × 255 = 127.5,
        // rounded up to 128 (80). "Casa 1" has 4 segments, 3 from the triangle and 1 from "l 3 4",
        // and its "p 4" becomes a separate object with the same name and no segments.
        const TCor telha = 0xCC3300, pedra = 0x808080;
        // The groups of "Casa" are numbered together, so that no two objects share a name.
        EXPECT_THAT(Importados(LeObj(caminho)),
                    ElementsAre(TImportado{"casa", 1, {}}, TImportado{"Casa 1", 4, telha},
                                TImportado{"Casa 1", 0, telha}, TImportado{"Muro", 1, telha},
                                TImportado{"Casa 2", 1, pedra}, TImportado{"Casa 2", 0, pedra},
                                TImportado{"Casa 3", 1, {}}));
    }
}

TEST(MateriaisObj, TheMaterialInUseHoldsThroughALargeFile) {
    // Megabytes of faces: the material named at the top still holds at the end,
    // for groups that start far from it.
    QTemporaryDir pasta;
    Escreve(pasta.filePath(QStringLiteral("m.mtl")), "newmtl Vermelho\nKd 1 0 0\nnewmtl Azul\nKd 0 0 1\n");
    std::string texto = "mtllib m.mtl\nusemtl Vermelho\n";
    // Four points on a parabola, (0,0), (1,1), (2,4) and (3,9), so no two corners of the face
    // coincide.
    for (int k = 0; k < 4; ++k) texto += "v " + std::to_string(k) + " " + std::to_string(k * k) + " 0\n";
    for (const char* grupo : {"A", "B", "C"}) {
        texto += std::string("o ") + grupo + "\n";
        // About 3.4 MB for each group, all the same face. Its edges count once however often it is
        // repeated, hence 4 per object.
        for (int k = 0; k < 100000; ++k) texto += "f 1 2 3 4 # uma face entre muitas\n";
    }
    // The material changes before the name, so this A is a second group beside the red one and the
    // two become "A 1" and "A 2". B and C have one group each and keep their plain names.
    texto += "usemtl Azul\no A\nl 1 3\n";
    const QString caminho = pasta.filePath(QStringLiteral("m.obj"));
    Escreve(caminho, QByteArray::fromStdString(texto));
    EXPECT_THAT(Importados(LeObj(caminho)),
                ElementsAre(TImportado{"A 1", 4, 0xFF0000}, TImportado{"B", 4, 0xFF0000}, TImportado{"C", 4, 0xFF0000},
                            TImportado{"A 2", 1, 0x0000FF}));
}

// A model whose one triangle uses the material "Vermelho", beside the files of a case.
struct TCasoBiblioteca {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* Nome;
    QByteArray Mtllib;                                      // what follows "mtllib"
    std::vector<std::pair<QString, QByteArray>> Arquivos;  // beside the model, or in "fora" next to its folder
    // Empty when the triangle must come in without a colour.
    TCor Traco;
};
void PrintTo(const TCasoBiblioteca& caso, std::ostream* saida) { *saida << caso.Nome; }

// Has to stand before the table, which copies it: within one source file, globals are initialised
// in the order they are written.
const QByteArray Vermelho = "newmtl Vermelho\nKd 1 0 0\n";

// Channels are clamped to 0..1, multiplied by 255 and rounded: 0.25 gives 63.75, so 64 (40); 2, -1
// and 0.5 give FF, 00 and 80; 0.99 gives 252.45, so 252 (FC). Pure white counts as no colour,
// while a shade next to it is kept. Of several definitions of one material the first stands, but
// inside a definition the last Kd does.
const TCasoBiblioteca CasosBiblioteca[] = {
    {"Found", "m.mtl", {{"m.mtl", Vermelho}}, 0xFF0000},
    {"InASubfolder", "sub/m.mtl", {{"sub/m.mtl", Vermelho}}, 0xFF0000},
    {"NameWithSpaces", "minha cena.mtl", {{"minha cena.mtl", Vermelho}}, 0xFF0000},
    {"SeveralNames", "a.mtl b.mtl", {{"a.mtl", "newmtl Azul\nKd 0 0 1\n"}, {"b.mtl", Vermelho}}, 0xFF0000},
    {"FirstDefinitionStands", "a.mtl b.mtl",
     {{"a.mtl", Vermelho + "newmtl Vermelho\nKd 0 1 0\n"}, {"b.mtl", "newmtl Vermelho\nKd 0 0 1\n"}}, 0xFF0000},
    {"OneNumberIsAGrey", "m.mtl", {{"m.mtl", "newmtl Vermelho\nKd 0.25\n"}}, 0x404040},
    {"OutOfRangeIsClamped", "m.mtl", {{"m.mtl", "newmtl Vermelho\nKd 2 -1 +0.5e0\n"}}, 0xFF0080},
    {"WhiteIsNone", "m.mtl", {{"m.mtl", "newmtl Vermelho\nKd 1.000 1.000 1.000\n"}}, {}},
    {"AlmostWhiteIsKept", "m.mtl", {{"m.mtl", "newmtl Vermelho\nKd 1 1 0.99\n"}}, 0xFFFFFC},
    {"LaterKdOfTheSameDefinition", "m.mtl", {{"m.mtl", "newmtl Vermelho\nKd 0 0 0\nKd 1 0 0\n"}}, 0xFF0000},
    // Whatever is wrong with the library, the model loads, without that colour.
    {"Missing", "m.mtl", {}, {}},
    {"NoLibrary", "", {}, {}},
    {"UnknownMaterial", "m.mtl", {{"m.mtl", "newmtl Azul\nKd 0 0 1\n"}}, {}},
    {"NoKd", "m.mtl", {{"m.mtl", "newmtl Vermelho\nKs 1 1 1\n"}}, {}},
    {"KdNotANumber", "m.mtl", {{"m.mtl", "newmtl Vermelho\nKd 1 x 0\n"}}, {}},
    {"KdOfTwoNumbers", "m.mtl", {{"m.mtl", "newmtl Vermelho\nKd 1 0\n"}}, {}},
    {"KdOfFourNumbers", "m.mtl", {{"m.mtl", "newmtl Vermelho\nKd 1 0 0 0\n"}}, {}},
    {"KdNaN", "m.mtl", {{"m.mtl", "newmtl Vermelho\nKd nan 0 0\n"}}, {}},
    {"KdSpectral", "m.mtl", {{"m.mtl", "newmtl Vermelho\nKd spectral vermelho.rfl\n"}}, {}},
    {"KdEmpty", "m.mtl", {{"m.mtl", "newmtl Vermelho\nKd\n"}}, {}},
    {"NotText", "m.mtl", {{"m.mtl", QByteArray("\x89PNG\0\0\xff", 7)}}, {}},
    {"AFolder", "m.mtl", {{"m.mtl/x", Vermelho}}, {}},
    // A stranger's file may not lead the import out of its folder.
    {"ClimbsOut", "../fora/m.mtl", {{"../fora/m.mtl", Vermelho}}, {}},
    {"ClimbsOutFromASubfolder", "sub/../../fora/m.mtl", {{"../fora/m.mtl", Vermelho}}, {}},
};

class BibliotecaObj : public ::testing::TestWithParam<TCasoBiblioteca> {};

TEST_P(BibliotecaObj, GivesTheMaterialsColourOrNone) {
    QTemporaryDir raiz;
    // "sub" must exist in every case, or the path "sub/../../fora" could fail to open merely
    // because it is missing, and the case would prove nothing.
    QDir(raiz.path()).mkpath(QStringLiteral("modelo/sub"));
    QDir(raiz.path()).mkpath(QStringLiteral("fora"));
    const QDir pasta(raiz.filePath(QStringLiteral("modelo")));
    for (const auto& [nome, conteudo] : GetParam().Arquivos) {
        // Creates the parent folders first. In the case AFolder this turns "m.mtl" itself into a
        // folder, with a file x inside.
        QDir().mkpath(QFileInfo(pasta.filePath(nome)).absolutePath());
        Escreve(pasta.filePath(nome), conteudo);
    }
    const QString caminho = pasta.filePath(QStringLiteral("m.obj"));
    // An empty Mtllib leaves the statement with no name after it.
    Escreve(caminho, "mtllib " + GetParam().Mtllib + "\nv 0 0 0\nv 1 0 0\nv 0 1 0\nusemtl Vermelho\nf 1 2 3\n");
    // No "o" statement names the group, so the object takes the model file's base name, "m".
    EXPECT_THAT(Importados(LeObj(caminho)), ElementsAre(TImportado{"m", 3, GetParam().Traco}));
}

// The last argument names each instance after its case instead of giving it an index.
INSTANTIATE_TEST_SUITE_P(Casos, BibliotecaObj, ::testing::ValuesIn(CasosBiblioteca),
                         [](const auto& caso) { return std::string(caso.param.Nome); });

TEST(MateriaisObj, AnAbsoluteLibraryNameIsNotFollowed) {
    QTemporaryDir pasta, outra;
    const QString biblioteca = outra.filePath(QStringLiteral("m.mtl"));
    // The library exists and defines the material, so the missing colour can only come from
    // refusing the absolute name.
    Escreve(biblioteca, Vermelho);
    const QString caminho = pasta.filePath(QStringLiteral("m.obj"));
    Escreve(caminho, "mtllib " + biblioteca.toUtf8() + "\nv 0 0 0\nv 1 0 0\nusemtl Vermelho\nl 1 2\n");
    EXPECT_THAT(Importados(LeObj(caminho)), ElementsAre(TImportado{"m", 1, {}}));
}

TEST(MateriaisObj, ALibraryBeyondTheLimitIsNotRead) {
    QTemporaryDir pasta;
    QFile grande(pasta.filePath(QStringLiteral("grande.mtl")));
    ASSERT_TRUE(grande.open(QIODevice::WriteOnly));
    // A good definition sits at the very start, so even a partial reading of this file would show
    // up as a red line.
    grande.write(Vermelho);
    // One byte over MaiorBiblioteca is the smallest size that must be refused.
    ASSERT_TRUE(grande.resize(MaiorBiblioteca + 1));  // the rest a hole of zeros
    grande.close();
    Escreve(pasta.filePath(QStringLiteral("pequena.mtl")), "newmtl Azul\nKd 0 0 1\n");
    const QString caminho = pasta.filePath(QStringLiteral("m.obj"));
    // The refused library must not stop the next one on the same line: the point still gets Azul,
    // while the line, whose material was only in the large file, has no colour.
    Escreve(caminho, "mtllib grande.mtl pequena.mtl\nv 0 0 0\nv 1 0 0\nusemtl Vermelho\nl 1 2\nusemtl Azul\np 1\n");
    EXPECT_THAT(Importados(LeObj(caminho)), ElementsAre(TImportado{"m", 1, {}}, TImportado{"m", 0, 0x0000FF}));
}

// ---- Export ----

TEST(MateriaisObj, EveryChannelIsWrittenWithTheFewestPlacesThatGiveItBack) {
    // Covers all 256 values a channel can have, so the rule is checked exhaustively and not by
    // samples.
    for (std::uint32_t valor = 0; valor < 256; ++valor) {
        // The same value in the three channels gives three equal texts, so checking the first one
        // is enough.
        const std::string texto = ValoresKd(valor << 16 | valor << 8 | valor);
        const std::string canal = texto.substr(0, texto.find(' '));
        ASSERT_EQ(texto, canal + ' ' + canal + ' ' + canal);
        double lido = 0;
        std::from_chars(canal.data(), canal.data() + canal.size(), lido);
        // Less than half a step away, so that any rounding reader gets it back.
        EXPECT_LT(std::abs(lido * 255 - valor), 0.5) << canal;
        EXPECT_EQ(CanalDeKd(lido), valor) << canal;
        const std::size_t ponto = canal.find('.');
        const int casas = ponto == std::string::npos ? 0 : static_cast<int>(canal.size() - ponto - 1);
        // Three places always suffice: rounding is off by at most 0.0005, which is 0.13 of a step
        // of 1/255.
        EXPECT_LE(casas, 3) << canal;
        if (casas > 0) {
            // Rounds the value to one place fewer, which must miss by half a step or more. For 128
            // the text is 0.502; with two places it would be 0.50, and 0.50 × 255 = 127.5 is
            // exactly half a step away.
            const double menos = std::round(valor / 255.0 * std::pow(10, casas - 1)) / std::pow(10, casas - 1);
            EXPECT_GE(std::abs(menos * 255 - valor), 0.5) << canal << " has a place too many";
        }
    }
    EXPECT_EQ(ValoresKd(0xFF8000), "1 0.502 0");
    EXPECT_EQ(NomeDoMaterial(0x0A0BFF), "cor_0A0BFF");
}

class ExportaCores : public ::testing::Test {
protected:
    // Slots count from 1. B, S and Sup, in slots 4, 5 and 7, stay without a colour, so the export
    // also has to go back to having none.
    ExportaCores() {
        CenasTeste::AdicionaUmDeCada(cena_);
        Cor(1).Traco = 0xFF0000;                                     // P
        Cor(2).Traco = 0xFF0000;                                     // R, the same material
        Cor(3).Preenchimento = 0x00FF80;                             // Casa: its fill, with no line colour
        Cor(6) = TAparencia{0x123456, 0xABCDEF};                     // Cubo: its line colour
        caminho_ = pasta_.filePath(QStringLiteral("cena.obj"));
        biblioteca_ = pasta_.filePath(QStringLiteral("cena.mtl"));
    }
    // Returns a reference into the scene, so assigning to it recolours the object itself.
    TAparencia& Cor(int slot) { return cena_.DisplayFile(slot).Aparencia; }

    // The folder and what was written in it are deleted when the fixture is destroyed, so each
    // test starts with neither file.
    QTemporaryDir pasta_;
    TCena cena_{TWindow(-233, 233, -262, 262)};
    QString caminho_, biblioteca_;
};

TEST_F(ExportaCores, NamesAMaterialBeforeEachObjectWhoseColourIsNotTheOneInUse) {
    GravaObj(caminho_, cena_);
    std::vector<std::string> materiais;
    // Keeps the statements that show where a material takes effect. "p" also lets the "parm" lines
    // of curves and surfaces through, and of all the segments just the cube's "l 17 18" is kept.
    for (const std::string& linha : Linhas(caminho_))
        if (linha.starts_with("o ") || linha.starts_with("usemtl") || linha.starts_with("mtllib") ||
            linha.starts_with("f") || linha.starts_with("p") || linha.starts_with("l 17 18"))
            materiais.push_back(linha);
    // R follows P with the same colour, so no "usemtl" comes between them. B needs "sem_cor",
    // because otherwise the fill of Casa would still be in use; S then needs nothing.
    EXPECT_THAT(materiais, ElementsAre("mtllib cena.mtl", "o P", "usemtl cor_FF0000", "p 1", "o R",  //
                                       "o Casa", "usemtl cor_00FF80", "f 4 5 6 7",                   //
                                       "o B", "usemtl sem_cor", "parm u 0 1", "o S", "parm u 0 1 2 3 4 5 6 7 8",
                                       "o Cubo", "usemtl cor_123456", "l 17 18",                     //
                                       "o Sup", "usemtl sem_cor", "parm u 0 1 2 3 4 5 6 7", "parm v 0 1 2 3 4 5 6 7"));
    // Materials stand in order of first use, each once. "sem_cor" has no Kd, which is what makes
    // it read back as no colour. For 0x123456, 18/255 = 0.0706 is cut to 0.07, as 0.07 × 255 =
    // 17.85 still rounds to 18.
    EXPECT_THAT(Linhas(biblioteca_), ElementsAre("# QTZ8270", "newmtl cor_FF0000", "Kd 1 0 0",          //
                                                 "newmtl cor_00FF80", "Kd 0 1 0.502", "newmtl sem_cor",  //
                                                 "newmtl cor_123456", "Kd 0.07 0.204 0.337", ""));
}

TEST_F(ExportaCores, ImportedBackEachObjectHasItsColour) {
    GravaObj(caminho_, cena_);
    // Only four of the seven objects come back: B, S and Sup yield none. Casa returns with its
    // fill as line colour, since a material holds a single colour here.
    EXPECT_THAT(Importados(LeObj(caminho_)),
                ElementsAre(TImportado{"P", 0, 0xFF0000}, TImportado{"R", 1, 0xFF0000}, TImportado{"Casa", 4, 0x00FF80},
                            TImportado{"Cubo", 12, 0x123456}));
}

TEST_F(ExportaCores, AModelWithoutColoursWritesNoLibrary) {
    // An empty TAparencia clears the fill as well as the line; a fill left behind would still call
    // for a library.
    for (int slot = 1; slot <= cena_.NumObjetos(); ++slot) Cor(slot) = {};
    GravaObj(caminho_, cena_);
    EXPECT_FALSE(Conteudo(caminho_).contains("mtl"));
    EXPECT_FALSE(QFile::exists(biblioteca_));
}

TEST_F(ExportaCores, ALibraryThatCannotBeWrittenLeavesNoModel) {
    // A folder already holding the library's name makes that write fail.
    QDir(pasta_.path()).mkdir(QStringLiteral("cena.mtl"));
    EXPECT_EQ(Erro([&] { GravaObj(caminho_, cena_); }),
              "Não foi possível gravar o arquivo \"" + biblioteca_.toStdString() + "\": é uma pasta, não um arquivo.");
    // The model would name a library that does not exist, so it must not appear on its own.
    EXPECT_FALSE(QFile::exists(caminho_));
    // Nor is an earlier model replaced.
    Escreve(caminho_, "anterior");
    EXPECT_THAT(Erro([&] { GravaObj(caminho_, cena_); }), HasSubstr("cena.mtl"));
    EXPECT_EQ(Conteudo(caminho_), "anterior");
    // Folders are left out of this listing, so it shows that no temporary file stays beside the
    // model.
    EXPECT_THAT(QDir(pasta_.path()).entryList(QDir::Files), ElementsAre("cena.obj"));
}

// The mirror of the previous case: here the model fails, so the new library must not have replaced
// the old one by then.
TEST_F(ExportaCores, AModelThatCannotBeWrittenLeavesTheEarlierLibrary) {
    Escreve(biblioteca_, "anterior");
    QDir(pasta_.path()).mkdir(QStringLiteral("cena.obj"));
    EXPECT_THAT(Erro([&] { GravaObj(caminho_, cena_); }), HasSubstr("cena.obj\": é uma pasta"));
    EXPECT_EQ(Conteudo(biblioteca_), "anterior");
    EXPECT_THAT(QDir(pasta_.path()).entryList(QDir::Files), ElementsAre("cena.mtl"));  // no new library waits beside it
}

TEST(GravaObj, TheLibraryIsNamedAfterTheModel) {
    QTemporaryDir pasta;
    TCena cena(TWindow(-233, 233, -262, 262));
    cena.Adicionar(std::make_unique<TPonto>("P", 0, 0, 0));
    cena.DisplayFile(1).Aparencia.Traco = 0x00FF00;
    // Only the last suffix is replaced, so "v2" survives. A model that itself ends in ".mtl" gets
    // a second one, because otherwise the library would overwrite it.
    for (const auto& [modelo, biblioteca] : {std::pair{"minha cena.v2.obj", "minha cena.v2.mtl"},
                                             std::pair{"sem sufixo", "sem sufixo.mtl"},
                                             std::pair{"estranho.mtl", "estranho.mtl.mtl"}}) {
        const QString caminho = pasta.filePath(QString::fromUtf8(modelo));
        GravaObj(caminho, cena);
        // Index 1 is the second line; the library is named right after the first.
        EXPECT_EQ(Linhas(caminho)[1], std::string("mtllib ") + biblioteca);
        EXPECT_TRUE(QFile::exists(pasta.filePath(QString::fromUtf8(biblioteca)))) << biblioteca;
        // Reading back shows that the importer resolves each of these names, spaces included.
        EXPECT_THAT(Importados(LeObj(caminho)), ElementsAre(TImportado{"P", 0, 0x00FF00})) << modelo;
    }
}

}  // namespace
