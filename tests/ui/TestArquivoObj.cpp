/*
 * Exercises LeObj, which turns an OBJ file into points and wireframes, and GravaObj, which writes
 * a scene as OBJ. Most tests write text into a temporary folder, import it and reduce the
 * resulting wireframes to sorted coordinate segments, so that neither the order of the edges nor
 * their direction matters, while an edge drawn twice still shows. Larger models are built in loops
 * together with the set of edges they should give, and the two are compared by vertex number.
 * Tables of small files drive the parameterised suites for accepted and refused input, the latter
 * matching the message. The export tests compare the written text, then read it back with both
 * tinyobjloader and LeObj.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <tiny_obj_loader.h>
#include <unistd.h>

#include "tests/ui/uArquivosTeste.h"
#include "tests/ui/uCenaExata.h"
#include "tests/ui/uCenasTeste.h"
#include "tests/ui/uModeloToro.h"
#include "files/uArquivoObj.h"
#include "files/uErroArquivo.h"
#include "viewing/uClasse.h"
#include "viewing/uNavegacao.h"

namespace {

using ArquivosTeste::Conteudo;
using ArquivosTeste::Erro;
using ArquivosTeste::Escreve;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using TXyz = std::array<double, 3>;
using TSegmento = std::pair<TXyz, TXyz>;

// The build has to define this macro as a string literal, since QStringLiteral takes nothing else.
const QString Dados = QStringLiteral(QTZ8270_DADOS_TESTE);

// An array compares by x, then y, then z, which the sorts, sets and map keys below rely on. The
// comparison is exact, except that 0.0 and -0.0 count as equal.
TXyz Xyz(const TPonto& p) { return {p.X, p.Y, p.Z}; }

// A segment from its lower end.
TSegmento Orientado(TSegmento s) {
    // The lower end is the one with the smaller x, or y, or z on ties, so a segment from {1, 0, 0}
    // to {0, 0, 0} becomes the same value as its reverse.
    if (s.second < s.first) std::swap(s.first, s.second);
    return s;
}

// The segments a wireframe draws, each from its lower end, sorted: an edge drawn
// twice shows twice.
std::vector<TSegmento> Segmentos(const TObjeto3d& objeto) {
    // Walks the link records: vertex i has one row of links, each element the number of the vertex
    // at the other end, counted from 1. An edge recorded at both of its ends gives two equal
    // segments, which is how the comparisons below notice a doubled edge.
    std::vector<TSegmento> segmentos;
    for (int i = 1; i <= objeto.QuantidadeVertices(); ++i) {
        const TMatriz ligacoes = objeto.ObterLigacoes(i);
        for (int j = 1; j <= ligacoes.Colunas(); ++j) {
            const TXyz a = Xyz(objeto.ObterVertice(i));
            const TXyz b = Xyz(objeto.ObterVertice(static_cast<int>(ligacoes.ObterElemento(1, j))));
            segmentos.push_back(Orientado({a, b}));
        }
    }
    std::sort(segmentos.begin(), segmentos.end());
    return segmentos;
}

// Puts the segments a test expects into the form that Segmentos returns, so they can be listed in
// whatever order and direction reads best. Duplicates are kept here too.
std::vector<TSegmento> Ordenados(std::vector<TSegmento> segmentos) {
    for (TSegmento& s : segmentos) s = Orientado(s);
    std::sort(segmentos.begin(), segmentos.end());
    return segmentos;
}

// A wrong class is reported with the object's name, but EXPECT does not stop the test. The cast to
// a reference then throws std::bad_cast if the object is no TObjeto3d, instead of letting the
// caller read it as one. The reference is good only while the object lives.
const TObjeto3d& ComoWireFrame(const TObjeto& objeto) {
    EXPECT_EQ(ClasseDe(objeto), TClasse::WireFrame) << objeto.Nome;
    return dynamic_cast<const TObjeto3d&>(objeto);
}

std::vector<std::string> Nomes(const std::vector<std::unique_ptr<TObjeto>>& objetos) {
    std::vector<std::string> nomes;
    for (const auto& objeto : objetos) nomes.push_back(objeto->Nome);
    return nomes;
}

// ---- Models of other tools ----

TEST(LeObj, ABlenderCubeIsOneWireframeWithEachOfItsTwelveEdgesOnce) {
    const auto objetos = LeObj(Dados + QStringLiteral("/cubo_blender.obj"));
    ASSERT_EQ(objetos.size(), 1u);
    const TObjeto3d& cubo = ComoWireFrame(*objetos[0]);
    EXPECT_EQ(cubo.Nome, "Cube");
    EXPECT_EQ(cubo.QuantidadeVertices(), 8);
    // Every pair of corners that differ in one coordinate, and no other.
    std::vector<TSegmento> arestas;
    // Bits 0, 1 and 2 of a corner's number choose the sign of x, y and z. An edge is added only
    // from the corner whose bit is clear, so it is made once: a = 0 with bit = 4 joins (-1, -1,
    // -1) to (-1, -1, 1). Eight corners with three edges each, halved, are the twelve.
    for (int a = 0; a < 8; ++a)
        for (int bit = 1; bit < 8; bit <<= 1)
            if (!(a & bit)) {
                auto canto = [](int k) { return TXyz{k & 1 ? 1.0 : -1.0, k & 2 ? 1.0 : -1.0, k & 4 ? 1.0 : -1.0}; };
                arestas.push_back({canto(a), canto(a | bit)});
            }
    EXPECT_EQ(Segmentos(cubo), Ordenados(arestas));
}

TEST(LeObj, GroupsOfA3dsMaxFileKeepTheirFacesLinesAndPoints) {
    const auto objetos = LeObj(Dados + QStringLiteral("/quintal_3dsmax.obj"));
    // "Cerca" comes back later in the file and is one group; its lines and the
    // points of "Marcos" lie between other groups.
    EXPECT_THAT(Nomes(objetos), ElementsAre("Chao", "Cerca", "Marcos 1", "Marcos 2", "Marcos 3"));
    // Stops here on a wrong count, because the lines below index the objects directly.
    ASSERT_EQ(objetos.size(), 5u);
    const TXyz a{-50, 0, 50}, b{50, 0, 50}, c{50, 0, -50}, d{-50, 0, -50};
    const TXyz e{-50, 10, 50}, f{50, 10, 50}, g{50, 10, -50};
    EXPECT_EQ(Segmentos(ComoWireFrame(*objetos[0])), Ordenados({{a, b}, {b, c}, {c, d}, {d, a}}));
    // The triangle e, f, g and the line from g down to d end up in one wireframe, whichever kind
    // of element an edge came from.
    EXPECT_EQ(Segmentos(ComoWireFrame(*objetos[1])), Ordenados({{e, f}, {f, g}, {e, g}, {g, d}}));
    const TXyz marcos[] = {a, b, c};
    for (int k = 0; k < 3; ++k) {
        ASSERT_EQ(ClasseDe(*objetos[2 + k]), TClasse::Ponto);
        EXPECT_EQ(Xyz(static_cast<const TPonto&>(*objetos[2 + k])), marcos[k]);
    }
}

TEST(LeObj, AFileOfVerticesAloneGivesEveryVertexAsAPoint) {
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("nuvem.obj"));
    // With no face, line or point statement in the file there are no groups to name, so the points
    // take the file's base name and a number. 1e3 has to come back as 1000.
    Escreve(caminho, "# point cloud\nv 1 2 3\nv -4.5 0.25 1e3\nv 0 0 -0\n");
    const auto objetos = LeObj(caminho);
    EXPECT_THAT(Nomes(objetos), ElementsAre("nuvem 1", "nuvem 2", "nuvem 3"));
    ASSERT_EQ(objetos.size(), 3u);
    EXPECT_EQ(CenaExata::Objeto(*objetos[1]), CenaExata::Objeto(TPonto("nuvem 2", -4.5, 0.25, 1000)));
}

TEST(LeObj, NamesAreUtf8OrLatin1WithoutTheSpacesAround) {
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("nomes.obj"));
    // The first name mixes a literal letter with the bytes C3 A1, both UTF-8; the second has the
    // lone byte E7, which is not valid UTF-8 and is taken as Latin-1. The literal is broken after
    // \xe7 because the "a" that follows is a hex digit and would join the escape. The second group
    // gives a wireframe and a point, both with the bare name, since objects are numbered only
    // among their own kind. The last group has no elements and gives nothing.
    Escreve(caminho, "v 0 0 0\nv 1 0 0\no   Peça de \xc3\xa1rvore  \nl 1 2\ng Pe\xe7" "a\nl 2 1\np 1\no\tsem nome?\n");
    EXPECT_THAT(Nomes(LeObj(caminho)), ElementsAre("Peça de árvore", "Peça", "Peça"));
}

// The coordinates of the "v x y z" lines of an OBJ text, each correctly rounded.
std::vector<double> CoordenadasDoTexto(const std::string& texto) {
    // Returns a flat list, three numbers to a vertex. Requiring "v" and a space leaves out "vn"
    // and "vt" lines, and from_chars rounds correctly whatever the locale, so the values can be
    // compared exactly with those imported.
    std::vector<double> coordenadas;
    std::istringstream linhas(texto);
    for (std::string linha; std::getline(linhas, linha);) {
        if (!linha.starts_with("v ")) continue;
        std::istringstream numeros(linha.substr(2));
        for (std::string numero; numeros >> numero;) {
            double valor = 0;
            std::from_chars(numero.data(), numero.data() + numero.size(), valor);
            coordenadas.push_back(valor);
        }
    }
    return coordenadas;
}

// The model's edges by its vertex numbers.
std::set<std::pair<int, int>> ArestasDoToro(int maior, int menor) {
    // Pairs are stored smaller number first, so an edge reached from two neighbouring cells enters
    // the set once. At the last i or j the neighbour asked for is maior or menor itself, which
    // Vertice has to accept. Cells that Quadrado marks get no diagonal; the others are cut from
    // (i, j) to (i + 1, j + 1).
    std::set<std::pair<int, int>> arestas;
    auto junta = [&](int a, int b) { arestas.insert(std::minmax(a, b)); };
    for (int i = 0; i < maior; ++i)
        for (int j = 0; j < menor; ++j) {
            const int v = ModeloToro::Vertice(i, j, maior, menor);
            junta(v, ModeloToro::Vertice(i + 1, j, maior, menor));
            junta(v, ModeloToro::Vertice(i, j + 1, maior, menor));
            if (!ModeloToro::Quadrado(j)) junta(v, ModeloToro::Vertice(i + 1, j + 1, maior, menor));
        }
    return arestas;
}

TEST(LeObj, ALargeMeshlabModelIsSplitIntoWireframesThatDrawEveryEdgeOnce) {
    // 56 by 36 makes 2016 vertices, far beyond the 100 that one wireframe may hold here, so the
    // import has to split the model.
    constexpr int Maior = 56, Menor = 36;
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("toro.obj"));
    const std::string texto = ModeloToro::Obj(Maior, Menor);
    Escreve(caminho, QByteArray::fromStdString(texto));
    const auto objetos = LeObj(caminho);

    const std::vector<double> v = CoordenadasDoTexto(texto);
    ASSERT_EQ(v.size(), 3u * Maior * Menor);
    // Leads from a coordinate back to the vertex number, counted from 1. This works only if no two
    // vertices coincide, hence the check on the size that follows.
    std::map<TXyz, int> numeroDe;
    for (std::size_t k = 0; k < v.size() / 3; ++k) numeroDe[{v[3 * k], v[3 * k + 1], v[3 * k + 2]}] = int(k) + 1;
    ASSERT_EQ(numeroDe.size(), v.size() / 3) << "the torus's vertices must be told apart by their coordinates";

    // A multiset, so that an edge drawn by two wireframes, or twice by one, raises the count above
    // that of the expected set.
    std::multiset<std::pair<int, int>> desenhadas;
    for (std::size_t k = 0; k < objetos.size(); ++k) {
        SCOPED_TRACE(objetos[k]->Nome);
        EXPECT_EQ(objetos[k]->Nome, "toro " + std::to_string(k + 1));
        const TObjeto3d& parte = ComoWireFrame(*objetos[k]);
        EXPECT_LE(parte.QuantidadeVertices(), 100);
        // The lookup with at() throws for a coordinate that is not exactly one of the file's, so a
        // vertex rounded differently during the import fails the test as well.
        for (const auto& [a, b] : Segmentos(parte)) desenhadas.insert(std::minmax(numeroDe.at(a), numeroDe.at(b)));
    }
    const std::set<std::pair<int, int>> esperadas = ArestasDoToro(Maior, Menor);
    EXPECT_EQ(desenhadas.size(), esperadas.size()) << "an edge is drawn more than once";
    const std::set<std::pair<int, int>> distintas(desenhadas.begin(), desenhadas.end());
    EXPECT_EQ(distintas, esperadas);
    // A wireframe is closed only when the next edge does not fit: its vertex table
    // is full, or both ends of that edge hold six links already.
    for (std::size_t k = 0; k + 1 < objetos.size(); ++k) {
        // The last wireframe is left out, as it may end with the model. The bound is 99 and not
        // 100 because an edge can bring two new vertices: at 99 it would need 101 places.
        const TObjeto3d& parte = ComoWireFrame(*objetos[k]);
        EXPECT_GE(parte.QuantidadeVertices(), 99) << objetos[k]->Nome;
    }
}

TEST(LeObj, VerticesWithMoreEdgesThanTheirRecordsHoldAreSplit) {
    // Every pair of 14 vertices joined: 91 edges, more than 14 records of six links.
    constexpr int N = 14;
    // With k as its z coordinate no two vertices coincide, so distinct segments stand for distinct
    // edges. 14 records of six links hold 84 edges, 7 fewer than the 91 wanted, so one wireframe
    // cannot be enough even though its vertex table has room.
    std::string texto = "o Completo\n";
    for (int k = 0; k < N; ++k) texto += "v " + std::to_string(std::cos(k)) + " " + std::to_string(std::sin(k)) + " " +
                                         std::to_string(k) + "\n";
    for (int a = 1; a <= N; ++a)
        for (int b = a + 1; b <= N; ++b) texto += "l " + std::to_string(a) + " " + std::to_string(b) + "\n";
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("completo.obj"));
    Escreve(caminho, QByteArray::fromStdString(texto));
    const auto objetos = LeObj(caminho);
    ASSERT_GT(objetos.size(), 1u);
    // Gathers the edges over all the wireframes: the total must be 14 * 13 / 2 = 91, and putting
    // them in a set must not lose one. Segments come already oriented, so an edge repeated in the
    // opposite direction is caught too.
    std::vector<TSegmento> todos;
    std::set<TXyz> pontas;
    for (std::size_t k = 0; k < objetos.size(); ++k) {
        EXPECT_EQ(objetos[k]->Nome, "Completo " + std::to_string(k + 1));
        const TObjeto3d& parte = ComoWireFrame(*objetos[k]);
        const auto segmentos = Segmentos(parte);
        todos.insert(todos.end(), segmentos.begin(), segmentos.end());
        for (const auto& [a, b] : segmentos) pontas.insert({a, b});  // both ends
    }
    EXPECT_EQ(todos.size(), std::size_t(N * (N - 1) / 2));
    EXPECT_EQ(std::set<TSegmento>(todos.begin(), todos.end()).size(), todos.size()) << "an edge is drawn twice";
    EXPECT_EQ(pontas.size(), std::size_t(N));
}

// ---- Files read exactly ----

struct TCasoBom {
    const char* Nome;
    QByteArray Texto;
    std::vector<TSegmento> Arestas;  // of the one wireframe the file makes
};
// GoogleTest finds this overload by the argument's type and prints the name for a failing case;
// without it the struct would be dumped as bytes.
void PrintTo(const TCasoBom& caso, std::ostream* saida) { *saida << caso.Nome; }

// Objects at namespace scope are initialised from top to bottom within a file, so these and
// Triangulo must stay above the table that is built from them.
const TXyz O{0, 0, 0}, X{1, 0, 0}, Y{0, 1, 0};
const QByteArray Triangulo = "v 0 0 0\nv 1 0 0\nv 0 1 0\n";

// Cases that each make one wireframe. Relative numbers count back from the vertices read so far:
// with three, -3 is vertex 1 and -1 is vertex 3. In "TrailingComments" the line repeats an edge of
// the face, which must still be drawn once, and a comment may touch the number before it. 1e-400
// is too small for a double and becomes 0. The skipped statements carry numbers beyond int or
// double, which must not cause a refusal.
const TCasoBom CasosBons[] = {
    {"ByteOrderMark", "\xEF\xBB\xBF" + Triangulo + "f 1 2 3\n", {{O, X}, {X, Y}, {Y, O}}},
    {"TrailingComments", "v 0 0 0 # origem\nv 1 0 0\nv 0 1 0\nf 1 2 3 # comentário\nl 1 2#junto\n",
     {{O, X}, {X, Y}, {Y, O}}},
    {"RelativeAndTextureReferences", Triangulo + "vt 0 0\nvn 0 0 1\nf -3/1/1 -2/1/1 -1/1/1\n", {{O, X}, {X, Y}, {Y, O}}},
    {"FaceOfTwoVerticesIsItsEdge", Triangulo + "f 1 2\n", {{O, X}}},
    // What the import does not use is passed over, however the reader would take it.
    {"TagsMaterialsAndSkinWeights",
     "mtllib nada.mtl\nt a 8192/8192/8192 1 2 3\n" + Triangulo +
         "vw 99999999999 1e300 0.5\nusemtl Pedra\ns 1\nvp 0.5\ncstype bezier\nf 1 2 3\nt b 1/0/0 -2147483649\n",
     {{O, X}, {X, Y}, {Y, O}}},
    {"PlusSignsAndSmallNumbers", "v +0 0 0\nv +1 1e-400 0\nv 0 1 -0.0\nf 1 +2 3\n", {{O, X}, {X, Y}, {Y, O}}},
};

class ObjBom : public ::testing::TestWithParam<TCasoBom> {};

// None of the cases opens a group, so the object takes the file's base name, without a number as
// it is alone.
TEST_P(ObjBom, ImportsWhatItsElementsDraw) {
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("bom.obj"));
    Escreve(caminho, GetParam().Texto);
    const auto objetos = LeObj(caminho);
    ASSERT_EQ(objetos.size(), 1u);
    EXPECT_EQ(objetos[0]->Nome, "bom");
    EXPECT_EQ(Segmentos(ComoWireFrame(*objetos[0])), Ordenados(GetParam().Arestas));
}

// The lambda supplies the last part of the test's name, so a case's Nome must be unique in its
// table and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Arquivos, ObjBom, ::testing::ValuesIn(CasosBons),
                         [](const auto& caso) { return std::string(caso.param.Nome); });

TEST(LeObj, CoordinatesAreCorrectlyRounded) {
    // Each text as the compiler reads it, which is correctly rounded.
    const std::pair<const char*, double> numeros[] = {
        {"25.266647", 25.266647},
        {"0.1", 0.1},
        {"-123456.789012345678", -123456.789012345678},
        {"3.141592653589793238462643383279", 3.141592653589793238462643383279},
        {"1.7976931348623157e308", 1.7976931348623157e308},
        {"2.2250738585072011e-308", 2.2250738585072011e-308},
        {"4.9406564584124654e-324", 4.9406564584124654e-324},
        {"9007199254740993", 9007199254740993.0},
        {"0.000000000000000000000000000001234", 0.000000000000000000000000000001234},
        {"1E5", 1e5},
        {"-.5e-1", -0.05},
        {"-1e-400", -0.0},
    };
    // Each number is the x of its own vertex. As the file has no elements, the vertices return as
    // points in the order of the table, which lets index k pair them up.
    QByteArray texto;
    for (const auto& [numero, valor] : numeros) texto += QByteArray("v ") + numero + " 0 0\n";
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("numeros.obj"));
    Escreve(caminho, texto);
    const auto objetos = LeObj(caminho);
    ASSERT_EQ(objetos.size(), std::size(numeros));
    // Compares bits and not values, because == would let 0.0 pass for -0.0, and "-1e-400" has to
    // keep its sign when it falls to zero. 9007199254740993 is 2^53 + 1, halfway between two
    // doubles, and must go to the even one, 9007199254740992.
    for (std::size_t k = 0; k < std::size(numeros); ++k)
        EXPECT_EQ(std::bit_cast<std::uint64_t>(static_cast<const TPonto&>(*objetos[k]).X),
                  std::bit_cast<std::uint64_t>(numeros[k].second))
            << numeros[k].first;
}

TEST(LeObj, ExportAndImportGiveBackEveryBit) {
    // Doubles of every magnitude and sign, from their bits.
    std::mt19937_64 sorteio(8270);
    TCena cena(TWindow(-233, 233, -262, 262));
    std::vector<TXyz> pontos;
    // Random bits can also form an infinity or a NaN, which the export refuses. A point with such
    // a coordinate is dropped whole and another drawn, until there are 3000.
    while (pontos.size() < 3000) {
        TXyz p;
        for (double& c : p) c = std::bit_cast<double>(sorteio());
        if (std::all_of(p.begin(), p.end(), [](double c) { return std::isfinite(c); })) pontos.push_back(p);
    }
    for (const TXyz& p : pontos)
        cena.Adicionar(std::make_unique<TPonto>("P" + std::to_string(cena.NumObjetos()), p[0], p[1], p[2]));
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("bits.obj"));
    GravaObj(caminho, cena);
    const auto objetos = LeObj(caminho);
    ASSERT_EQ(objetos.size(), pontos.size());
    // The import keeps the order of the scene, whose DisplayFile counts from 1, hence the k + 1.
    for (std::size_t k = 0; k < pontos.size(); ++k)
        EXPECT_EQ(CenaExata::Objeto(*objetos[k]), CenaExata::Objeto(cena.DisplayFile(static_cast<int>(k) + 1)));
}

TEST(LeObj, EachOfManyGroupsKeepsItsOwnPointsAndEdges) {
    // Groups come back; an edge or a point is one per group, not one per file.
    std::string texto = "v 0 0 0\nv 1 0 0\nv 0 1 0\n";
    // Group g is opened at k = g, g + 1000 and g + 2000. As 1000 leaves 1 when divided by 3, the
    // three visits name three different points: G5 gets p 3, p 1 and p 2. The edge is repeated at
    // each visit and must be kept once.
    for (int k = 0; k < 3000; ++k) texto += "g G" + std::to_string(k % 1000) + "\np " + std::to_string(k % 3 + 1) + "\nl 1 2\n";
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("grupos.obj"));
    Escreve(caminho, QByteArray::fromStdString(texto));
    const auto objetos = LeObj(caminho);
    ASSERT_EQ(objetos.size(), 4000u);  // per group: its edge and its three points
    // Groups come in the order they first appear, four objects each: the wireframe first, with the
    // bare name, then the points numbered from 1. So group g starts at index 4 * g.
    for (int g = 0; g < 1000; ++g) {
        const std::string nome = "G" + std::to_string(g);
        EXPECT_EQ(objetos[4 * g]->Nome, nome);
        EXPECT_EQ(Segmentos(ComoWireFrame(*objetos[4 * g])), Ordenados({{O, X}}));
        for (int k = 1; k <= 3; ++k) {
            ASSERT_EQ(ClasseDe(*objetos[4 * g + k]), TClasse::Ponto);
            EXPECT_EQ(objetos[4 * g + k]->Nome, nome + " " + std::to_string(k));
        }
    }
}

TEST(LeObj, AModelOfMegabytesKeepsItsGroupsAcrossTheWholeFile) {
    // A strip of triangles in long runs of two groups, "a" coming back after "b":
    // megabytes of faces, read in parts, give what one reading would, each group's
    // edges once and its objects in a row.
    constexpr int Vertices = 60000;
    std::string texto;
    // The x of a vertex is its own number, which is how the drawn edges are turned back into
    // vertex numbers further down.
    for (int k = 1; k <= Vertices; ++k) texto += "v " + std::to_string(k) + " " + std::to_string(k % 7) + " 0\n";
    std::map<std::string, std::set<std::pair<int, int>>> esperadas;
    for (int k = 1; k + 2 <= Vertices; ++k) {
        const std::string grupo = k <= 20000 || k > 40000 ? "a" : "b";
        // A group line is written only at the three places where the group changes, so thousands
        // of faces depend on a statement far before them. A reader that works in parts has to
        // carry the current group from one part to the next.
        if (k == 1 || k == 20001 || k == 40001) texto += "g " + grupo + "\n";
        // "b" counts back from the last vertex.
        const auto numero = [&](int v) { return std::to_string(grupo == "b" ? v - Vertices - 1 : v); };
        // All the vertices come before the faces, so relative numbers count from 60000: in "b",
        // vertex 20001 is written as 20001 - 60001 = -40000.
        texto += "f " + numero(k) + " " + numero(k + 1) + " " + numero(k + 2) + "\n";
        // Neighbouring triangles share an edge and the set keeps it once, but per group: edge
        // 20001-20002 belongs to face 20000 in "a" and to face 20001 in "b", and both must draw
        // it.
        for (const auto& aresta : {std::pair{k, k + 1}, std::pair{k + 1, k + 2}, std::pair{k, k + 2}})
            esperadas[grupo].insert(aresta);
    }
    // Guards the premise of the test: if the text shrank below a mebibyte, it might no longer be
    // read in parts.
    ASSERT_GT(texto.size(), 1u << 20);
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("faixa.obj"));
    Escreve(caminho, QByteArray::fromStdString(texto));
    const auto objetos = LeObj(caminho);

    std::map<std::string, std::multiset<std::pair<int, int>>> desenhadas;
    std::map<std::string, int> numerados;
    std::vector<std::string> ordem;
    for (const auto& objeto : objetos) {
        // The name up to the first space is the group, as both groups are large enough to be split
        // into numbered wireframes such as "a 1".
        const std::string grupo = objeto->Nome.substr(0, objeto->Nome.find(' '));
        // Notes a group only when it differs from the one before. Had the second run of "a" made
        // objects of its own after those of "b", the list would be a, b, a.
        if (ordem.empty() || ordem.back() != grupo) ordem.push_back(grupo);
        EXPECT_EQ(objeto->Nome, grupo + " " + std::to_string(++numerados[grupo]));
        for (const auto& [a, b] : Segmentos(ComoWireFrame(*objeto)))
            desenhadas[grupo].insert(std::minmax(static_cast<int>(a[0]), static_cast<int>(b[0])));
    }
    EXPECT_THAT(ordem, ElementsAre("a", "b"));
    for (const auto& [grupo, arestas] : esperadas) {
        SCOPED_TRACE(grupo);
        EXPECT_EQ(desenhadas[grupo].size(), arestas.size()) << "an edge is drawn more than once";
        const std::set<std::pair<int, int>> distintas(desenhadas[grupo].begin(), desenhadas[grupo].end());
        EXPECT_EQ(distintas, arestas);
    }
}

// ---- Memory ----

TEST(LeObj, RefusesAModelThatWouldNotFitSayingHowLargeItIs) {
    std::string texto;
    for (int k = 0; k < 20000; ++k) texto += "v " + std::to_string(k) + " 0 0\n";
    // One triangle for each k from 1 to 19998, the count the message has to give next to the 20000
    // vertices.
    for (int k = 1; k + 2 <= 20000; ++k) texto += "f " + std::to_string(k) + " " + std::to_string(k + 1) + " " + std::to_string(k + 2) + "\n";
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("grande.obj"));
    Escreve(caminho, QByteArray::fromStdString(texto));
    // The second argument is the free memory, in bytes, that the import is to reckon with; 1024 *
    // 1024 is the "1 MB" of the message. The amount needed is an estimate, so its value is left
    // unchecked between the two halves of the text.
    const std::string mensagem = Erro([&] { LeObj(caminho, 1024 * 1024); });
    EXPECT_THAT(mensagem, StartsWith("Não foi possível ler o arquivo \"" + caminho.toStdString() +
                                     "\": o modelo tem 20000 vértices e 19998 elementos e precisaria de cerca de "));
    EXPECT_THAT(mensagem, HasSubstr(" MB de memória para ser importado, mas este computador tem só 1 MB livres."));
    // The same file with 64 MB must be accepted, which shows that the refusal came from the limit
    // and not from the contents.
    EXPECT_FALSE(LeObj(caminho, 64 * 1024 * 1024).empty());
}

TEST(LeObj, TakesAModelInTheMemoryItsRefusalsSayItNeeds) {
    // Each step is checked before it is taken (reading, laying out the wireframes,
    // making the objects): a refusal names more than there is, and given what the
    // refusals name the model is taken in a few steps.
    std::string vertices, faces, pontos, linhas;
    // Places the vertices on a grid 173 wide: k = 174 gives x = 1, y = 1.
    for (int k = 0; k < 30000; ++k) vertices += "v " + std::to_string(k % 173) + " " + std::to_string(k / 173) + " 0\n";
    for (int k = 1; k + 174 <= 30000; ++k)
        faces += "f " + std::to_string(k) + " " + std::to_string(k + 1) + " " + std::to_string(k + 174) + "\n";
    for (int k = 1; k <= 30000; ++k) pontos += "g p" + std::to_string(k) + "\np " + std::to_string(k) + "\n";
    for (int k = 1; k + 1 <= 30000; k += 2) linhas += "l " + std::to_string(k) + " " + std::to_string(k + 1) + "\n";
    // Four shapes of model that use memory differently: shared edges, 30000 groups of one point,
    // edges with no vertex in common, and vertices alone.
    for (const std::string& elementos : {faces, pontos, linhas, std::string()}) {
        QTemporaryDir pasta;
        const QString caminho = pasta.filePath(QStringLiteral("modelo.obj"));
        Escreve(caminho, QByteArray::fromStdString(vertices + elementos));
        std::size_t megabytes = 1;
        // Starts at 1 MB and raises the limit to whatever the last refusal asked for, until the
        // import succeeds. Only TErroArquivo counts as a refusal; an exception of another type
        // escapes and fails the test.
        for (int refusas = 0;; ++refusas) {
            std::string mensagem;
            try {
                EXPECT_FALSE(LeObj(caminho, megabytes << 20).empty());
                break;
            } catch (const TErroArquivo& erro) {
                mensagem = erro.what();
            }
            // Three refusals are allowed, one for each step that checks the memory; a fourth
            // fails.
            ASSERT_LT(refusas, 3) << mensagem;
            const std::string antes = "precisaria de cerca de ";
            const std::size_t lugar = mensagem.find(antes);
            ASSERT_NE(lugar, std::string::npos) << mensagem;
            // stoul stops at the first character that is not a digit, so it reads the number in
            // front of " MB".
            const std::size_t pede = std::stoul(mensagem.substr(lugar + antes.size()));
            // A refusal must name more than was offered. Otherwise its estimate would contradict
            // it, and the next attempt would be no better than this one.
            ASSERT_GT(pede, megabytes) << mensagem;
            megabytes = pede;
        }
    }
}

#if !defined(__SANITIZE_ADDRESS__)
// A file of tags, which the reader would copy into every shape, read in a child
// whose address space is limited: the import takes what its few vertices need.
TEST(LeObj, TagsTakeNoMemory) {
    // AddressSanitizer reserves a vast range of addresses for itself, which the limit set below
    // could not accommodate, so the test is left out of such builds.
    QByteArray texto = "v 0 0 0\nv 1 0 0\nv 0 1 0\n";
    // The 50 groups share one name and one triangle, so they count as a single group and must give
    // a single object.
    for (int k = 0; k < 50; ++k) texto += "o parte\nf 1 2 3\nt a 8192/8192/8192\n";
    while (texto.size() < 76 * 1024) texto += "t a 8192/8192/8192\n";
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("etiquetas.obj"));
    Escreve(caminho, texto);
    // The limit is set in a child process because it holds for the whole process and would
    // otherwise weigh on the tests that follow.
    const pid_t filho = fork();
    ASSERT_GE(filho, 0);
    if (filho == 0) {
        // The first field of statm is the size of the address space in pages. The child inherits
        // everything the parent had mapped, so the limit has to be that size plus an allowance. If
        // the field cannot be read, the allowance alone is the limit.
        long paginas = 0;
        if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(statm, "%ld", &paginas) != 1) paginas = 0;
            std::fclose(statm);
        }
        // Pages are taken as 4096 bytes, with 256 MB on top for the import. An allocation that
        // would pass the limit fails, which C++ code normally sees as std::bad_alloc.
        const rlimit limite{static_cast<rlim_t>(paginas) * 4096 + (256u << 20), RLIM_INFINITY};
        setrlimit(RLIMIT_AS, &limite);
        try {
            // Ends the child at once with _exit, so that it neither carries on with the parent's
            // remaining tests nor flushes output buffers copied from it. The code tells the
            // outcome: 0 for one object, 2 for another number of them, 1 for an exception.
            _exit(LeObj(caminho).size() == 1 ? 0 : 2);
        } catch (...) {
            _exit(1);
        }
    }
    int estado = 0;
    ASSERT_EQ(waitpid(filho, &estado, 0), filho);
    // A child killed by a signal has no exit status, so this has to hold before the status is
    // read.
    ASSERT_TRUE(WIFEXITED(estado));
    EXPECT_EQ(WEXITSTATUS(estado), 0);
}
#endif

// ---- Files that are refused ----

struct TCasoRuim {
    // Motivo need only be a part of the message, so a case can leave out wording that another case
    // already covers.
    const char* Nome;
    QByteArray Texto;
    const char* Motivo;
};
void PrintTo(const TCasoRuim& caso, std::ostream* saida) { *saida << caso.Nome; }

QByteArray FaceGrande() {
    QByteArray texto, face = "f";
    for (int k = 1; k <= 300; ++k) {
        texto += "v " + QByteArray::number(std::cos(k)) + " " + QByteArray::number(std::sin(k)) + " 0\n";
        face += " " + QByteArray::number(k);
    }
    return texto + face + "\n";
}

// "g Longo" and 200,000 vertices: megabytes, so that what follows is read in a
// later part of the file than its start.
const QByteArray& Longo() {
    static const QByteArray texto = [] {
        QByteArray longo = "g Longo\n";
        for (int k = 1; k <= 200000; ++k) longo += "v " + QByteArray::number(k) + " 0 0\n";
        return longo;
    }();
    return texto;
}

const TCasoRuim CasosRuins[] = {
    {"Empty", "", "o arquivo está vazio."},
    {"Blank", " \r\n\t\n", "o arquivo está vazio."},
    {"OnlyComments", "# nothing here\n", "não é um modelo OBJ: não tem nenhum vértice"},
    {"AScene", "{\n    \"arquivo\": {\n        \"formato\": \"QTZ8270-cena\"\n    }\n}\n",
     "não é um modelo OBJ: não tem nenhum vértice"},
    {"Binary", QByteArray("\x89PNG\r\n\x1a\nv 1 2 3\n\0\0", 19), "não é um modelo OBJ: não é um arquivo de texto."},
    {"FaceBeyondTheVertices", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 9\n",
     "o modelo usa o vértice 9, mas o arquivo só tem 3 vértices."},
    {"LineBeyondTheVertices", "v 0 0 0\nv 1 0 0\ng Cerca\nl 1 2\nl 2 4\n",
     "o grupo \"Cerca\" usa o vértice 4, mas o arquivo só tem 2 vértices."},
    {"PointBeyondTheVertices", "v 0 0 0\no Marco\np 2\n", "o grupo \"Marco\" usa o vértice 2"},
    // Comments, normals and texture coordinates before the fault keep its line.
    {"VertexZero", "# modelo\nv 0 0 0\nvn 0 0 1\nvt 0 1\nv 1 0 0\np 0\n",
     "na linha 6, um elemento \"p\" nomeia o vértice 0 ou algo que não é um número de vértice."},
    {"VertexZeroAfterLoneCarriageReturns", "v 0 0 0\rv 1 0 0\r\rf 1/1 2/1 0/1\r", "na linha 4, um elemento \"f\""},
    {"VertexThatIsNoNumber", "v 0 0 0\nv 1 0 0\nv 0 1 0\n\nf 1 x 3\n", "na linha 5, um elemento \"f\""},
    {"RelativeBeforeTheFirst", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf -1 -2 -5\n",
     "o modelo usa um índice relativo que aponta antes do primeiro vértice."},
    {"FaceOfMoreThan255Vertices", FaceGrande(), "na linha 301, o modelo tem uma face de mais de 255 vértices"},
    // Each vertex number is checked as written, not as the reader's arithmetic
    // would wrap it, in faces, lines and points alike.
    {"IndexThatWrapsAt2To32", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 4294967299\n",
     "na linha 4, o modelo usa o vértice 4294967299, mas o arquivo só tem 3 vértices."},
    {"IndexBeyondEveryInteger", "v 0 0 0\nv 1 0 0\nl 1 2\nl 2 123456789012345678901234567890\n",
     "na linha 4, o modelo usa o vértice 123456789012345678901234567890, mas o arquivo só tem 2 vértices."},
    {"TwoVertexFaceBeyond", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 99\n",
     "na linha 4, o modelo usa o vértice 99, mas o arquivo só tem 3 vértices."},
    {"LoneLineBeyond", "v 0 0 0\nv 1 0 0\nf 1 2 1\ng Cerca\nl 77\n",
     "na linha 5, o grupo \"Cerca\" usa o vértice 77, mas o arquivo só tem 2 vértices."},
    {"RelativeBeforeTheFirstOnItsLine", "v 0 0 0\nf -1 -1 -1\nv 1 0 0\nl -3 1\n",
     "na linha 4, o modelo usa um índice relativo que aponta antes do primeiro vértice."},
    {"VertexNumberWithLetters", "v 0 0 0\nv 1 0 0\nl 1 2x\n", "na linha 3, um elemento \"l\" nomeia o vértice 0"},
    // Numbers that the reader would take wrong, overflow on or pass over.
    {"ExponentBeyondTheIntRange", "v 0 0 0\nv 1e2147483648 0 0\np 1 2\n",
     "na linha 2, a coordenada \"1e2147483648\" vai além do maior número que o programa representa."},
    {"CoordinateBeyondADouble", "v 0 0 0\nv -2e308 0 0\n", "na linha 2, a coordenada \"-2e308\" vai além"},
    {"CoordinateThatIsNoNumber", "o Casa\nv 1 x 3\n", "na linha 2, a coordenada \"x\" não é um número."},
    {"CoordinateWithAComma", "v 1,5 0 0\n", "na linha 1, a coordenada \"1,5\" não é um número."},
    {"InfiniteCoordinate", "v 0 0 0\n\nv inf 0 0\n", "na linha 3, a coordenada \"inf\" não é um número finito."},
    {"NaNCoordinate", "v 0 nan 0\n", "na linha 1, a coordenada \"nan\" não é um número finito."},
    {"LongWordIsQuotedByItsStart", "v 0 0 " + QByteArray(5000, 'z') + "\n",
     "na linha 1, a coordenada \"zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz…\" não é um número."},
    {"TooFewCoordinates", "v 0 0 0\nv 1 2\n", "na linha 2, um vértice tem menos de três coordenadas."},
    // Far into a large file, the line, the group and the vertices counted are the
    // whole file's, and the first fault in the file is the one told.
    {"FaultFarIntoTheFile", Longo() + "l 1 x\n", "na linha 200002, um elemento \"l\" nomeia o vértice 0"},
    {"FirstOfTwoFaultsFarApart", Longo() + "v 1 x 0\n" + Longo() + "v y 0 0\n",
     "na linha 200002, a coordenada \"x\" não é um número."},
    {"RelativeBeforeTheFirstFarIntoTheFile", Longo() + "l -1 -200001\n",
     "na linha 200002, o grupo \"Longo\" usa um índice relativo que aponta antes do primeiro vértice."},
    {"BeyondTheVerticesFarIntoTheFile", Longo() + "l 1 2\n" + Longo() + "l 1 400005\n",
     "na linha 400004, o grupo \"Longo\" usa o vértice 400005, mas o arquivo só tem 400000 vértices."},
    {"FirstOfTheLargestFarApart", Longo() + "l 1 999999\n" + Longo() + "g Outro\nl 1 999999\n",
     "na linha 200002, o grupo \"Longo\" usa o vértice 999999, mas o arquivo só tem 400000 vértices."},
};

class ObjRuim : public ::testing::TestWithParam<TCasoRuim> {};

TEST_P(ObjRuim, IsRefusedWithItsFault) {
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("ruim.obj"));
    Escreve(caminho, GetParam().Texto);
    // Uses the default memory limit, so the refusal has to come from the text itself. The message
    // must open with the file's path and go on to the reason.
    const std::string mensagem = Erro([&] { LeObj(caminho); });
    EXPECT_THAT(mensagem, StartsWith("Não foi possível ler o arquivo \"" + caminho.toStdString() + "\": "));
    EXPECT_THAT(mensagem, HasSubstr(GetParam().Motivo));
}

INSTANTIATE_TEST_SUITE_P(Arquivos, ObjRuim, ::testing::ValuesIn(CasosRuins),
                         [](const auto& caso) { return std::string(caso.param.Nome); });

TEST(LeObj, RefusesAFileThatIsNotThere) {
    QTemporaryDir pasta;
    EXPECT_THAT(Erro([&] { LeObj(pasta.filePath(QStringLiteral("nenhum.obj"))); }), HasSubstr("o arquivo não existe."));
}

// ---- Export ----

class GravaObjTeste : public ::testing::Test {
protected:
    // The fixture's scene holds one object of each kind and then a wireframe with an awkward link
    // table, so it is the eighth object. GoogleTest builds a new fixture for each test, so changes
    // to the scene do not carry over.
    GravaObjTeste() {
        CenasTeste::AdicionaUmDeCada(cena_);
        // Links both ways between 1 and 2, one naming no vertex, one after a 0.
        cena_.Adicionar(
            CenasTeste::WireFrame("Ida e volta", {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}},
                                  {{2, 3, 0, 0, 0, 0}, {1, 9, 3, 0, 0, 0}, {0, 1, 0, 0, 0, 0}}));
        caminho_ = pasta_.filePath(QStringLiteral("cena.obj"));
    }
    // Splitting at line feeds gives one last empty string when the text ends with a line feed,
    // which is the "" that closes the expected list.
    std::vector<std::string> Linhas() {
        std::vector<std::string> linhas;
        for (const QByteArray& linha : Conteudo(caminho_).split('\n')) linhas.push_back(linha.toStdString());
        return linhas;
    }

    // Deletes the folder and what was exported into it when the fixture is destroyed.
    QTemporaryDir pasta_;
    TCena cena_{TWindow(-233, 233, -262, 262)};
    QString caminho_;
};

TEST_F(GravaObjTeste, WritesEveryKindWithItsStatements) {
    // Vertex numbers run on through the file: P has 1, R 2 and 3, and so on to 41, 42 and 43 for
    // the last wireframe. Of its links, the one to vertex 9 is dropped and the one after the 0 is
    // not reached, as a 0 ends the record, leaving four lines. Knots number control points +
    // degree + 1: five points of degree 3 take 0 to 8, and the curve runs over 3 to 5.
    GravaObj(caminho_, cena_);
    EXPECT_THAT(Linhas(), ElementsAre("# QTZ8270",                                                    //
                                      "o P", "v 12.5 -30.25 0", "p 1",                                //
                                      "o R", "v -150 100 0", "v 90.5 140 10", "l 2 3",                //
                                      "o Casa", "v -100 -100 0", "v -40 -100 0", "v -40 -40 5",       //
                                      "v -70 -10 5", "f 4 5 6 7",                                     //
                                      "o B", "v 0 0 0", "v 0 100 0", "v 100 100 0", "v 100 0 0",      //
                                      "cstype bezier", "deg 3", "curv 0 1 8 9 10 11", "parm u 0 1",   //
                                      "end",                                                          //
                                      "o S", "v -200 150 0", "v -150 220 0", "v -100 150 3",          //
                                      "v -50 220 0", "v 0 150 1",                                     //
                                      "cstype bspline", "deg 3", "curv 3 5 12 13 14 15 16",           //
                                      "parm u 0 1 2 3 4 5 6 7 8", "end",                              //
                                      "o Cubo", testing::_, testing::_, testing::_, testing::_,       //
                                      testing::_, testing::_, testing::_, "v 180 -120 70",            //
                                      "l 17 18", "l 17 19", "l 17 21", "l 18 20", "l 18 22",          //
                                      "l 19 20", "l 19 23", "l 20 24", "l 21 22", "l 21 23",          //
                                      "l 22 24", "l 23 24",                                           //
                                      "o Sup", testing::_, testing::_, testing::_, testing::_,        //
                                      testing::_, testing::_, testing::_, testing::_, testing::_,     //
                                      testing::_, testing::_, testing::_, testing::_, testing::_,     //
                                      testing::_, "v 70 -190 2",                                      //
                                      "cstype bspline", "deg 3 3",                                    //
                                      "surf 3 4 3 4 25 26 27 28 29 30 31 32 33 34 35 36 37 38 39 40", //
                                      "parm u 0 1 2 3 4 5 6 7", "parm v 0 1 2 3 4 5 6 7", "end",      //
                                      "o Ida e volta", "v 0 0 0", "v 10 0 0", "v 10 10 0",            //
                                      "l 41 42", "l 41 43", "l 42 41", "l 42 43",                     //
                                      ""));
}

TEST_F(GravaObjTeste, IsReadByTinyobjloaderAndImportsBackItsPointsLinesPolygonsAndWireframes) {
    GravaObj(caminho_, cena_);
    tinyobj::ObjReader leitor;
    tinyobj::ObjReaderConfig configuracao;
    // With triangulation on, the four-sided "Casa" would be read as two faces instead of the one
    // that was written.
    configuracao.triangulate = false;
    ASSERT_TRUE(leitor.ParseFromFile(caminho_.toStdString(), configuracao)) << leitor.Error();
    // The vertices of the curves and the surface count here too, though their statements are
    // passed over. The list is flat, three numbers to a vertex.
    EXPECT_EQ(leitor.GetAttrib().vertices.size(), 3u * 43);
    std::vector<std::string> formas;
    for (const tinyobj::shape_t& forma : leitor.GetShapes())
        formas.push_back(forma.name + ": " + std::to_string(forma.points.indices.size()) + " p, " +
                         std::to_string(forma.lines.num_line_vertices.size()) + " l, " +
                         std::to_string(forma.mesh.num_face_vertices.size()) + " f");
    // The curves and the surface are free-form statements, which it passes over.
    EXPECT_THAT(formas, ElementsAre("P: 1 p, 0 l, 0 f", "R: 0 p, 1 l, 0 f", "Casa: 0 p, 0 l, 1 f",
                                    "Cubo: 0 p, 12 l, 0 f", "Ida e volta: 0 p, 4 l, 0 f"));

    const auto objetos = LeObj(caminho_);
    EXPECT_THAT(Nomes(objetos), ElementsAre("P", "R", "Casa", "Cubo", "Ida e volta"));
    ASSERT_EQ(objetos.size(), 5u);
    EXPECT_EQ(CenaExata::Objeto(*objetos[0]), CenaExata::Objeto(cena_.DisplayFile(1)));
    const auto& reta = static_cast<const TReta&>(cena_.DisplayFile(2));
    // OBJ has no separate kind for a straight line, so the TReta returns as a wireframe with a
    // single edge.
    EXPECT_EQ(Segmentos(ComoWireFrame(*objetos[1])), Ordenados({{Xyz(reta.PontoInicial), Xyz(reta.PontoFinal)}}));
    const auto& casa = static_cast<const TPoligono&>(cena_.DisplayFile(3));
    std::vector<TSegmento> lados;
    // i % 4 + 1 is the next corner, and leads from 4 back to 1 to close the polygon.
    for (int i = 1; i <= 4; ++i) lados.push_back({Xyz(casa.ObterPonto(i)), Xyz(casa.ObterPonto(i % 4 + 1))});
    EXPECT_EQ(Segmentos(ComoWireFrame(*objetos[2])), Ordenados(lados));
    EXPECT_EQ(Segmentos(ComoWireFrame(*objetos[3])), Segmentos(static_cast<const TObjeto3d&>(cena_.DisplayFile(6))));
    // The edge linked both ways is one edge.
    EXPECT_EQ(Segmentos(ComoWireFrame(*objetos[4])),
              Ordenados({{{0, 0, 0}, {10, 0, 0}}, {{0, 0, 0}, {10, 10, 0}}, {{10, 0, 0}, {10, 10, 0}}}));
}

TEST(GravaObj, WritesEveryDigitAndNamesOnOneLine) {
    TCena cena(TWindow(-233, 233, -262, 262));
    // A raw line feed in the name would end the "o" statement and leave the rest as a line of its
    // own. Line feed and tab are therefore written as spaces, and the space at the end is dropped.
    cena.Adicionar(std::make_unique<TPonto>("dois\nnomes\tjuntos ", 0.1 + 0.2, -0.0, 1e-300));
    // An object without a name is written as "objeto" and its position in the scene, here 2.
    cena.Adicionar(std::make_unique<TPonto>("", 1.0 / 3, 123456789012345678.0, 5e-324));
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("numeros.obj"));
    GravaObj(caminho, cena);
    // Numbers have the fewest digits that still read back to the same double: 0.1 + 0.2 needs
    // seventeen, while 123456789012345678 can end in 80. The sign of -0.0 is kept.
    EXPECT_EQ(Conteudo(caminho), "# QTZ8270\n"
                                 "o dois nomes juntos\nv 0.30000000000000004 -0 1e-300\np 1\n"
                                 "o objeto 2\nv 0.3333333333333333 123456789012345680 5e-324\np 2\n");
}

TEST(GravaObj, InPerspectiveWritesTheModelAsInParallel) {
    TCena cena(TWindow(-233, 233, -262, 262));
    cena.Adicionar(std::make_unique<TReta>("R", TPonto("R", 1, 2, 0), TPonto("R", 3, 4, -7.5)));
    // Switches the scene to perspective before the export. The file must still hold the
    // coordinates the line was made with, including the depth of -7.5.
    DefinirProjecao(cena, true);
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("r.obj"));
    GravaObj(caminho, cena);
    EXPECT_EQ(Conteudo(caminho), "# QTZ8270\no R\nv 1 2 0\nv 3 4 -7.5\nl 1 2\n");
}

TEST(GravaObj, RefusesACoordinateThatIsNotFiniteAndLeavesTheEarlierFile) {
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("cena.obj"));
    // Something to lose: a refused export must leave this text as it was.
    Escreve(caminho, "# o que havia\n");
    TCena cena(TWindow(-233, 233, -262, 262));
    // A good object comes first, so the fault is met at the second one and the message has to give
    // that position and name.
    cena.Adicionar(std::make_unique<TPonto>("ok", 1, 2, 3));
    cena.Adicionar(CenasTeste::ComPontos<TPoligono>("Longe", {{1, 2, 3}, {std::numeric_limits<double>::infinity(), 0, 0}}));
    EXPECT_EQ(Erro([&] { GravaObj(caminho, cena); }),
              "Não foi possível gravar o arquivo \"" + caminho.toStdString() +
                  "\": o objeto 2 (\"Longe\") tem uma coordenada que não é um número finito, que o formato OBJ não "
                  "tem como escrever.");
    EXPECT_EQ(Conteudo(caminho), "# o que havia\n");
    // Hidden files are listed as well, so a temporary file left behind by the refused export would
    // show.
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("cena.obj")});
    // Takes out the object with the infinity, so that the missing folder is the only reason left
    // for the next export to fail.
    cena.Excluir(2);
    EXPECT_THAT(Erro([&] { GravaObj(pasta.filePath(QStringLiteral("falta/cena.obj")), cena); }),
                HasSubstr("não existe."));
}

}  // namespace
