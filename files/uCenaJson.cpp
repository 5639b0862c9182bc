/*
 * Turns a scene into JSON text and reads such text back into a TConteudoCena. TextoDaCena sizes
 * the buffer, picks the version and hands each slot to GravaObjeto, and an object that breaks a
 * rule throws, so no partial text is returned. ConteudoDoDocumento checks the header before the
 * other fields, then sends the objects through ObjetoLido, which learns class and name and picks
 * the kind's reader: Le takes its fields in the order met, Objeto builds the result. In the
 * parallel way one thread cuts the list into TTrecho runs whose empty places are filled later, so
 * the text's order is kept. The field lists and the enums beside them share their indexes and must
 * change together.
 */
#include "files/uCenaJson.h"

#include <QLocale>
#include <QScopeGuard>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

#include "curves/uBezier.h"
#include "curves/uSpline.h"
#include "curves/uSuperficie.h"
#include "model/UPonto.h"
#include "model/uObjeto3d.h"
#include "model/uPoligono.h"
#include "model/uReta.h"
#include "files/uLigacao.h"
#include "files/uEscritorJson.h"
#include "platform/uEmParalelo.h"
#include "platform/uEntregas.h"
#include "viewing/uClasse.h"

namespace {

using TLigacoes = std::array<double, TObjeto3d::MaxLigacoes>;

// The kinds as the file names them.
QString NomesNoArquivo() {
    QStringList nomes;
    for (const TDescricaoClasse& descricao : Classes) nomes << QString::fromLatin1(descricao.Nome);
    return nomes.join(QStringLiteral(", "));
}

// The column (1 to 6) of the first link that the drawing reads (those before the
// first 0) and that names no vertex; 0 when every one names a vertex.
int LigacaoSemVertice(const TLigacoes& ligacoes, int numVertices) {
    // The first 0 ends the row, so later columns are not looked at. With 8 vertices, {1, 2, 9, 0,
    // 0, 0} gives 3, while {1, 2, 0, 9, 0, 0} gives 0.
    for (int j = 1; j <= TObjeto3d::MaxLigacoes && ligacoes[j - 1] != 0.0; ++j)
        if (!VerticeDaLigacao(ligacoes[j - 1], numVertices)) return j;
    return 0;
}

// ---- Writing ----

void Coordenadas(TEscritorJson& json, double x, double y, double z) {
    json.AbreLista();
    json.Numero(x);
    json.Numero(y);
    json.Numero(z);
    json.FechaLista();
}

// Rows count from 1, as the vertices and the control points do.
void Coordenadas(TEscritorJson& json, const TMatriz& pontos, int linha) {
    const double* xyz = pontos.Linha(linha);
    Coordenadas(json, xyz[0], xyz[1], xyz[2]);
}

// A point of an object: its coordinates, and its own name when it differs from the
// object's (the axes' ends have none).
void PontoDoObjeto(TEscritorJson& json, const TPonto& ponto, const std::string& nomeDoObjeto) {
    json.AbreLista();
    json.Numero(ponto.X);
    json.Numero(ponto.Y);
    json.Numero(ponto.Z);
    // PontoLido gives the object's name back to a point of three items, so leaving out an equal
    // name loses nothing. An empty name that differs from the object's is written as "".
    if (ponto.Nome != nomeDoObjeto) json.Texto(ponto.Nome);
    json.FechaLista();
}

// Serves polygons, Bézier curves and splines alike through their common base. Points are numbered
// from 1, and the list's order is what rebuilds the figure on reading.
void PontosDe(TEscritorJson& json, const TObjetoPontos& objeto) {
    json.Campo("pontos");
    json.AbreLista();
    for (int i = 1; i <= objeto.NumPontos(); ++i) PontoDoObjeto(json, objeto.ObterPonto(i), objeto.Nome);
    json.FechaLista();
}

[[noreturn]] void FalhaNoObjeto(int slot, const TObjeto& objeto, const QString& motivo) {
    // The three texts go into a single arg call, which replaces the markers in one pass. With
    // chained calls, a "%3" inside an object's name would be taken for a marker.
    throw TFalhaConteudo(QStringLiteral("o objeto %1 (\"%2\") %3")
                             .arg(QString::number(slot), QString::fromStdString(objeto.Nome), motivo)
                             .toStdString());
}

// Checked whole before a byte of it is written.
void ConfereWireFrame(const TObjeto3d& objeto, int slot) {
    const int n = objeto.QuantidadeVertices();
    // This comes before the rows are looked at, so a table too large is refused without going
    // through its links.
    if (n > TObjeto3d::MaxVertices)
        FalhaNoObjeto(slot, objeto,
                      QStringLiteral("tem %1 vértices, mais do que os %2 de uma tabela de vértices").arg(n).arg(TObjeto3d::MaxVertices));
    for (int i = 1; i <= n; ++i) {
        TLigacoes linha{};
        std::copy_n(objeto.MatrizLigacoes.Linha(i), TObjeto3d::MaxLigacoes, linha.begin());
        // The column found counts from 1 and 0 means no fault, hence linha[j - 1] in the message.
        if (const int j = LigacaoSemVertice(linha, n))
            FalhaNoObjeto(slot, objeto,
                          QStringLiteral("tem no vértice %1 uma ligação a %2, que não nomeia nenhum dos seus %3 vértices")
                              .arg(i)
                              .arg(linha[j - 1])
                              .arg(n));
    }
}

// Relies on ConfereWireFrame having passed the object first. Each row of links goes out with all
// MaxLigacoes columns, the zeros after the last link included, because the reader fills a whole
// TLigacoes per vertex.
void GravaWireFrame(TEscritorJson& json, const TObjeto3d& objeto) {
    const int n = objeto.QuantidadeVertices();
    json.Campo("vertices");
    json.AbreLista();
    for (int i = 1; i <= n; ++i) Coordenadas(json, objeto.MatrizVertices, i);
    json.FechaLista();
    json.Campo("ligacoes");
    json.AbreLista();
    for (int i = 1; i <= n; ++i) {
        json.AbreLista();
        const double* ligacoes = objeto.MatrizLigacoes.Linha(i);
        for (int j = 0; j < TObjeto3d::MaxLigacoes; ++j) json.Numero(ligacoes[j]);
        json.FechaLista();
    }
    json.FechaLista();
}

// A colour as "#RRGGBB".
std::string TextoDaCor(std::uint32_t rgb) {
    constexpr char Digitos[] = "0123456789ABCDEF";
    std::string texto = "#000000";
    // Filled from the right, one hexadecimal digit for each four bits: 0x1A2B3C puts C at place 6,
    // then B at 5, and so on down to 1 at place 1, giving "#1A2B3C". Bits above the lowest 24 are
    // dropped.
    for (int i = 6; i >= 1; --i, rgb >>= 4) texto[static_cast<std::size_t>(i)] = Digitos[rgb & 0xF];
    return texto;
}

// A colour that is not set leaves no field at all, so it comes back unset, which is different from
// a colour set to black ("#000000").
void GravaCor(TEscritorJson& json, const char* campo, const std::optional<std::uint32_t>& cor) {
    if (!cor) return;
    json.Campo(campo);
    json.Texto(TextoDaCor(*cor));
}

// No text of the scene is longer: every number at its longest
// ("-2.2250738585072014e-308" and a comma), every byte of a name escaped ("\u00XX"),
// and room for the brackets and names of the fields. Its buffer is then made once.
std::size_t TamanhoMaximo(const TCena& cena) {
    constexpr std::size_t PorNumero = 25, PorPonto = 3 * PorNumero + 8, PorObjeto = 256, PorByteDeNome = 6;
    // Starts with the room for the scene's own fields, then adds each object. PorPonto is 3 * 25 +
    // 8 = 83, so a polygon named "A" with three points of the same name adds 256 + 6 + 3 * (83 +
    // 6) = 529 bytes.
    std::size_t tamanho = PorObjeto;
    for (int slot = 1; slot <= cena.NumObjetos(); ++slot) {
        const TObjeto& objeto = cena.DisplayFile(slot);
        tamanho += PorObjeto + PorByteDeNome * objeto.Nome.size();
        // ClasseDe decides which cast below is valid. A kind that gains new fields in GravaObjeto
        // must count them here too, or the text may outgrow the room reserved.
        switch (ClasseDe(objeto)) {
            case TClasse::Ponto: tamanho += PorPonto; break;
            case TClasse::Reta: {
                const auto& reta = static_cast<const TReta&>(objeto);
                tamanho += 2 * PorPonto + PorByteDeNome * (reta.PontoInicial.Nome.size() + reta.PontoFinal.Nome.size());
                break;
            }
            case TClasse::Poligono:
            case TClasse::Bezier:
            case TClasse::Spline: {
                const auto& pontos = static_cast<const TObjetoPontos&>(objeto);
                for (int i = 1; i <= pontos.NumPontos(); ++i)
                    tamanho += PorPonto + PorByteDeNome * pontos.ObterPonto(i).Nome.size();
                break;
            }
            case TClasse::WireFrame: {
                const std::size_t vertices = static_cast<std::size_t>(static_cast<const TObjeto3d&>(objeto).QuantidadeVertices());
                // With six links a vertex takes 83 + 6 * 25 + 4 = 237 bytes, the 4 being for the
                // brackets and commas of its row of links.
                tamanho += vertices * (PorPonto + TObjeto3d::MaxLigacoes * PorNumero + 4);
                break;
            }
            case TClasse::Superficie: tamanho += TSuperficie::NumPontosControle * PorPonto; break;
            // Adds nothing, since GravaObjeto refuses such an object and no text comes of the
            // scene.
            case TClasse::Outra: break;
        }
    }
    return tamanho;
}

constexpr std::string_view NomeLiangBarsky = "Liang-Barsky";

// The version stands in the header, written before any object, so the display file is gone through
// ahead of the writing. It stops at the first object with a colour. A new field that version 1
// lacks needs its own test here.
bool PrecisaDaVersao2(const TCena& cena) {
    if (cena.AlgoritmoRecorte != TAlgoritmoRecorte::CohenSutherland) return true;
    for (int slot = 1; slot <= cena.NumObjetos(); ++slot) {
        const TAparencia& aparencia = cena.DisplayFile(slot).Aparencia;
        if (aparencia.Traco || aparencia.Preenchimento) return true;
    }
    return false;
}

// Both refusals come before AbreObjeto. The class and the name go first, then the colours that are
// set, then the kind's own fields under the names that the lists of the reading part expect; a
// name changed on one side must change on the other.
void GravaObjeto(TEscritorJson& json, const TObjeto& objeto, int slot) {
    const TClasse classe = ClasseDe(objeto);
    if (classe == TClasse::Outra) FalhaNoObjeto(slot, objeto, QStringLiteral("é de uma classe que o formato não conhece"));
    if (classe == TClasse::WireFrame) ConfereWireFrame(static_cast<const TObjeto3d&>(objeto), slot);
    json.AbreObjeto();
    json.Campo("classe");
    json.Texto(NomeDaClasse(classe));
    json.Campo("nome");
    json.Texto(objeto.Nome);
    GravaCor(json, "cor", objeto.Aparencia.Traco);
    GravaCor(json, "preenchimento", objeto.Aparencia.Preenchimento);
    switch (classe) {
        case TClasse::Ponto: {
            const auto& ponto = static_cast<const TPonto&>(objeto);
            json.Campo("ponto");
            Coordenadas(json, ponto.X, ponto.Y, ponto.Z);
            break;
        }
        case TClasse::Reta: {
            const auto& reta = static_cast<const TReta&>(objeto);
            json.Campo("pontos");
            json.AbreLista();
            PontoDoObjeto(json, reta.PontoInicial, reta.Nome);
            PontoDoObjeto(json, reta.PontoFinal, reta.Nome);
            json.FechaLista();
            break;
        }
        case TClasse::Poligono:
        case TClasse::Bezier:
        case TClasse::Spline: PontosDe(json, static_cast<const TObjetoPontos&>(objeto)); break;
        case TClasse::WireFrame: GravaWireFrame(json, static_cast<const TObjeto3d&>(objeto)); break;
        case TClasse::Superficie: {
            json.Campo("pontos");
            json.AbreLista();
            // Control points are written in the order of their rows, counted from 1, and without
            // names. The surface's reader therefore takes bare coordinates and hands them to
            // DefinirPonto in the same order.
            for (int k = 1; k <= TSuperficie::NumPontosControle; ++k)
                Coordenadas(json, static_cast<const TSuperficie&>(objeto).MatrizPontos, k);
            json.FechaLista();
            break;
        }
        // Not reached: this class was refused at the top of the function.
        case TClasse::Outra: break;
    }
    json.FechaObjeto();
}

// ---- Reading ----

constexpr std::uint32_t Bit(std::size_t campo) { return std::uint32_t{1} << campo; }

// Throws "falta o campo" for the first of nomes[primeiro..fim) that was not found.
void ExigeCampos(const TValorJson& objeto, std::span<const std::string_view> nomes, std::uint32_t achados,
                 std::size_t primeiro, std::size_t fim) {
    // Bit n of achados stands for nomes[n], so a list may hold at most 32 names. The range leaves
    // out fim: VerificaCabecalho asks for 0 to 1 to check "formato" alone.
    for (std::size_t campo = primeiro; campo < fim; ++campo)
        if ((achados & Bit(campo)) == 0) objeto.FaltaCampo(nomes[campo]);
}

constexpr const char* NumerosXYZ = "números (X, Y, Z)";

std::array<double, 3> CoordenadasLidas(TValorJson& valor) {
    std::array<double, 3> xyz{};
    valor.Numeros(xyz, NumerosXYZ);
    return xyz;
}

// In an object named "P", [1, 2, 3] gives a point named "P", [1, 2, 3, "Q"] one named "Q", and [1,
// 2, 3, ""] one with an empty name. This undoes what PontoDoObjeto writes.
TPonto PontoLido(TValorJson& valor, const std::string& nomeDoObjeto) {
    // Counted before the items are read, so that the switch below can go by position alone: its
    // default case can then only be the fourth item, the name.
    const std::size_t itens = valor.Quantidade();
    if (itens != 3 && itens != 4)
        valor.Falha(QStringLiteral("deveria haver 3 números (X, Y, Z) e, quando difere do nome do objeto, o nome do "
                                   "ponto, mas há %1 itens")
                        .arg(itens));
    TPonto ponto("", 0, 0, 0);
    std::size_t i = 0;
    valor.ParaCadaItem([&](TValorJson& item) {
        switch (i++) {
            case 0: ponto.X = item.Numero(); break;
            case 1: ponto.Y = item.Numero(); break;
            case 2: ponto.Z = item.Numero(); break;
            default: ponto.Nome = item.Texto();
        }
    });
    if (itens == 3) ponto.Nome = nomeDoObjeto;
    return ponto;
}

// A colour: "#RRGGBB" in hexadecimal.
std::uint32_t CorLida(TValorJson& valor) {
    const std::string_view texto = valor.Texto();
    std::uint32_t rgb = 0;
    // The order of the tests matters: the size is known to be 7 before texto[0] and begin() + 1
    // are touched, which an empty text would not allow.
    const bool valida = texto.size() == 7 && texto[0] == '#' &&
                        std::all_of(texto.begin() + 1, texto.end(), [&rgb](char c) {
                            const int digito = c >= '0' && c <= '9'   ? c - '0'
                                               : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                               : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                                                      : -1;
                            // Each digit moves the earlier ones four bits up: "#ff8000" goes
                            // through 0xF, 0xFF, 0xFF8 and ends as 0xFF8000. A wrong character
                            // mixes -1 into rgb, but it also makes valida false, so that value is
                            // not returned.
                            rgb = rgb << 4 | static_cast<std::uint32_t>(digito);
                            return digito >= 0;
                        });
    if (!valida) valor.Falha(QStringLiteral("a cor deveria ser \"#RRGGBB\", em hexadecimal"));
    return rgb;
}

// The fields of each kind's objects: the class and the name, read before the
// others; the colours; then the kind's own, every one of which must be there.
enum TCampoDoObjeto : std::size_t { CampoClasse, CampoNome, CampoCor, CampoPreenchimento, CampoProprio };
// The place of a name in these lists is the number handed to Le. The first four must stand as in
// TCampoDoObjeto, and the kind's own start at index 4, CampoProprio.
constexpr std::string_view CamposDoPonto[] = {"classe", "nome", "cor", "preenchimento", "ponto"};
// TLeitorWireFrame tells its two fields apart by index: "vertices" is CampoProprio and "ligacoes"
// the one after it.
constexpr std::string_view CamposDoWireFrame[] = {"classe", "nome", "cor", "preenchimento", "vertices", "ligacoes"};
constexpr std::string_view CamposDePontos[] = {"classe", "nome", "cor", "preenchimento", "pontos"};

// Each kind's reader takes its own fields (Le, with the index of the field in its
// list) in the order of the text, and makes the object once all are read.
struct TLeitorPonto {
    std::string Nome;
    std::array<double, 3> Xyz{};

    // The kind has a single field of its own, so the index is not needed.
    void Le(std::size_t, TValorJson& ponto) { Xyz = CoordenadasLidas(ponto); }
    // Moves the name out, so it can be called once only, as ObjetoComCampos does.
    std::unique_ptr<TObjeto> Objeto(TValorJson&) { return std::make_unique<TPonto>(std::move(Nome), Xyz[0], Xyz[1], Xyz[2]); }
};

struct TLeitorReta {
    std::string Nome;
    std::vector<TPonto> Pontas;

    void Le(std::size_t, TValorJson& pontos) {
        // Objeto takes Pontas[0] and Pontas[1] without a check of its own, so it depends on
        // exactly two items being asked for here.
        pontos.ParaCadaItem(2, "pontos", [&](TValorJson& ponto) { Pontas.push_back(PontoLido(ponto, Nome)); });
    }
    std::unique_ptr<TObjeto> Objeto(TValorJson&) {
        return std::make_unique<TReta>(std::move(Nome), std::move(Pontas[0]), std::move(Pontas[1]));
    }
};

template <class TObjetoDePontos>
struct TLeitorDePontos {
    // Made by ObjetoDaClasse with its name already set and filled in place, so that a long list of
    // points is not held twice. It is null once Objeto has handed it over.
    std::unique_ptr<TObjetoDePontos> Lido;

    void Le(std::size_t, TValorJson& pontos) {
        pontos.ParaCadaItem([&](TValorJson& item) {
            const TPonto ponto = PontoLido(item, Lido->Nome);
            // AdicionarPonto is given coordinates only, so a point of zeros is added first and
            // then replaced whole, which brings the point's own name along. Points count from 1,
            // so NumPontos() is the one just added.
            Lido->AdicionarPonto(0, 0, 0);
            Lido->ObterPonto(Lido->NumPontos()) = ponto;
        });
    }
    std::unique_ptr<TObjeto> Objeto(TValorJson&) { return std::move(Lido); }
};

struct TLeitorSuperficie {
    std::unique_ptr<TSuperficie> Lida;

    void Le(std::size_t, TValorJson& pontos) {
        // DefinirPonto numbers the control points from 1, in the order of the text.
        int k = 1;
        pontos.ParaCadaItem(TSuperficie::NumPontosControle, "pontos de controle", [&](TValorJson& ponto) {
            const auto [x, y, z] = CoordenadasLidas(ponto);
            Lida->DefinirPonto(k++, x, y, z);
        });
    }
    std::unique_ptr<TObjeto> Objeto(TValorJson&) { return std::move(Lida); }
};

// The links name the vertices, so they are checked once both lists are read,
// whichever comes first. Only the rows read are used: the tables are not cleared.
struct TLeitorWireFrame {
    // Having a constructor is what leaves the two tables below uncleared: without one the struct
    // would be an aggregate, and initialising it with braces would set both to zero for every
    // object read.
    explicit TLeitorWireFrame(std::string nome) : Nome(std::move(nome)) {}

    std::string Nome;
    std::array<std::array<double, 3>, TObjeto3d::MaxVertices> Coordenadas;
    std::array<TLigacoes, TObjeto3d::MaxVertices> Linhas;
    // Empty until "vertices" has been read, which tells Le whether the number of vertices is
    // already known when the links arrive.
    std::optional<std::size_t> Vertices;
    // How many lists the text has, which may be more than the rows kept in Linhas.
    std::size_t Ligacoes = 0;

    void Le(std::size_t campo, TValorJson& lista) {
        std::size_t i = 0;
        if (campo == CampoProprio) {
            // The limit keeps i inside Coordenadas, while the count returned covers the whole
            // list; that is how the test below can notice too many vertices.
            const std::size_t quantidade = lista.ParaCadaItem(
                [&](TValorJson& vertice) { vertice.Numeros(Coordenadas[i++], NumerosXYZ); }, TObjeto3d::MaxVertices);
            if (quantidade > TObjeto3d::MaxVertices)
                lista.Falha(QStringLiteral("há %1 vértices, mais do que os %2 de uma tabela de vértices")
                                .arg(quantidade)
                                .arg(TObjeto3d::MaxVertices));
            Vertices = quantidade;
            return;
        }
        // With the vertices already read, no more rows than vertices are kept; otherwise up to the
        // size of the table. For 8 vertices followed by 10 lists, 8 rows are stored and Ligacoes
        // becomes 10, which Objeto refuses.
        Ligacoes = lista.ParaCadaItem([&](TValorJson& numeros) { numeros.Numeros(Linhas[i++], "ligações"); },
                                      Vertices.value_or(TObjeto3d::MaxVertices));
    }

    std::unique_ptr<TObjeto> Objeto(TValorJson& json) {
        // Set by now: ObjetoComCampos calls Objeto only after ExigeCampos has found both fields.
        const std::size_t n = *Vertices;
        // The smaller of the two counts keeps the loop to rows that were really read, since the
        // others hold no defined value. A bad link is thus reported before a wrong number of
        // lists. The path in the failure counts from 0, hence k - 1.
        for (std::size_t i = 0; i < std::min(Ligacoes, n); ++i)
            if (const int k = LigacaoSemVertice(Linhas[i], static_cast<int>(n)))
                json.Falha(QStringLiteral("a ligação %1 não nomeia nenhum dos %2 vértices").arg(Linhas[i][k - 1]).arg(n),
                           {{"ligacoes", 0}, {nullptr, i}, {nullptr, static_cast<std::size_t>(k - 1)}});
        // Must come before the copy below, which takes n rows from Linhas.
        if (Ligacoes != n)
            json.Falha(QStringLiteral("deveria haver %1 listas de ligações, uma por vértice, mas há %2").arg(n).arg(Ligacoes),
                       {{"ligacoes", 0}});
        // Row by row, each checked once: a million faces are some six million numbers.
        auto objeto = std::make_unique<TObjeto3d>(std::move(Nome), static_cast<int>(n));
        // The object's matrices count rows from 1 and the reader's tables from 0.
        for (int i = 1; i <= static_cast<int>(n); ++i) {
            std::copy_n(Coordenadas[static_cast<std::size_t>(i - 1)].data(), 3, objeto->MatrizVertices.Linha(i));
            std::copy_n(Linhas[static_cast<std::size_t>(i - 1)].data(), TObjeto3d::MaxLigacoes, objeto->MatrizLigacoes.Linha(i));
        }
        return objeto;
    }
};

// Shared by all kinds: it keeps the colours itself, passes every other field to the reader and
// asks it for the object at the end. The reader is taken by reference and not copied, which
// matters for the large tables of TLeitorWireFrame.
template <class TLeitor>
std::unique_ptr<TObjeto> ObjetoComCampos(TValorJson& json, TLeitor&& leitor, std::span<const std::string_view> campos) {
    TAparencia aparencia;
    // The mask names the class and the name, which ObjetoLido has already read. If they reached
    // the callback, the default case would hand them to the reader as data of its own.
    const std::uint32_t achados = json.ParaCadaCampo(
        campos,
        [&](std::size_t campo, TValorJson& valor) {
            switch (campo) {
                case CampoCor: aparencia.Traco = CorLida(valor); break;
                case CampoPreenchimento: aparencia.Preenchimento = CorLida(valor); break;
                default: leitor.Le(campo, valor);
            }
        },
        Bit(CampoClasse) | Bit(CampoNome));
    // Starts at CampoProprio, so the colours may be missing but the kind's own fields may not. It
    // has to precede leitor.Objeto, which relies on them.
    ExigeCampos(json, campos, achados, CampoProprio, campos.size());
    std::unique_ptr<TObjeto> objeto = leitor.Objeto(json);
    // The colours may come before or after the other fields, so they wait in a local until the
    // object exists.
    objeto->Aparencia = aparencia;
    return objeto;
}

// The link between a class and its reader with its list of fields. A class added to TClasse needs
// a case here as well as in GravaObjeto and TamanhoMaximo; without one, reading it ends in the
// logic_error below and not in a fault of the content.
std::unique_ptr<TObjeto> ObjetoDaClasse(TClasse classe, TValorJson& json, std::string nome) {
    switch (classe) {
        case TClasse::Ponto: return ObjetoComCampos(json, TLeitorPonto{std::move(nome)}, CamposDoPonto);
        case TClasse::Reta: return ObjetoComCampos(json, TLeitorReta{std::move(nome), {}}, CamposDePontos);
        case TClasse::Poligono:
            return ObjetoComCampos(json, TLeitorDePontos<TPoligono>{std::make_unique<TPoligono>(nome)}, CamposDePontos);
        case TClasse::Bezier:
            return ObjetoComCampos(json, TLeitorDePontos<TBezier>{std::make_unique<TBezier>(nome)}, CamposDePontos);
        case TClasse::Spline:
            return ObjetoComCampos(json, TLeitorDePontos<TSpline>{std::make_unique<TSpline>(nome)}, CamposDePontos);
        case TClasse::WireFrame: return ObjetoComCampos(json, TLeitorWireFrame(std::move(nome)), CamposDoWireFrame);
        case TClasse::Superficie:
            return ObjetoComCampos(json, TLeitorSuperficie{std::make_unique<TSuperficie>(nome)}, CamposDePontos);
        case TClasse::Outra: break;  // no name stands for it
    }
    throw std::logic_error("ObjetoLido: classe sem nome");
}

// The class says what the other fields mean and the name is every point's own
// unless it has another, so both are read first, wherever they are.
std::unique_ptr<TObjeto> ObjetoLido(TValorJson& json) {
    // The field is kept in a variable so that an unknown class can be reported on the field itself
    // rather than on the whole object.
    TValorJson campoClasse = json.Campo("classe");
    const std::string_view nomeDaClasse = campoClasse.Texto();
    const std::optional<TClasse> classe = ClasseDoNome(nomeDaClasse);
    if (!classe)
        campoClasse.Falha(QStringLiteral("a classe \"%1\" não é nenhuma das conhecidas (%2)")
                              .arg(QString::fromUtf8(nomeDaClasse.data(), static_cast<qsizetype>(nomeDaClasse.size())),
                                   NomesNoArquivo()));
    // The name is copied into a string of its own, because the object keeps it after the text has
    // been read.
    return ObjetoDaClasse(*classe, json, std::string(json.Campo("nome").Texto()));
}

// An object whose text is longer is read where it stands: each thread's parser takes
// some six bytes for each byte of the text it reads.
constexpr std::size_t MaiorTextoApartado = std::size_t{64} << 10;
// About so many bytes of the objects' texts are handed over to a thread at a time.
constexpr std::size_t TextoPorTarefa = std::size_t{256} << 10;

// An object of the display file from its own text, which lies inside the scene's,
// followed by the rest of it and the room after it that the parser reads into.
std::unique_ptr<TObjeto> ObjetoDoTexto(simdjson::ondemand::parser& leitor, std::string_view texto) {
    // simdjson reads up to SIMDJSON_PADDING bytes past the end of a text, and the third argument
    // says that this room exists. Nothing is copied, so the scene's text must stay in memory,
    // unchanged and with that room after its last object, until all threads are through.
    simdjson::ondemand::document documento =
        Obtido(leitor.iterate(texto.data(), texto.size(), texto.size() + simdjson::SIMDJSON_PADDING));
    return LeDocumento(documento, [](TValorJson& objeto) { return ObjetoLido(objeto); });
}

// A run of the list's objects: the texts of those read apart (empty for one read in
// its place) and the objects.
struct TTrecho {
    // Runs parallel to Objetos, with one entry in each for every object. An object's text has at
    // least the two bytes of "{}", so an empty one can only mark an object already read.
    std::vector<std::string_view> Textos;
    std::vector<std::unique_ptr<TObjeto>> Objetos;
};

// Goes through the list once, handing its objects over in runs of about TextoPorTarefa
// bytes of text; a small object is only passed over for its text.
void EntregaTrechos(TValorJson& lista, TEntregas<TTrecho>& trechos) {
    auto trecho = std::make_unique<TTrecho>();
    std::size_t tamanho = 0;
    lista.ParaCadaItem([&](TValorJson& item) {
        const std::string_view texto = item.TextoDoObjeto();
        // The limit itself still counts as small: 65536 bytes are left for a thread, 65537 are
        // read here. The null pushed below keeps the object's place in the order.
        const bool apartado = texto.size() <= MaiorTextoApartado;
        trecho->Objetos.push_back(apartado ? nullptr : ObjetoLido(item));
        trecho->Textos.push_back(apartado ? texto : std::string_view());
        tamanho += texto.size();
        // The run closes with the object that reaches the limit: with objects of 60 KiB, four make
        // 240 KiB and the fifth closes it at 300. One very large object closes its run at once.
        if (tamanho < TextoPorTarefa) return;
        // A fresh run takes the place of the old one in the same step, so the next item has
        // somewhere to go and the run handed over is no longer touched here.
        trechos.Entrega(std::exchange(trecho, std::make_unique<TTrecho>()));
        tamanho = 0;
    });
    // The last run goes out whatever its size, even empty; without this the objects after the last
    // full run would be lost.
    trechos.Entrega(std::move(trecho));
}

// Each thread has a parser of its own and reuses it from one object to the next. Results go into
// places that EntregaTrechos already made, so the vectors do not grow here and objects finished
// out of turn still land in order.
void LeTrechos(TEntregas<TTrecho>& trechos) {
    simdjson::ondemand::parser leitor;
    while (TTrecho* trecho = trechos.Proxima())
        for (std::size_t i = 0; i < trecho->Textos.size(); ++i)
            if (!trecho->Textos[i].empty()) trecho->Objetos[i] = ObjetoDoTexto(leitor, trecho->Textos[i]);
}

// The list's objects in order: one thread goes through the list while the others read
// the runs it hands over, and it joins them when it is through.
std::vector<std::unique_ptr<TObjeto>> ObjetosEmParalelo(TValorJson& lista) {
    TEntregas<TTrecho> trechos;
    // With a single thread, task 0 does it all: it hands over every run and then reads them.
    EmParalelo(LinhasDeTrabalho(SIZE_MAX), [&](std::size_t tarefa) {
        if (tarefa == 0) {
            // Runs even when EntregaTrechos throws, since the loops in LeTrechos end only when
            // Proxima gives null. The inner block matters too: the guard must act before task 0
            // itself goes into LeTrechos, or it would wait there for an end that only it can
            // announce.
            const auto encerra = qScopeGuard([&] { trechos.Encerra(); });
            EntregaTrechos(lista, trechos);
        }
        LeTrechos(trechos);
    });
    std::vector<std::unique_ptr<TObjeto>> objetos;
    // The runs are joined in the order they were handed over, which is that of the list, and only
    // after EmParalelo has returned.
    for (const std::unique_ptr<TTrecho>& trecho : trechos.Todas())
        std::move(trecho->Objetos.begin(), trecho->Objetos.end(), std::back_inserter(objetos));
    return objetos;
}

// The callback in VerificaCabecalho goes by these places: 0 is the format, 1 the version.
constexpr std::string_view CamposDoCabecalho[] = {"formato", "versao"};

// The header is read before anything else, wherever it is: what it says decides
// whether the rest may be read at all.
void VerificaCabecalho(TValorJson& documento) {
    std::optional<TValorJson> cabecalho = documento.CampoSeHouver("arquivo");
    if (!cabecalho)
        throw TFalhaConteudo("não é uma cena do QTZ8270 (falta o cabeçalho \"arquivo\", com o formato e a versão)");
    std::string_view formato;
    double versao = 0;
    const std::uint32_t achados = cabecalho->ParaCadaCampo(CamposDoCabecalho, [&](std::size_t campo, TValorJson& valor) {
        if (campo == 0)
            formato = valor.Texto();
        else
            versao = valor.Numero();
    });
    // The format is settled before the version is asked for, so a JSON file of another kind is
    // told that it is no scene, not that its version is missing.
    ExigeCampos(*cabecalho, CamposDoCabecalho, achados, 0, 1);
    if (QString::fromUtf8(formato) != FormatoCena)
        throw TFalhaConteudo(QStringLiteral("não é uma cena do QTZ8270 (o formato é \"%1\", não \"%2\")")
                                 .arg(QString::fromUtf8(formato), FormatoCena)
                                 .toStdString());
    ExigeCampos(*cabecalho, CamposDoCabecalho, achados, 1, 2);
    // Refuses 0, -1 and 1.5. A whole number such as 3 passes here and is refused below as newer,
    // with a message that tells the user why.
    if (!(versao >= 1 && versao == std::floor(versao)))
        cabecalho->Falha(QStringLiteral("a versão deveria ser um número inteiro a partir de 1"), {{"versao", 0}});
    if (versao > VersaoCena)
        throw TFalhaConteudo(QStringLiteral("a cena foi gravada numa versão mais nova do formato (versão %1); este "
                                            "programa lê até a versão %2")
                                 .arg(versao)
                                 .arg(VersaoCena)
                                 .toStdString());
}

// limites is filled by these places and then passed on in the same order to TRetanguloWindow, so
// the names and the four values below must keep step.
constexpr std::string_view CamposDaWindow[] = {"XwMin", "XwMax", "YwMin", "YwMax"};

TRetanguloWindow WindowLida(TValorJson& window) {
    std::array<double, 4> limites{};
    const std::uint32_t achados =
        window.ParaCadaCampo(CamposDaWindow, [&](std::size_t campo, TValorJson& valor) { limites[campo] = valor.Numero(); });
    ExigeCampos(window, CamposDaWindow, achados, 0, limites.size());
    const TRetanguloWindow w{limites[0], limites[1], limites[2], limites[3]};
    const bool finitos = std::isfinite(w.XMin) && std::isfinite(w.XMax) && std::isfinite(w.YMin) && std::isfinite(w.YMax);
    // The comparisons are negated as a whole, so equal limits are refused along with inverted
    // ones.
    if (!finitos || !(w.XMin < w.XMax) || !(w.YMin < w.YMax))
        window.Falha(QStringLiteral("os limites deveriam ser números finitos, com XwMin < XwMax e YwMin < YwMax"));
    // Finite limits can still be too far apart: from -1e308 to 1e308 the width overflows to
    // infinity. The sizes are shown with the shortest digits that give the same double back, so
    // one just under the limit is not rounded up to it in the message.
    if (!LimitesUtilizaveis(w))
        window.Falha(QStringLiteral("a largura e a altura deveriam ser finitas e de pelo menos %1 (o limite do zoom), "
                                    "mas a largura é %2 e a altura %3")
                         .arg(TWindow::MenorExtensao)
                         .arg(LarguraDaWindow(w), 0, 'g', QLocale::FloatingPointShortest)
                         .arg(AlturaDaWindow(w), 0, 'g', QLocale::FloatingPointShortest));
    return w;
}

// Names must match exactly, capitals included. "Cohen-Sutherland" is accepted when written out,
// though TextoDaCena leaves the field out in that case.
TAlgoritmoRecorte RecorteLido(TValorJson& recorte) {
    const std::string_view nome = recorte.Texto();
    if (nome == NomeLiangBarsky) return TAlgoritmoRecorte::LiangBarsky;
    if (nome != "Cohen-Sutherland") recorte.Falha(QStringLiteral("o recorte deveria ser \"Cohen-Sutherland\" ou \"Liang-Barsky\""));
    return TAlgoritmoRecorte::CohenSutherland;
}

// The order carries a rule: the fields from CampoWindow up to, but not including, CampoRecorte are
// required. A new optional field belongs after CampoRecorte, a new required one before it.
enum TCampoDoDocumento : std::size_t { CampoArquivo, CampoWindow, CampoPerspectiva, CampoDistancia, CampoObjetos, CampoRecorte };
constexpr std::string_view CamposDoDocumento[] = {"arquivo", "window", "perspectiva", "distancia", "objetos", "recorte"};

}  // namespace

std::string TextoDaCena(const TCena& cena) {
    TEscritorJson json;
    json.Reserva(TamanhoMaximo(cena));
    json.AbreObjeto();
    json.Campo("arquivo");
    json.AbreObjeto();
    json.Campo("formato");
    json.Texto(FormatoCena.toStdString());
    json.Campo("versao");
    // Both versions share the same layout; what differs is whether the colours and "recorte" may
    // appear.
    json.Inteiro(PrecisaDaVersao2(cena) ? VersaoCena : 1);
    json.FechaObjeto();
    const TRetanguloWindow window = cena.Window().Limites();
    json.Campo("window");
    json.AbreObjeto();
    for (const auto& [nome, valor] :
         {std::pair{"XwMin", window.XMin}, {"XwMax", window.XMax}, {"YwMin", window.YMin}, {"YwMax", window.YMax}}) {
        json.Campo(nome);
        json.Numero(valor);
    }
    json.FechaObjeto();
    json.Campo("perspectiva");
    json.Logico(cena.Perspectiva);
    json.Campo("distancia");
    json.Numero(cena.Distancia);
    // Written only when it differs from Cohen-Sutherland, in step with PrecisaDaVersao2, so a
    // scene marked version 1 does not carry the field.
    if (cena.AlgoritmoRecorte == TAlgoritmoRecorte::LiangBarsky) {
        json.Campo("recorte");
        json.Texto(NomeLiangBarsky);
    }
    json.Campo("objetos");
    json.AbreLista();
    for (int slot = 1; slot <= cena.NumObjetos(); ++slot) GravaObjeto(json, cena.DisplayFile(slot), slot);
    json.FechaLista();
    json.FechaObjeto();
    return std::move(json).Saida();
}

// Counts one text view and one pointer per object, plus one parser per thread. A parser is taken
// as 6 * 65536 + 4096 = 397312 bytes; with 8 threads, and 24 bytes per object, a million objects
// come to about 27 MB.
std::size_t MemoriaDaLeituraEmParalelo(std::size_t objetos) {
    constexpr std::size_t PorParser = 6 * MaiorTextoApartado + 4096;
    return objetos * (sizeof(std::string_view) + sizeof(std::unique_ptr<TObjeto>)) + LinhasDeTrabalho(SIZE_MAX) * PorParser;
}

TConteudoCena ConteudoDoDocumento(TValorJson documento, TLeituraDosObjetos leitura) {
    VerificaCabecalho(documento);
    TConteudoCena conteudo;
    // Filled in by the callback as the fields arrive, because confereDistancia needs to know what
    // has been read before ParaCadaCampo returns.
    std::uint32_t achados = 0;
    // The distance follows the projection: checked as soon as both are read.
    const auto confereDistancia = [&] {
        // Either field may come first, so nothing is compared until both bits are set.
        if ((achados & (Bit(CampoPerspectiva) | Bit(CampoDistancia))) != (Bit(CampoPerspectiva) | Bit(CampoDistancia))) return;
        const double esperada = conteudo.Perspectiva ? TCena::DistanciaPerspectiva : 0.0;
        // The comparison is exact: a distance merely close to the expected one is refused, and a
        // parallel projection takes only 0.
        if (conteudo.Distancia != esperada)
            documento.Falha(QStringLiteral("a distância de projeção deveria ser %1 na projeção %2")
                                .arg(esperada)
                                .arg(conteudo.Perspectiva ? QStringLiteral("perspectiva") : QStringLiteral("paralela")),
                            {{"distancia", 0}});
    };
    achados = documento.ParaCadaCampo(
        CamposDoDocumento,
        [&](std::size_t campo, TValorJson& valor) {
            switch (campo) {
                case CampoWindow: conteudo.Window = WindowLida(valor); break;
                case CampoPerspectiva: conteudo.Perspectiva = valor.Logico(); break;
                case CampoDistancia: conteudo.Distancia = valor.Numero(); break;
                case CampoRecorte: conteudo.AlgoritmoRecorte = RecorteLido(valor); break;
                case CampoObjetos:
                    // Both branches give the objects in the order of the text, which becomes their
                    // order in conteudo.
                    if (leitura == TLeituraDosObjetos::EmParalelo)
                        conteudo.Objetos = ObjetosEmParalelo(valor);
                    else
                        valor.ParaCadaItem([&](TValorJson& objeto) { conteudo.Objetos.push_back(ObjetoLido(objeto)); });
                    break;
            }
            // Marked after the value is stored, so confereDistancia compares what was read and not
            // a default. It runs after each field, so a wrong distance is reported before any
            // later field is read.
            achados |= Bit(campo);
            confereDistancia();
        },
        Bit(CampoArquivo));
    // "arquivo" lies outside the range because VerificaCabecalho has already required it, and
    // "recorte" because a scene may do without it.
    ExigeCampos(documento, CamposDoDocumento, achados, CampoWindow, CampoRecorte);
    return conteudo;
}
