/*
 * Checks that a scene saved by GravaCena comes back unchanged through LeCena and AplicaConteudo,
 * that a text which is no valid scene is refused with its fault and place, and that a failed save
 * leaves the earlier file alone. Reading has two steps: LeCena only returns a TConteudoCena, and
 * AplicaConteudo then moves it into a scene. Most cases are rows of tables: a row prepares a scene
 * or produces a text, and one parameterised test per fixture writes it to a temporary folder and
 * checks the outcome. The window's bounds are shared by every scene, so a snapshot must be taken
 * before another TWindow is built.
 */
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <bit>
#include <cmath>
#include <csignal>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <limits>
#include <sys/resource.h>
#include <unistd.h>

#include "tests/ui/uArquivosTeste.h"
#include "tests/ui/uCenaExata.h"
#include "tests/ui/uCenasTeste.h"
#include "tests/ui/uFormMainTeste.h"
#include "files/uArquivoCena.h"
#include "files/uCenaJson.h"
#include "files/uErroArquivo.h"
#include "raster/uRedesenho.h"
#include "viewing/uNavegacao.h"

namespace {

using ArquivosTeste::Conteudo;
using ArquivosTeste::Erro;
using ArquivosTeste::Escreve;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// JSON has no number for an infinity or a NaN, so these values take another path through the
// format, as texts such as "NaN".
constexpr double Infinito = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
// A margin of 10 pixels on each side. Both pictures of a round trip are drawn with this one
// viewport, so a difference between them comes from the scene.
const TViewport Viewport{10, ViewPort::Largura - 10, 10, ViewPort::Altura - 10};

// QImage leaves its pixels uninitialised, so two of these pictures can be compared with == only
// because Redesenha is expected to paint the whole image, margin included.
QImage Desenho(TCena& cena) {
    QImage imagem(ViewPort::Largura, ViewPort::Altura, QImage::Format_RGB32);
    Redesenha(cena, Viewport, imagem);
    return imagem;
}

// ---- Round trips ----

struct TCasoIda {
    const char* Nome;
    std::function<void(TCena&)> Prepara;  // on the start-up scene
};
// GoogleTest finds this by argument-dependent lookup when it prints a parameter. Without it a
// failure would show the raw bytes of the struct instead of the case's name.
void PrintTo(const TCasoIda& caso, std::ostream* saida) { *saida << caso.Nome; }

// Changes the object's own name and nothing else: the points added earlier keep the name they were
// given then, which is why the file has to be able to hold a name for a single point.
void Renomeia(TObjeto& objeto, const std::string& nome) { objeto.Nome = nome; }

// Each row edits the scene that the fixture provides, and IdaEVolta then saves and reopens it.
// Nome becomes part of the test's name, so it must be unique here and made of letters, digits or
// underscores.
const TCasoIda CasosIda[] = {
    {"StartUp", [](TCena&) {}},
    {"EveryKind", [](TCena& cena) { CenasTeste::AdicionaUmDeCada(cena); }},
    {"LongAndNonAsciiNames",
     [](TCena& cena) {
         using namespace CenasTeste;
         // Covers UTF-8 sequences of two, three and four bytes. The last character lies outside
         // the basic plane, so it is a surrogate pair in a QString and would show a conversion
         // that handles one unit at a time.
         cena.Adicionar(std::make_unique<TPonto>("Ação — çãõ ü 日本語 🙂", 1, 2, 3));
         // 5003 bytes; the different ending tells a name cut short from one that is whole.
         cena.Adicionar(std::make_unique<TPonto>(std::string(5000, 'x') + "fim", 4, 5, 6));
         // The quote, the backslash, the newline and the tab may not stand as they are in a JSON
         // text: each has to be escaped on writing and restored on reading.
         cena.Adicionar(std::make_unique<TPonto>("aspas \" barra \\ quebra\nde linha\ttab", 0, 0, 0));
         // The length is given because a C string would end at the zero byte: 4 characters, the
         // zero and 6 more make 11. Anything that passes the name on as a plain char pointer would
         // bring back only "nulo".
         cena.Adicionar(std::make_unique<TPonto>(std::string("nulo\0dentro", 11), 0, 0, 0));
         cena.Adicionar(std::make_unique<TPonto>("", 0, 0, 0));
         // Points whose names differ from their object's: ends of a line named
         // apart, and curves renamed after their points were added.
         cena.Adicionar(std::make_unique<TReta>("Reta", TPonto("início", 1, 1, 1), TPonto("", 2, 2, 2)));
         // The four points are added while the curve is still called "antigo", so after the
         // renaming they differ from it and the file must keep both names.
         auto curva = ComPontos<TBezier>("antigo", {{0, 0, 0}, {1, 1, 0}, {2, 1, 0}, {3, 0, 0}});
         Renomeia(*curva, "novo nome");
         cena.Adicionar(std::move(curva));
         auto poligono = ComPontos<TPoligono>("Ω", {{0, 0, 0}, {9, 0, 0}, {9, 9, 0}});
         Renomeia(*poligono, "Ψ");
         cena.Adicionar(std::move(poligono));
     }},
    {"UnusualCoordinates",
     [](TCena& cena) {
         using namespace CenasTeste;
         cena.Adicionar(std::make_unique<TPonto>("nao finitos", NaN, Infinito, -Infinito));
         // The edges of a double: minus zero, the least subnormal with either sign and the largest
         // finite value. 0.1 + 0.2 is 0.30000000000000004, which needs 17 significant digits to
         // come back with the same bits.
         cena.Adicionar(std::make_unique<TReta>("extremos", TPonto("extremos", -0.0, 5e-324, -5e-324),
                                                TPonto("extremos", 1.7976931348623157e308, 0.1 + 0.2, -1e-300)));
         // Whole values too large for exact integer handling: 9007199254740993 is 2^53 + 1 and is
         // already rounded to 9007199254740992 by the compiler, and the third value is -2^63. A
         // writer that goes through an integer type, or drops digits, changes them.
         cena.Adicionar(ComPontos<TSpline>("inteiros grandes", {{9007199254740993.0, 1e22, -9.2233720368547758e18},
                                                                {123456789012345678.0, 1e21, 4.35},
                                                                {-0.0, 0.0, -0.0},
                                                                {2.5e-5, 1.0 / 3, 2.0 / 3}}));
         // Links with a fraction, and entries after the first 0, which are kept
         // though never read.
         cena.Adicionar(WireFrame("ligacoes", {{NaN, 0, 0}, {1, -0.0, 0}, {1, 1, Infinito}},
                                  {{2.5, 3, 0, 7, -1, 1e300}, {3, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, -0.0}}));
         auto superficie = Superficie("escalada", 1, 2, 3);
         // Scaling by 1e300 twice: the coordinates grow past the largest double.
         superficie->Escalonar(true, 1e300, 1e300, 0);
         // After the factor 1e300 a second one gives 1e600, which overflows to an infinity. Z had
         // the factor 0 and now gets an infinity, and 0 times infinity is NaN, so values that no
         // one typed in are saved too.
         superficie->Escalonar(true, 1e300, -1e300, Infinito);
         cena.Adicionar(std::move(superficie));
     }},
    {"Perspective",
     [](TCena& cena) {
         CenasTeste::AdicionaUmDeCada(cena);
         // The projection is saved with the scene, as the fields "perspectiva" and "distancia",
         // and has to come back along with the objects.
         DefinirProjecao(cena, true);
     }},
    {"ZoomedAndMovedWindow",
     [](TCena& cena) {
         CenasTeste::AdicionaUmDeCada(cena);
         // Zooming, moving and turning change the window and not the objects, so this case fails
         // if the file keeps only the display file or only the initial bounds.
         for (int i = 0; i < 4; ++i) Zoom(cena, TZoom::Mais);
         Mover(cena, TMovimento::Direita);
         RotacionarWindow(cena, TEixo::Z, 30);
     }},
    {"EmptyDisplayFile", [](TCena& cena) { cena.Limpar(); }},
    {"ColoursFillsAndLiangBarsky",
     [](TCena& cena) {
         CenasTeste::AdicionaUmDeCada(cena);
         // Slots count from 1, so the last one is NumObjetos() itself. The product gives each slot
         // its own colour, 0x010203 for the first and 0x020406 for the second, so a colour given
         // to the wrong object is noticed.
         for (int slot = 1; slot <= cena.NumObjetos(); ++slot)
             cena.DisplayFile(slot).Aparencia.Traco = 0x010203u * static_cast<std::uint32_t>(slot);
         auto poligono = CenasTeste::ComPontos<TPoligono>("cheio", {{-300, -10, 0}, {100, -10, 0}, {100, 90, 0}});
         // The first member is the line colour and the second the fill. Here the line has none,
         // which must stay distinct from black, whose value is 0.
         poligono->Aparencia = {std::nullopt, 0xFF8000};
         cena.Adicionar(std::move(poligono));
         cena.AlgoritmoRecorte = TAlgoritmoRecorte::LiangBarsky;
     }},
};

// Joins the form's scene, reached through Cena(), with one row of CasosIda. The folder belongs to
// a single test and is removed with everything in it when that test ends.
class IdaEVolta : public FormMainTeste, public ::testing::WithParamInterface<TCasoIda> {
protected:
    QTemporaryDir pasta_;
};

// Saves the prepared scene, reads it into a second one and compares both the exact contents and
// the picture. Contents are compared through the strings of CenaExata, since == on doubles takes
// -0.0 for 0.0 and finds a NaN different from itself.
TEST_P(IdaEVolta, ReopensTheSameSceneBitForBitWithTheSamePicture) {
    GetParam().Prepara(Cena());
    // The contents and the picture are taken before the second scene exists: building its TWindow
    // overwrites the shared bounds, and Cena() would then describe another window.
    const std::vector<std::string> salva = CenaExata::Cena(Cena());
    const QImage imagem = Desenho(Cena());
    const QString caminho = pasta_.filePath(QStringLiteral("cena.qtz"));
    GravaCena(caminho, Cena());

    TCena outra(TWindow(-1, 1, -1, 1));  // another window: the bounds are shared by every scene
    TConteudoCena conteudo = LeCena(caminho);
    // The bound must still be the -1 set two lines above. LeCena may report what the file says,
    // but only AplicaConteudo may put it in force; otherwise a file refused halfway would leave
    // the open scene with a changed window.
    EXPECT_EQ(outra.Window().GetXwMin(), -1) << "reading changed the window";
    AplicaConteudo(std::move(conteudo), outra);
    EXPECT_EQ(CenaExata::Cena(outra), salva);
    EXPECT_TRUE(Desenho(outra) == imagem);
}

// The last argument names each test after its row instead of its index, so a single case can be
// chosen by name with a filter.
INSTANTIATE_TEST_SUITE_P(Cenas, IdaEVolta, ::testing::ValuesIn(CasosIda),
                         [](const auto& caso) { return std::string(caso.param.Nome); });

// Looks at the raw bytes for the header and at the parsed JSON for the coordinates. Parsing alone
// could not show that the header comes first, since QJsonObject sorts its fields by name.
TEST(ArquivoCena, OpensWithTheFormatAndVersionAtItsTopAndKeepsTheSignOfZero) {
    TCena cena(TWindow(-233, 233, -262, 262));
    cena.Adicionar(std::make_unique<TPonto>("zero", -0.0, 0.0, 7));
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("cena.qtz"));
    GravaCena(caminho, cena);
    const QByteArray texto = Conteudo(caminho);
    EXPECT_THAT(texto.toStdString(), StartsWith(R"({"arquivo":{"formato":"QTZ8270-cena","versao":1},)"));
    // Minus zero is expected as the text "-0" while the plain zero and the 7 stay numbers: a JSON
    // reader that turns -0 into an integer would lose the sign.
    const QJsonArray ponto = QJsonDocument::fromJson(texto)["objetos"][0]["ponto"].toArray();
    EXPECT_EQ(ponto, (QJsonArray{QStringLiteral("-0"), 0, 7}));
}

// Colours and Liang–Barsky need version 2, which an older program refuses as newer;
// a scene without them stays version 1.
TEST(ArquivoCena, WritesVersion2OnlyForColoursOrLiangBarsky) {
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("cena.qtz"));
    // Saves a scene of one point after prepara has changed it, and returns the version found in
    // the file. Each call overwrites the same file, so the checks below can open what the latest
    // call wrote.
    auto versao = [&](const std::function<void(TCena&)>& prepara) {
        TCena cena(TWindow(-233, 233, -262, 262));
        cena.Adicionar(std::make_unique<TPonto>("p", 1, 2, 3));
        prepara(cena);
        GravaCena(caminho, cena);
        return QJsonDocument::fromJson(Conteudo(caminho))["arquivo"]["versao"].toInt();
    };
    EXPECT_EQ(versao([](TCena&) {}), 1);
    // Colour 0 is black and still a colour that was set: version 2 depends on whether the optional
    // holds a value, not on the value being other than zero.
    EXPECT_EQ(versao([](TCena& cena) { cena.DisplayFile(1).Aparencia.Traco = 0; }), 2);
    EXPECT_EQ(versao([](TCena& cena) { cena.DisplayFile(1).Aparencia.Preenchimento = 0xABCDEF; }), 2);
    EXPECT_EQ(versao([](TCena& cena) { cena.AlgoritmoRecorte = TAlgoritmoRecorte::LiangBarsky; }), 2);
    // Still the file of the Liang-Barsky call just above; another call to versao in between would
    // replace it.
    const QJsonDocument documento = QJsonDocument::fromJson(Conteudo(caminho));
    EXPECT_EQ(documento["recorte"].toString(), "Liang-Barsky");
    // Called for the file it writes, so the returned version is not used. The two colours show
    // that the digits are upper case and that leading zeros are kept, as in "#00FF80".
    versao([](TCena& cena) { cena.DisplayFile(1).Aparencia = {0x00FF80, 0xABCDEF}; });
    const QJsonValue ponto = QJsonDocument::fromJson(Conteudo(caminho))["objetos"][0];
    EXPECT_EQ(ponto["cor"].toString(), "#00FF80");
    EXPECT_EQ(ponto["preenchimento"].toString(), "#ABCDEF");
}

// Keeps the documentation true: the JSON block in the page must equal the example file byte for
// byte, and that file must open with the objects listed here, in this order.
TEST(ArquivoCena, TheUsersPageShowsItsExampleFileWhichOpens) {
    const QString pasta = QStringLiteral(QTZ8270_DOCS);
    const QByteArray exemplo = Conteudo(pasta + QStringLiteral("/exemplo.qtz"));
    const QByteArray pagina = Conteudo(pasta + QStringLiteral("/formato-qtz.md"));
    // The 8 is the length of the opening fence, three backquotes, "json" and the newline, so
    // inicio is the first byte of the example itself.
    const qsizetype inicio = pagina.indexOf("```json\n") + 8;
    EXPECT_EQ(pagina.mid(inicio, pagina.indexOf("```", inicio) - inicio), exemplo);
    const TConteudoCena conteudo = LeCena(pasta + QStringLiteral("/exemplo.qtz"));
    std::vector<std::string> nomes;
    for (const auto& objeto : conteudo.Objetos) nomes.push_back(objeto->Nome);
    EXPECT_THAT(nomes, ::testing::ElementsAre("Eixo X", "Eixo Y", "Marco", "Diagonal", "Casa", "Arco", "Onda",
                                              "Pirâmide", "Telhado"));
    // An ASSERT, because the next check indexes object 7 and would read past the end of a shorter
    // list.
    ASSERT_EQ(conteudo.Objetos.size(), 9u);
    // In the links, row n holds the vertices joined to vertex n, counted from 1, and 0 ends the
    // row. Each edge is listed once, from its lower vertex: 3 in the first row, 2 in the second
    // and 1 in the third make the 6 edges of a pyramid with 4 vertices.
    EXPECT_EQ(CenaExata::Objeto(*conteudo.Objetos[7]),
              CenaExata::Objeto(*CenasTeste::WireFrame(
                  "Pirâmide", {{150, 100, 0}, {210, 100, 0}, {180, 150, 0}, {180, 117, 60}},
                  {{2, 3, 4, 0, 0, 0}, {3, 4, 0, 0, 0, 0}, {4, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}})));
}

// ---- Files that cannot be opened ----

// A scene of every kind as its file has it; objetos[0] is the point, [1] the line,
// [5] the cube (8 vertices) and [6] the surface.
QJsonObject DocumentoBase() {
    // Goes through a real save, so the cases start from what the program itself writes. The
    // document is built anew on each call, and an edit made for one case cannot reach another.
    TCena cena(TWindow(-233, 233, -262, 262));
    CenasTeste::AdicionaUmDeCada(cena);
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("base.qtz"));
    GravaCena(caminho, cena);
    return QJsonDocument::fromJson(Conteudo(caminho)).object();
}

// The value with the one at caminho (field names and list indices from 0) replaced
// by novo, or removed when novo is undefined.
QJsonValue Troca(const QJsonValue& atual, QStringList caminho, const QJsonValue& novo) {
    // The end of the path: the value here gives way to novo. Each call above takes one step off
    // the path and puts the result back into its own copy, so the document passed in is not
    // changed.
    if (caminho.isEmpty()) return novo;
    const QString passo = caminho.takeFirst();
    // A removal has to be done one level up, by the list or object that holds the value, since an
    // item cannot take itself out. That is why it is recognised when the step just taken was the
    // last.
    const bool remove = caminho.isEmpty() && novo.isUndefined();
    if (atual.isArray()) {
        QJsonArray lista = atual.toArray();
        const int i = passo.toInt();
        // An index equal to the size appends. The path objetos, 1, pontos, 2 on a line, which has
        // points 0 and 1, gives it a third one, as LineWithThreeEnds needs.
        if (remove)
            lista.removeAt(i);
        else if (i == lista.size())
            lista.append(Troca(QJsonValue(), caminho, novo));
        else
            lista[i] = Troca(lista[i], caminho, novo);
        return lista;
    }
    // A name that is not in the object yet is added by the assignment below, which is how a path
    // ending in "extra" puts a new field into an object.
    QJsonObject objeto = atual.toObject();
    if (remove)
        objeto.remove(passo);
    else
        objeto[passo] = Troca(objeto[passo], caminho, novo);
    return objeto;
}

// The base scene with one single change, so that the message can only be about that change. The
// text comes out indented and with its fields sorted by name, unlike the program's own files.
QByteArray Alterado(const QStringList& caminho, const QJsonValue& novo) {
    return QJsonDocument(Troca(DocumentoBase(), caminho, novo).toObject()).toJson();
}

QJsonArray Repetido(const QJsonValue& valor, int vezes) {
    QJsonArray lista;
    for (int i = 0; i < vezes; ++i) lista.append(valor);
    return lista;
}

// Texto is a function so that the text is made when its test runs. A plain QByteArray would have
// scenes built and files saved while the tables are initialised, before main starts.
struct TCasoRuim {
    const char* Nome;
    std::function<QByteArray()> Texto;
    const char* Motivo;  // the part of the message after the file's name
};
void PrintTo(const TCasoRuim& caso, std::ostream* saida) { *saida << caso.Nome; }

// Undefined is the mark for a removal in Troca. Null would not do, since it is a value a file can
// hold, as in CoordinateNull.
const QJsonValue Remover(QJsonValue::Undefined);

// Paths count from 0 and messages from 1: the path objetos, 0, ponto, 1 is reported as
// objetos[1].ponto[2]. Widths follow from the base window of -233 to 233 by -262 to 262: with
// YwMin at 261 the height is 262 - 261 = 1 and the width stays 466. A row may give just part of
// the message.
const TCasoRuim CasosRuins[] = {
    {"Empty", [] { return QByteArray(" \n"); }, "o arquivo está vazio"},
    {"NotJson", [] { return QByteArray("isto não é JSON"); },
     "não é um documento JSON válido: há um valor inválido, na linha 1, coluna 1"},
    {"Binary", [] { return QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16); }, "não é um documento JSON válido"},
    {"SyntaxErrorOnLine3", [] { return QByteArray("{\n    \"a\": 1,\n    \"b\" 2\n}\n"); },
     "não é um documento JSON válido: falta \":\" depois do nome de um campo, na linha 3, coluna 9"},
    {"Truncated", [] { return QJsonDocument(DocumentoBase()).toJson().left(700); },
     "o arquivo termina antes do fim do documento (está incompleto?)"},
    {"AnotherDocument", [] { return QByteArray("[1, 2, 3]"); }, "não é uma cena do QTZ8270 (falta o cabeçalho"},
    {"NoHeader", [] { return Alterado({"arquivo"}, Remover); }, "não é uma cena do QTZ8270 (falta o cabeçalho"},
    {"AnotherFormat", [] { return Alterado({"arquivo", "formato"}, "QTZ8270-modelo"); },
     "não é uma cena do QTZ8270 (o formato é \"QTZ8270-modelo\", não \"QTZ8270-cena\")"},
    {"NewerVersion", [] { return Alterado({"arquivo", "versao"}, 3); },
     "a cena foi gravada numa versão mais nova do formato (versão 3); este programa lê até a versão 2"},
    {"ColourNotHex", [] { return Alterado({"objetos", "0", "cor"}, "vermelho"); },
     "em objetos[1].cor, a cor deveria ser \"#RRGGBB\", em hexadecimal"},
    {"ColourNotAText", [] { return Alterado({"objetos", "1", "preenchimento"}, 255); },
     "em objetos[2].preenchimento, deveria haver um texto, mas há um número"},
    {"UnknownClipping", [] { return Alterado({"recorte"}, "Sutherland"); },
     "em recorte, o recorte deveria ser \"Cohen-Sutherland\" ou \"Liang-Barsky\""},
    {"VersionNotWhole", [] { return Alterado({"arquivo", "versao"}, 1.5); },
     "em arquivo.versao, a versão deveria ser um número inteiro a partir de 1"},
    {"VersionNotANumber", [] { return Alterado({"arquivo", "versao"}, "1"); },
     "em arquivo.versao, deveria haver um número, mas há um texto"},
    {"FieldMissing", [] { return Alterado({"objetos", "1", "nome"}, Remover); },
     "em objetos[2], falta o campo \"nome\""},
    {"NameOfTheWrongType", [] { return Alterado({"objetos", "1", "nome"}, 5); },
     "em objetos[2].nome, deveria haver um texto, mas há um número"},
    {"CoordinateOfTheWrongType", [] { return Alterado({"objetos", "0", "ponto", "1"}, "dez"); },
     "em objetos[1].ponto[2], deveria haver um número, mas há um texto"},
    {"CoordinateNull", [] { return Alterado({"objetos", "2", "pontos", "3", "2"}, QJsonValue::Null); },
     "em objetos[3].pontos[4][3], deveria haver um número, mas há nulo (null)"},
    {"ObjectsNotAList", [] { return Alterado({"objetos"}, QJsonObject()); },
     "em objetos, deveria haver uma lista, mas há um objeto JSON"},
    {"UnknownClass", [] { return Alterado({"objetos", "0", "classe"}, "Circulo"); },
     "em objetos[1].classe, a classe \"Circulo\" não é nenhuma das conhecidas"},
    {"PointWithTwoCoordinates", [] { return Alterado({"objetos", "0", "ponto"}, QJsonArray{1, 2}); },
     "em objetos[1].ponto, deveria haver 3 números (X, Y, Z), mas há 2"},
    {"LineWithThreeEnds",
     [] { return Alterado({"objetos", "1", "pontos", "2"}, QJsonArray{1, 2, 3}); },
     "em objetos[2].pontos, deveria haver 2 pontos, mas há 3"},
    {"PointNameOfTheWrongType", [] { return Alterado({"objetos", "3", "pontos", "0", "3"}, 1); },
     "em objetos[4].pontos[1][4], deveria haver um texto, mas há um número"},
    {"SurfaceShortOfAPoint", [] { return Alterado({"objetos", "6", "pontos", "15"}, Remover); },
     "em objetos[7].pontos, deveria haver 16 pontos de controle, mas há 15"},
    {"LinksShortOfAVertex", [] { return Alterado({"objetos", "5", "ligacoes", "7"}, Remover); },
     "em objetos[6].ligacoes, deveria haver 8 listas de ligações, uma por vértice, mas há 7"},
    {"LinkRowShort", [] { return Alterado({"objetos", "5", "ligacoes", "0"}, QJsonArray{2, 3}); },
     "em objetos[6].ligacoes[1], deveria haver 6 ligações, mas há 2"},
    {"LinkToNoVertex", [] { return Alterado({"objetos", "5", "ligacoes", "1", "1"}, 9); },
     "em objetos[6].ligacoes[2][2], a ligação 9 não nomeia nenhum dos 8 vértices"},
    {"NegativeLink", [] { return Alterado({"objetos", "5", "ligacoes", "7", "0"}, -1); },
     "em objetos[6].ligacoes[8][1], a ligação -1 não nomeia nenhum dos 8 vértices"},
    {"MoreVerticesThanTheTableHolds",
     [] {
         // Two edits are needed. With 101 vertices alone the link rows would no longer match in
         // number, so they are made 101 as well and the size of the table is left as the one
         // fault.
         const QJsonValue cheio =
             Troca(DocumentoBase(), {"objetos", "5", "vertices"}, Repetido(QJsonArray{1, 2, 3}, 101));
         return QJsonDocument(Troca(cheio, {"objetos", "5", "ligacoes"}, Repetido(Repetido(0, 6), 101)).toObject())
             .toJson();
     },
     "em objetos[6].vertices, há 101 vértices, mais do que os 100 de uma tabela de vértices"},
    {"WindowInsideOut", [] { return Alterado({"window", "XwMin"}, 300); },
     "em window, os limites deveriam ser números finitos, com XwMin < XwMax e YwMin < YwMax"},
    {"WindowNotFinite", [] { return Alterado({"window", "YwMax"}, "Infinity"); },
     "em window, os limites deveriam ser números finitos"},
    {"WindowNarrowerThanTheZoomLimit", [] { return Alterado({"window", "XwMax"}, -233 + 49.9); },
     "em window, a largura e a altura deveriam ser finitas e de pelo menos 50 (o limite do zoom), mas a largura é "
     "49.900000000000006 e a altura 524"},
    {"WindowLowerThanTheZoomLimit", [] { return Alterado({"window", "YwMin"}, 261); },
     "mas a largura é 466 e a altura 1"},
    {"WindowWiderThanAnyNumber",
     [] {
         // Both bounds are finite, but 1e308 - (-1e308) is 2e308, past the largest double of about
         // 1.8e308. The width becomes an infinity, so checking the bounds one by one would not be
         // enough.
         const QJsonValue largo = Troca(DocumentoBase(), {"window", "XwMin"}, -1e308);
         return QJsonDocument(Troca(largo, {"window", "XwMax"}, 1e308).toObject()).toJson();
     },
     "em window, a largura e a altura deveriam ser finitas e de pelo menos 50 (o limite do zoom), mas a largura é "
     "inf e a altura 524"},
    {"ProjectionOutOfStep", [] { return Alterado({"perspectiva"}, true); },
     "em distancia, a distância de projeção deveria ser 50 na projeção perspectiva"},
    {"ProjectionNotABoolean", [] { return Alterado({"perspectiva"}, "sim"); },
     "em perspectiva, deveria haver um valor lógico (true ou false), mas há um texto"},
};

// One fixture for three tables: CasosRuins, CasosMaoFeita and CasosJsonInvalido are each
// instantiated on it under their own prefix and all run the same test.
class ArquivoRuim : public ::testing::TestWithParam<TCasoRuim> {};

// Texts that only a hand can write: the base scene with its first object's point
// (or name) given as that text.
QByteArray ComPonto(const QByteArray& ponto) {
    // The compact form has no spaces, so the exact markers searched for below can be found.
    QByteArray texto = QJsonDocument(DocumentoBase()).toJson(QJsonDocument::Compact);
    // The quote right after ponto keeps this from matching "pontos", the list that other classes
    // have.
    const QByteArray atual = "\"ponto\":[";
    const qsizetype inicio = texto.indexOf(atual) + atual.size();
    // Replaces everything up to the first closing bracket, which is the end of the point since its
    // three numbers hold no list. That bracket itself stays, so a replacement may close the list
    // early as long as it leaves another one open.
    return texto.replace(inicio, texto.indexOf(']', inicio) - inicio, ponto);
}
QByteArray ComNome(const QByteArray& nome) {
    QByteArray texto = QJsonDocument(DocumentoBase()).toJson(QJsonDocument::Compact);
    // The 8 is the length of the marker, so inicio is the first character of the name. The name
    // ends at the next quote, which holds because the name in the base has no escaped one.
    const qsizetype inicio = texto.indexOf("\"nome\":\"") + 8;
    return texto.replace(inicio, texto.indexOf('"', inicio) - inicio, nome);
}

// QJsonDocument writes only valid JSON, so these faults are spliced into the bytes. In the rows
// with "extra", the point is closed after 1,2,3 and a list named "ponto2" is opened at the end,
// for the bracket that ComPonto leaves in place to close; the fault in "extra" is then the only
// one.
const TCasoRuim CasosMaoFeita[] = {
    {"LoneSurrogateInAName", [] { return ComNome("antes\\ud800depois"); },
     "não é um documento JSON válido: há um texto com um caractere que não existe (um escape de \\uD800 a \\uDFFF fora "
     "de um par)"},
    {"NumberWithNoDigitAfterItsPoint", [] { return ComPonto("1.,2,3"); },
     "não é um documento JSON válido: há um número escrito fora da forma que o JSON pede"},
    {"NumberPastTheLargestDouble", [] { return ComPonto("1e309,2,3"); }, "não é um documento JSON válido: há um número inválido"},
    {"ACloseTooMany", [] { return QJsonDocument(DocumentoBase()).toJson(QJsonDocument::Compact) + "]"; },
     "não é um documento JSON válido: há texto depois do fim do documento"},
    {"AFieldTheSceneDoesNotUseThatIsNoJson",
     [] { return ComPonto("1,2,3],\"extra\":[1 2,\"ponto2\":[0"); },
     "não é um documento JSON válido: falta \",\" entre dois valores"},
    {"ALiteralThatIsNoJson", [] { return ComPonto("1,2,3],\"extra\":tru,\"ponto2\":[0"); },
     "não é um documento JSON válido: há um valor inválido"},
};

// This stands before the TEST_P it feeds, which GoogleTest allows: tests and their values are
// matched when the program starts, whatever their order in the source.
INSTANTIATE_TEST_SUITE_P(MaoFeita, ArquivoRuim, ::testing::ValuesIn(CasosMaoFeita),
                         [](const auto& caso) { return std::string(caso.param.Nome); });

// One object of each kind as the program writes it.
QByteArray TextoDeUmDeCada() {
    // Uses the text straight from TextoDaCena, without a file, so the fields keep the program's
    // own order. Qt would sort them, and the cases below depend on what comes before the added
    // field.
    TCena cena(TWindow(-233, 233, -262, 262));
    CenasTeste::AdicionaUmDeCada(cena);
    return QByteArray::fromStdString(TextoDaCena(cena));
}

// That text with one more field at the end of the JSON object that holds the first
// occurrence of marca (its names hold no brackets).
QByteArray ComCampoNoFimDe(const char* marca, const QByteArray& campo) {
    QByteArray texto = TextoDeUmDeCada();
    qsizetype i = texto.indexOf(marca);
    // Walks from the marker to the brace that closes the object around it. The condition is tested
    // before the character is counted: a list or object opened on the way raises the depth and its
    // end lowers it again, so only a closing brace met at depth 0 stops the loop. For a marker at
    // the top level, such as "perspectiva", that is the last brace of the document.
    for (int profundidade = 0; texto[i] != '}' || profundidade > 0; ++i) {
        if (texto[i] == '{' || texto[i] == '[') ++profundidade;
        if (texto[i] == '}' || texto[i] == ']') --profundidade;
    }
    return texto.insert(i, "," + campo);
}

// A field that the reader has read already, given again, or one that it does not
// use, holding a text that is no JSON: both are read only to be checked, and must
// be refused wherever they lie.
const TCasoRuim CasosJsonInvalido[] = {
    {"WindowWithABoundAgainAndAStrayColon", [] { return ComCampoNoFimDe("\"XwMin\"", R"("YwMin":"-62,Yw2Max":233)"); },
     "não é um documento JSON válido: um objeto não foi fechado com \"}\", na linha 1, coluna "},
    {"WindowWithAnUnfinishedLiteral", [] { return ComCampoNoFimDe("\"XwMin\"", R"("XwMin":tru)"); },
     "não é um documento JSON válido: há um valor inválido, na linha 1, coluna "},
    {"HeaderWithANumberWithALeadingZero", [] { return ComCampoNoFimDe("\"formato\"", R"("versao":01)"); },
     "não é um documento JSON válido: um objeto não foi fechado com \"}\", na linha 1, coluna "},
    {"ObjectWithItsClassAgainAsAnUnfinishedNull", [] { return ComCampoNoFimDe("\"classe\":\"Ponto\"", R"("classe":nul)"); },
     "não é um documento JSON válido: há um valor inválido, na linha 1, coluna "},
    {"PointWithNoCommas", [] { return ComCampoNoFimDe("\"classe\":\"Ponto\"", R"("ponto":[1 2 3])"); },
     "não é um documento JSON válido: falta \",\" entre dois valores, na linha 1, coluna "},
    {"LineEndsWithACommaAfterTheLast",
     [] { return ComCampoNoFimDe("\"classe\":\"Reta\"", R"("pontos":[[1,2,3],[4,5,6],])"); },
     "não é um documento JSON válido: falta o objeto do documento, na linha 1, coluna "},
    {"PolygonPointsJoinedByAColon",
     [] { return ComCampoNoFimDe("\"classe\":\"Poligono\"", R"("pontos":[[1,2,3]:[4,5,6]])"); },
     "não é um documento JSON válido: falta \",\" entre dois valores, na linha 1, coluna "},
    {"SurfacePointWithAnEmptyItem",
     [] { return ComCampoNoFimDe("\"classe\":\"Superficie\"", R"("pontos":[[1,,3]])"); },
     "não é um documento JSON válido: há um valor inválido, na linha 1, coluna "},
    {"WireFrameVertexAsAnObjectWithNoValue",
     [] { return ComCampoNoFimDe("\"classe\":\"WireFrame\"", R"("vertices":[{"x"}])"); },
     "não é um documento JSON válido: falta \":\" depois do nome de um campo, na linha 1, coluna "},
    {"WireFrameLinksWithAnUnfinishedFalse",
     [] { return ComCampoNoFimDe("\"classe\":\"WireFrame\"", R"("ligacoes":[[2,3,0,0,0,fals]])"); },
     "não é um documento JSON válido: há um valor inválido, na linha 1, coluna "},
    {"NameWithAnUnknownEscape", [] { return ComCampoNoFimDe("\"classe\":\"Bezier\"", R"("nome":"a\qb")"); },
     "não é um documento JSON válido: há um escape inválido num texto, na linha 1, coluna "},
    {"NameWithALoneSurrogate", [] { return ComCampoNoFimDe("\"classe\":\"Spline\"", R"("nome":"\udc00")"); },
     "não é um documento JSON válido: há um texto com um caractere que não existe"},
    {"KeyWithAnUnknownEscape", [] { return ComCampoNoFimDe("\"classe\":\"Spline\"", R"("\x":0)"); },
     "não é um documento JSON válido: há um escape inválido num texto, na linha 1, coluna "},
    {"NumberWithASignAlone", [] { return ComCampoNoFimDe("\"perspectiva\"", R"("distancia":-)"); },
     "não é um documento JSON válido: há um número inválido, na linha 1, coluna "},
    {"NumberWithAnEmptyExponent", [] { return ComCampoNoFimDe("\"perspectiva\"", R"("distancia":1e)"); },
     "não é um documento JSON válido: há um número inválido, na linha 1, coluna "},
    {"NumberWithAPlusSign", [] { return ComCampoNoFimDe("\"perspectiva\"", R"("outro":+1)"); },
     "não é um documento JSON válido: há um número inválido, na linha 1, coluna "},
    {"NumberWithNoDigitAfterItsPointUnused", [] { return ComCampoNoFimDe("\"perspectiva\"", R"("outro":[1.])"); },
     "não é um documento JSON válido: há um número escrito fora da forma que o JSON pede"},
    {"ProjectionAgainWithTwoValues", [] { return ComCampoNoFimDe("\"perspectiva\"", R"("perspectiva":true false)"); },
     "não é um documento JSON válido: um objeto não foi fechado com \"}\", na linha 1, coluna "},
    {"ObjectsEndWithACommaAfterTheLast",
     [] {
         // The field "fim" is there to be found: it marks the place where the list of objects
         // ends, so that the replacement below can put a comma after the last object and nowhere
         // else.
         QByteArray texto = ComCampoNoFimDe("\"perspectiva\"", R"("fim":0)");
         return texto.replace("]}],\"fim\"", "]},],\"fim\"");
     },
     "não é um documento JSON válido: falta o objeto do documento, na linha 1, coluna "},
    // The class and the name, read before the other fields, are stepped over when
    // those are: a stray colon after either is seen there too.
    {"NameFollowedByAColonAndABrace",
     [] { return TextoDeUmDeCada().replace(R"("nome":"Casa")", R"("nome":"Casa":})"); },
     "não é um documento JSON válido: um objeto não foi fechado com \"}\", na linha 1, coluna "},
    {"ClassFollowedByAColonAndABrace",
     [] { return TextoDeUmDeCada().replace(R"("classe":"Ponto")", R"("classe":"Ponto":})"); },
     "não é um documento JSON válido: um objeto não foi fechado com \"}\", na linha 1, coluna "},
    // Each level of a value read only to be checked is a call: deeper ones are refused.
    {"AFieldNestedDeeperThanAnyReaderGoes",
     [] { return ComCampoNoFimDe("\"perspectiva\"", "\"fundo\":" + QByteArray(200000, '[') + QByteArray(200000, ']')); },
     "não é um documento JSON válido: há listas ou objetos aninhados fundo demais"},
    {"AnObjectsFieldNestedDeeperThanAnyReaderGoes",
     [] { return ComCampoNoFimDe("\"classe\":\"Ponto\"", "\"fundo\":" + QByteArray(20000, '[') + QByteArray(20000, ']')); },
     "não é um documento JSON válido: há listas ou objetos aninhados fundo demais"},
    {"AWordAfterTheEnd", [] { return ComCampoNoFimDe("\"perspectiva\"", R"("fim":0)") + " x"; },
     "não é um documento JSON válido: há texto depois do fim do documento"},
    {"AnObjectAfterTheEnd", [] { return ComCampoNoFimDe("\"perspectiva\"", R"("fim":0)") + "{}"; },
     "não é um documento JSON válido: há texto depois do fim do documento"},
    {"ACommaAfterTheEnd", [] { return ComCampoNoFimDe("\"perspectiva\"", R"("fim":0)") + ",\n"; },
     "não é um documento JSON válido: há texto depois do fim do documento"},
};

// The prefix keeps these apart from the other tables that run on the same fixture.
INSTANTIATE_TEST_SUITE_P(JsonInvalido, ArquivoRuim, ::testing::ValuesIn(CasosJsonInvalido),
                         [](const auto& caso) { return std::string(caso.param.Nome); });

// Numbers as a hand may write them: each the double that the text rounds to, its
// sign kept, or (past the least subnormal) the zero of its sign.
TEST(ArquivoCena, ReadsEveryNumberAsTheDoubleItRoundsTo) {
    // Chosen at the limits of rounding: 2.4703282292062328e-324 lies just above half the least
    // subnormal and so rounds up to it, while 1e-400 falls to zero and keeps its sign.
    // 2.2250738585072011e-308 is just below the least normal double, and 18446744073709551616 is
    // 2^64, one more than an unsigned 64-bit integer holds.
    const struct {
        const char* Texto;
        double Valor;
    } casos[] = {{"-0.0", -0.0},   {"-0e0", -0.0},  {"0e-5", 0.0},        {"1e-400", 0.0},
                 {"-1e-400", -0.0}, {"5e-324", 5e-324}, {"2.4703282292062328e-324", 5e-324},
                 {"2.2250738585072011e-308", 2.2250738585072011e-308}, {"18446744073709551616", 18446744073709551616.0},
                 {"\"-NaN\"", -NaN}, {"\"NaN\"", NaN}};
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("mao.qtz"));
    for (const auto& caso : casos) {
        // The text takes the place of X, and two zeros complete the three numbers that a point
        // must have.
        Escreve(caminho, ComPonto(QByteArray(caso.Texto) + ",0,0"));
        const TConteudoCena conteudo = LeCena(caminho);
        const double x = static_cast<const TPonto&>(*conteudo.Objetos[0]).X;
        // Compared as bits: with == the wrong sign on a zero would pass and a NaN could never
        // match.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(x), std::bit_cast<std::uint64_t>(caso.Valor)) << caso.Texto;
    }
}

// Writes and reads the value, where the table above only reads it. Only the sign is compared,
// through signbit, because no comparison with a NaN is ever true.
TEST(ArquivoCena, KeepsTheSignOfANaN) {
    TCena cena(TWindow(-233, 233, -262, 262));
    cena.Adicionar(std::make_unique<TPonto>("nan", -NaN, NaN, 0));
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("nan.qtz"));
    GravaCena(caminho, cena);
    const TConteudoCena conteudo = LeCena(caminho);
    const auto& ponto = static_cast<const TPonto&>(*conteudo.Objetos[0]);
    EXPECT_TRUE(std::isnan(ponto.X) && std::signbit(ponto.X));
    EXPECT_TRUE(std::isnan(ponto.Y) && !std::signbit(ponto.Y));
}

TEST(ArquivoCena, TakesFieldsItDoesNotUseAndAnyOrder) {
    // The unknown value is an object that holds a list, so the reader has to step over a nested
    // value and not just a single token. A second unknown field goes at the top level below.
    QJsonObject documento = Troca(DocumentoBase(), {"objetos", "0", "extra"}, QJsonObject{{"a", QJsonArray{1, "b"}}})
                                .toObject();
    documento.insert(QStringLiteral("comentario"), QStringLiteral("feito à mão"));
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("mao.qtz"));
    // QJsonDocument writes the fields in the order of their names, not the program's.
    Escreve(caminho, QJsonDocument(documento).toJson());
    // The base has 7 objects, one of each kind; losing the one with the extra field would give 6.
    EXPECT_EQ(LeCena(caminho).Objetos.size(), 7u);
}

// A JSON text with the fields of every object in the reverse order of their names:
// the class and the name after what they give a meaning to, the links after the
// vertices (Qt writes them the other way round), the header last.
QByteArray AoContrario(const QJsonValue& valor) {
    // QJsonDocument takes only a list or an object at the top, so the scalar is wrapped in a list
    // and the two brackets are cut off again. This leaves the quoting and escaping of texts to Qt.
    const auto emTexto = [](const QJsonValue& escalar) {
        const QByteArray lista = QJsonDocument(QJsonArray{escalar}).toJson(QJsonDocument::Compact);
        return lista.mid(1, lista.size() - 2);
    };
    QByteArrayList partes;
    if (valor.isArray()) {
        // Items keep their order: in a list the position has a meaning, as for coordinates or
        // links. Only the fields of objects are turned round.
        for (const QJsonValue& item : valor.toArray()) partes << AoContrario(item);
        return "[" + partes.join(',') + "]";
    }
    if (!valor.isObject()) return emTexto(valor);
    const QJsonObject objeto = valor.toObject();
    // keys() gives the names in ascending order, so reversing them gives the descending one.
    QStringList nomes = objeto.keys();
    std::reverse(nomes.begin(), nomes.end());
    for (const QString& nome : nomes) partes << emTexto(nome) + ":" + AoContrario(objeto[nome]);
    return "{" + partes.join(',') + "}";
}

TEST(ArquivoCena, ReadsTheSameSceneWhateverTheOrderOfTheFields) {
    TCena cena(TWindow(-233, 233, -262, 262));
    CenasTeste::AdicionaUmDeCada(cena);
    // Colours and Liang-Barsky add the fields of version 2, so those are tried in both orders too.
    cena.DisplayFile(2).Aparencia = {0x102030u, 0xA0B0C0u};
    cena.AlgoritmoRecorte = TAlgoritmoRecorte::LiangBarsky;
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("ordem.qtz"));
    GravaCena(caminho, cena);
    const QJsonObject documento = QJsonDocument::fromJson(Conteudo(caminho)).object();
    // The reverse order and Qt's ascending one. Between them, a field that depends on another is
    // met both before and after it.
    for (const QByteArray& texto : {AoContrario(documento), QJsonDocument(documento).toJson()}) {
        Escreve(caminho, texto);
        TCena lida(TWindow(-7, 7, -8, 8));
        AplicaConteudo(LeCena(caminho), lida);
        EXPECT_EQ(CenaExata::Cena(lida), CenaExata::Cena(cena)) << texto.toStdString();
    }
}

// The parser unescapes names into room for one reading of the text: a long name
// read again at every lookup of a field overran it.
TEST(ArquivoCena, ReadsEachLongNameOnce) {
    // A name of 300000 characters makes any repeated unescaping of it use far more room than the
    // text itself has.
    const QByteArray campo = "\"" + QByteArray(300000, 'x') + "\":0";
    QByteArray texto = ComCampoNoFimDe("\"classe\":\"Ponto\"", campo);
    // The last brace closes the document. The same long name thus stands in the point and at the
    // top level, and both places where fields are looked up are tried.
    texto.insert(texto.lastIndexOf('}'), "," + campo);
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("longo.qtz"));
    Escreve(caminho, texto);
    EXPECT_EQ(LeCena(caminho).Objetos.size(), 7u);
}

// The reader changes nothing: the window's bounds, which every scene shares, stay
// as they were.
void ExpectRecusado(const QString& caminho, const std::string& motivo) {
    // This scene is not given to the reader. It is there so that a change to the shared bounds is
    // seen when its contents are compared again at the end.
    TCena cena(TWindow(-7, 7, -8, 8));
    const std::vector<std::string> antes = CenaExata::Cena(cena);
    const std::string mensagem = Erro([&] { LeCena(caminho); });
    // Every refusal starts by naming the file, so this part is checked once here and the tables
    // hold only the reason.
    EXPECT_THAT(mensagem, StartsWith("Não foi possível ler o arquivo \"" + caminho.toStdString() + "\": "));
    EXPECT_THAT(mensagem, HasSubstr(motivo));
    EXPECT_EQ(CenaExata::Cena(cena), antes);
}

// Runs once for each row of the three tables. The text is written as raw bytes, so even one that
// is no JSON reaches the reader as it stands.
TEST_P(ArquivoRuim, IsRefusedWithWhereItsFaultIs) {
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("ruim.qtz"));
    Escreve(caminho, GetParam().Texto());
    ExpectRecusado(caminho, GetParam().Motivo);
}

INSTANTIATE_TEST_SUITE_P(Arquivos, ArquivoRuim, ::testing::ValuesIn(CasosRuins),
                         [](const auto& caso) { return std::string(caso.param.Nome); });

// ---- Large scenes ----

// Thousands of objects of every kind, each round of them moved apart from the others
// so that no two are alike, and now and then a polygon too long to be read on its own.
TCena CenaGrande() {
    // Each round adds 7 objects, and a long polygon joins in rounds 250, 750 and 1250, which makes
    // 1500 x 7 + 3 = 10503 objects. The cases below choose indices up to 9000, so the number of
    // rounds cannot be cut freely.
    TCena cena(TWindow(-233, 233, -262, 262));
    for (int k = 0; k < 1500; ++k) {
        const int antes = cena.NumObjetos();
        CenasTeste::AdicionaUmDeCada(cena);
        if (k % 500 == 250) {
            std::vector<CenasTeste::TXyz> pontos;
            // Thirds and sevenths have no exact binary form, so most coordinates take many digits
            // and 4000 points make a long text.
            for (int i = 0; i < 4000; ++i) pontos.push_back({i / 3.0, -i / 7.0, static_cast<double>(k)});
            cena.Adicionar(CenasTeste::ComPontos<TPoligono>("longo", pontos));
        }
        // Moves only what this round added, from the slot after antes to the last, the long
        // polygon included. Starting at slot 1 would move the earlier rounds again.
        for (int slot = antes + 1; slot <= cena.NumObjetos(); ++slot) cena.DisplayFile(slot).Transladar(k, k / 7.0, 0);
    }
    return cena;
}

// Relies on the writer putting "classe" first in each object, with no spaces. It is made from a
// literal, so data() ends in a zero byte and can be given to indexOf.
constexpr std::string_view InicioDeObjeto = "{\"classe\":";

// Where object i (from 0) of the display file starts in a text the program wrote.
qsizetype InicioDoObjeto(const QByteArray& texto, int i) {
    // Finds one start per pass, i + 1 in all, and looks on from the character after the previous
    // one so as not to find it again. For i = 0 this is the first object after the opening of the
    // list.
    qsizetype posicao = texto.indexOf("\"objetos\":[");
    for (int k = 0; k <= i; ++k) posicao = texto.indexOf(InicioDeObjeto.data(), posicao + 1);
    return posicao;
}

// Names object i's first field "nome" with a number.
void NomeNumerico(QByteArray& texto, int i) {
    // The 8 characters of "nome":" give way to a number and the start of a field "n", which takes
    // over the old name as its value. The text stays valid JSON, so the type of the name is the
    // only fault.
    texto.replace(texto.indexOf("\"nome\":\"", InicioDoObjeto(texto, i)), 8, "\"nome\":5,\"n\":\"");
}

// The snapshot lists the objects in the order of the display file, so objects that are read
// correctly but put together in another order fail as well.
TEST(ArquivoCena, ReadsALargeSceneBitForBitInItsOrder) {
    const TCena cena = CenaGrande();
    const std::vector<std::string> salva = CenaExata::Cena(cena);
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("grande.qtz"));
    GravaCena(caminho, cena);
    TCena lida(TWindow(-7, 7, -8, 8));
    AplicaConteudo(LeCena(caminho), lida);
    EXPECT_EQ(CenaExata::Cena(lida), salva);
}

// The reason is returned by the function that spoils the text, because it may depend on where the
// fault ended up, as in the case of the long polygon.
struct TCasoGrande {
    const char* Nome;
    // Spoils the text, and gives the part of the message that tells it.
    std::function<std::string(QByteArray&)> Estraga;
};
void PrintTo(const TCasoGrande& caso, std::ostream* saida) { *saida << caso.Nome; }

const TCasoGrande CasosGrandes[] = {
    {"TheFirstOfTwoFaultsFarApart",
     [](QByteArray& texto) {
         // Two faults in one text, and only the earlier may be reported. Object 5000, counted from
         // 0, is objetos[5001] in the message, even if a reader that works on several parts meets
         // the one in object 9000 first.
         NomeNumerico(texto, 9000);
         NomeNumerico(texto, 5000);
         return "em objetos[5001].nome, deveria haver um texto, mas há um número";
     }},
    {"AnItemThatIsNoObject",
     [](QByteArray& texto) {
         const qsizetype inicio = InicioDoObjeto(texto, 7000);
         // The start of the next object less 1 is the comma between the two, so the replaced
         // stretch ends just before it and the list keeps its separators.
         texto.replace(inicio, InicioDoObjeto(texto, 7001) - 1 - inicio, "7");
         return "em objetos[7001], deveria haver um objeto JSON, mas há um número";
     }},
    {"AFaultInAnObjectTooLongToBeReadApart",
     [](QByteArray& texto) {
         // The first long polygon. The number to spoil is the first after its opening double
         // bracket, hence pontos[1][1] in the message.
         const qsizetype nome = texto.indexOf("\"nome\":\"longo\"");
         const qsizetype numero = texto.indexOf("[[", nome) + 2;
         texto.replace(numero, texto.indexOf(',', numero) - numero, "\"dez\"");
         const auto objeto = std::string_view(texto.constData(), static_cast<std::size_t>(nome));
         std::size_t antes = 0;
         // Counts the objects that start before the polygon's name. Its own start is among them,
         // because "classe" comes before "nome", so the count is already its number from 1: after
         // 251 rounds of 7 it is 1758.
         for (std::size_t i = objeto.find(InicioDeObjeto); i != std::string_view::npos; i = objeto.find(InicioDeObjeto, i + 1))
             ++antes;
         return "em objetos[" + std::to_string(antes) + "].pontos[1][1], deveria haver um número, mas há um texto";
     }},
    {"AnEscapeOnlyTheParserRefuses",
     [](QByteArray& texto) {
         // The letter after the backslash is no JSON escape. Code that only looks for the end of a
         // text steps over it, so the fault appears when the name is unescaped.
         texto.insert(texto.indexOf("\"nome\":\"", InicioDoObjeto(texto, 8000)) + 8, "\\q");
         return "não é um documento JSON válido: há um escape inválido num texto, na linha 1, coluna ";
     }},
};

// A fixture apart from ArquivoRuim because its parameter is of another type: the row edits the
// text it is given instead of producing one.
class CenaGrandeRuim : public ::testing::TestWithParam<TCasoGrande> {};

// The objects of a large scene are read apart, but the message is the one that a
// reading in order gives: the first fault in the text, and its place.
TEST_P(CenaGrandeRuim, IsRefusedWithItsFirstFault) {
    QByteArray texto = QByteArray::fromStdString(TextoDaCena(CenaGrande()));
    // Must come before the file is written, since it changes texto in place.
    const std::string motivo = GetParam().Estraga(texto);
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("grande.qtz"));
    Escreve(caminho, texto);
    ExpectRecusado(caminho, motivo);
}

INSTANTIATE_TEST_SUITE_P(Grandes, CenaGrandeRuim, ::testing::ValuesIn(CasosGrandes),
                         [](const auto& caso) { return std::string(caso.param.Nome); });

TEST(ArquivoCena, OpensAWindowJustAtTheZoomLimit) {
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("limite.qtz"));
    // The limit of 50 is itself accepted. Doubles near 1e15 are 0.125 apart, so 1e15 + 50 is exact
    // and the width is 50 with no rounding. For the height, -212 - (-262) gives 50 too.
    const QJsonValue estreita = Troca(DocumentoBase(), {"window", "XwMin"}, 1e15);
    Escreve(caminho, QJsonDocument(Troca(Troca(estreita, {"window", "XwMax"}, 1e15 + 50), {"window", "YwMax"}, -212)
                                       .toObject())
                         .toJson());
    const TConteudoCena conteudo = LeCena(caminho);
    EXPECT_EQ(conteudo.Window.XMax - conteudo.Window.XMin, 50);
    EXPECT_EQ(conteudo.Window.YMax - conteudo.Window.YMin, 50);
}

TEST(ArquivoCena, RefusesBeforeParsingAFileThatWouldNotFitSayingHowLargeItIs) {
    TCena cena(TWindow(-233, 233, -262, 262));
    auto poligono = std::make_unique<TPoligono>("grande");
    for (int i = 0; i < 100000; ++i) poligono->AdicionarPonto(i, 0, 0);
    cena.Adicionar(std::move(poligono));
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("grande.qtz"));
    GravaCena(caminho, cena);
    // The free memory is passed in, so the result does not depend on the machine. The sizes are
    // matched as digits of any value, and only the 8 MB given here is fixed.
    EXPECT_THAT(Erro([&] { LeCena(caminho, 8 * 1024 * 1024); }),
                ::testing::MatchesRegex(".*: a cena tem [0-9]+ MB e precisaria de cerca de [0-9]+ MB de memória para ser "
                                        "aberta, mas este computador tem só 8 MB livres\\."));
    // The same file opens when given 64 MB, which shows that the refusal above came from the
    // memory and not from the contents.
    EXPECT_EQ(LeCena(caminho, 64 * 1024 * 1024).Objetos.size(), 1u);
}

TEST(ArquivoCena, RefusesWhatIsNoFileSayingWhy) {
    QTemporaryDir pasta;
    const auto nome = [&](const char* nome) { return pasta.filePath(QString::fromUtf8(nome)); };
    // Each of these two links points to the other, so following them never ends. ASSERT is used
    // because the checks below would mean nothing without the links.
    ASSERT_TRUE(QFile::link(nome("volta-b"), nome("volta-a")));
    ASSERT_TRUE(QFile::link(nome("volta-a"), nome("volta-b")));
    ASSERT_TRUE(QFile::link(nome("nenhum.qtz"), nome("quebrado.qtz")));
    Escreve(nome("arquivo"), "{}");
    ExpectRecusado(nome("nenhum.qtz"), "o arquivo não existe.");
    ExpectRecusado(pasta.path(), "é uma pasta, não um arquivo.");
    ExpectRecusado(nome("volta-a"), "os links simbólicos do caminho dão voltas sem chegar a um arquivo.");
    ExpectRecusado(nome("quebrado.qtz"), "é um link simbólico para um arquivo que não existe.");
    ExpectRecusado(nome("arquivo/cena.qtz"), "uma parte do caminho não é uma pasta.");
    // Root may enter any folder whatever its permissions, so the refusal could not happen.
    if (geteuid() != 0) {
        ASSERT_TRUE(QDir(pasta.path()).mkdir(QStringLiteral("fechada")));
        Escreve(nome("fechada/cena.qtz"), "{}");
        // Read permission alone lets a folder be listed but not entered: on Unix, reaching a file
        // inside needs the execute permission.
        QFile::setPermissions(nome("fechada"), QFile::ReadOwner);
        ExpectRecusado(nome("fechada/cena.qtz"), "não há permissão para entrar numa das pastas do caminho.");
        // Given back so that QTemporaryDir can remove the folder and its contents at the end.
        QFile::setPermissions(nome("fechada"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

TEST(ArquivoCena, EveryFaultOfTheBaseIsInTheEdit) {
    // The cases above must start from a scene the reader takes.
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("base.qtz"));
    Escreve(caminho, QJsonDocument(DocumentoBase()).toJson());
    EXPECT_EQ(LeCena(caminho).Objetos.size(), 7u);
}

// ---- Saving that fails ----

class GravacaoFalha : public ::testing::Test {
protected:
    // Leaves one good file in the folder, holding another scene than cena_, so that even a
    // complete overwriting would change its bytes. The bounds of velha equal those of cena_: they
    // are shared, and others would alter the scene under test.
    GravacaoFalha() {
        CenasTeste::AdicionaUmDeCada(cena_);
        anterior_ = pasta_.filePath(QStringLiteral("anterior.qtz"));
        TCena velha(TWindow(-233, 233, -262, 262));
        velha.Adicionar(std::make_unique<TPonto>("o que havia", 1, 2, 3));
        GravaCena(anterior_, velha);
        conteudoAnterior_ = Conteudo(anterior_);
    }

    // The earlier file is as it was and no half-written file is left beside it.
    void ExpectAnteriorIntacto() {
        EXPECT_EQ(Conteudo(anterior_), conteudoAnterior_);
        // Hidden files are listed too, since a temporary file may have a name that starts with a
        // dot and would otherwise go unnoticed.
        EXPECT_EQ(QDir(pasta_.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("anterior.qtz")});
    }

    QTemporaryDir pasta_;
    TCena cena_{TWindow(-233, 233, -262, 262)};
    QString anterior_;
    QByteArray conteudoAnterior_;
};

// The message names the folder that is absent and not just the file, so the whole text is
// compared.
TEST_F(GravacaoFalha, ToAFolderThatDoesNotExist) {
    const QString caminho = pasta_.filePath(QStringLiteral("nao/existe/cena.qtz"));
    EXPECT_EQ(Erro([&] { GravaCena(caminho, cena_); }),
              "Não foi possível gravar o arquivo \"" + caminho.toStdString() + "\": a pasta " +
                  pasta_.filePath(QStringLiteral("nao/existe")).toStdString() + " não existe.");
    ExpectAnteriorIntacto();
}

TEST_F(GravacaoFalha, IntoSomethingThatIsNoFolder) {
    // The path goes on below an ordinary file, so its parent is no folder. The next check is the
    // opposite case, where the target itself is a folder.
    EXPECT_THAT(Erro([&] { GravaCena(anterior_ + QStringLiteral("/cena.qtz"), cena_); }),
                HasSubstr(anterior_.toStdString() + " não é uma pasta."));
    EXPECT_THAT(Erro([&] { GravaCena(pasta_.path(), cena_); }), HasSubstr("é uma pasta, não um arquivo."));
    ExpectAnteriorIntacto();
}

TEST_F(GravacaoFalha, ToAFolderOrOverAFileThatMayNotBeWritten) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes into any folder and over any file";
    // The execute permission is kept in both, so the folder can still be entered and only writing
    // is refused.
    const auto leitura = QFile::ReadOwner | QFile::ExeOwner, escrita = leitura | QFile::WriteOwner;
    QFile::setPermissions(pasta_.path(), leitura);
    EXPECT_THAT(Erro([&] { GravaCena(pasta_.filePath(QStringLiteral("nova.qtz")), cena_); }),
                HasSubstr("não há permissão para gravar na pasta"));
    // The folder must be writable again before the next check, or the refusal would be about the
    // folder and not about the file.
    QFile::setPermissions(pasta_.path(), escrita);
    // On Unix, replacing a file by renaming another over it needs permission on the folder alone,
    // so a protected file is respected only if it is looked at separately.
    QFile::setPermissions(anterior_, QFile::ReadOwner);
    EXPECT_THAT(Erro([&] { GravaCena(anterior_, cena_); }), HasSubstr("o arquivo que já existe está protegido"));
    QFile::setPermissions(anterior_, QFile::ReadOwner | QFile::WriteOwner);
    ExpectAnteriorIntacto();
}

// A disk that fills up: the process may write no file larger than a few bytes.
class TDiscoCheio {
public:
    explicit TDiscoCheio(rlim_t bytes) {
        sinal_ = std::signal(SIGXFSZ, SIG_IGN);  // the write fails instead of ending the process
        // The limits in force are kept for the destructor. Only the soft limit is lowered: a
        // process may raise it again up to the hard one, whereas a lowered hard limit could not be
        // raised back without privileges.
        getrlimit(RLIMIT_FSIZE, &anterior_);
        rlimit limite = anterior_;
        limite.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limite);
    }
    ~TDiscoCheio() {
        // The limit goes back before the signal does. In the other order a write between the two
        // steps could still exceed the limit, with a signal that ends the process.
        setrlimit(RLIMIT_FSIZE, &anterior_);
        std::signal(SIGXFSZ, sinal_);
    }
    // Not copyable, since the destructor of a copy would lift the limit while the first object
    // still counts on it.
    TDiscoCheio(const TDiscoCheio&) = delete;
    TDiscoCheio& operator=(const TDiscoCheio&) = delete;

private:
    rlimit anterior_{};
    void (*sinal_)(int);
};

TEST_F(GravacaoFalha, OnAFullDiskOverAnEarlierFile) {
    std::string mensagem;
    {
        // The limit holds for the whole process, so it lasts only for this block: the checks and
        // whatever the test program writes afterwards run without it. 256 bytes are too few for a
        // scene with one object of each kind.
        TDiscoCheio disco(256);
        mensagem = Erro([&] { GravaCena(anterior_, cena_); });
    }
    EXPECT_EQ(mensagem, "Não foi possível gravar o arquivo \"" + anterior_.toStdString() +
                            "\": a gravação falhou (o disco pode estar cheio).");
    ExpectAnteriorIntacto();
}

TEST_F(GravacaoFalha, OfASceneTheReaderWouldRefuse) {
    // Vertex 1 has a good link, to vertex 2, and one to 150 where there are just 2 vertices. It is
    // object 8 because the fixture added 7 before it. Refusing it on saving keeps a file that
    // could not be opened again from replacing a good one.
    cena_.Adicionar(CenasTeste::WireFrame("W", {{0, 0, 0}, {1, 1, 1}}, {{2, 150, 0, 0, 0, 0}}));
    EXPECT_EQ(Erro([&] { GravaCena(anterior_, cena_); }),
              "Não foi possível gravar o arquivo \"" + anterior_.toStdString() +
                  "\": o objeto 8 (\"W\") tem no vértice 1 uma ligação a 150, que não nomeia nenhum dos seus 2 "
                  "vértices.");
    ExpectAnteriorIntacto();
}

}  // namespace
