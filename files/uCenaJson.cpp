#include "files/uCenaJson.h"

#include <QLocale>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <stdexcept>

#include "curves/uBezier.h"
#include "curves/uSpline.h"
#include "curves/uSuperficie.h"
#include "model/UPonto.h"
#include "model/uObjeto3d.h"
#include "model/uPoligono.h"
#include "model/uReta.h"
#include "files/uLigacao.h"
#include "files/uEscritorJson.h"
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

void Coordenadas(TEscritorJson& json, const TMatriz& pontos, int linha) {
    Coordenadas(json, pontos.ObterElemento(linha, 1), pontos.ObterElemento(linha, 2), pontos.ObterElemento(linha, 3));
}

// A point of an object: its coordinates, and its own name when it differs from the
// object's (the axes' ends have none).
void PontoDoObjeto(TEscritorJson& json, const TPonto& ponto, const std::string& nomeDoObjeto) {
    json.AbreLista();
    json.Numero(ponto.X);
    json.Numero(ponto.Y);
    json.Numero(ponto.Z);
    if (ponto.Nome != nomeDoObjeto) json.Texto(ponto.Nome);
    json.FechaLista();
}

void PontosDe(TEscritorJson& json, const TObjetoPontos& objeto) {
    json.Campo("pontos");
    json.AbreLista();
    for (int i = 1; i <= objeto.NumPontos(); ++i) PontoDoObjeto(json, objeto.ObterPonto(i), objeto.Nome);
    json.FechaLista();
}

[[noreturn]] void FalhaNoObjeto(int slot, const TObjeto& objeto, const QString& motivo) {
    throw TFalhaConteudo(QStringLiteral("o objeto %1 (\"%2\") %3")
                             .arg(QString::number(slot), QString::fromStdString(objeto.Nome), motivo)
                             .toStdString());
}

// Checked whole before a byte of it is written.
void ConfereWireFrame(const TObjeto3d& objeto, int slot) {
    const int n = objeto.QuantidadeVertices();
    if (n > TObjeto3d::MaxVertices)
        FalhaNoObjeto(slot, objeto,
                      QStringLiteral("tem %1 vértices, mais do que os %2 de uma tabela de vértices").arg(n).arg(TObjeto3d::MaxVertices));
    for (int i = 1; i <= n; ++i) {
        TLigacoes linha{};
        for (int j = 1; j <= TObjeto3d::MaxLigacoes; ++j) linha[j - 1] = objeto.MatrizLigacoes.ObterElemento(i, j);
        if (const int j = LigacaoSemVertice(linha, n))
            FalhaNoObjeto(slot, objeto,
                          QStringLiteral("tem no vértice %1 uma ligação a %2, que não nomeia nenhum dos seus %3 vértices")
                              .arg(i)
                              .arg(linha[j - 1])
                              .arg(n));
    }
}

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
        for (int j = 1; j <= TObjeto3d::MaxLigacoes; ++j) json.Numero(objeto.MatrizLigacoes.ObterElemento(i, j));
        json.FechaLista();
    }
    json.FechaLista();
}

void GravaObjeto(TEscritorJson& json, const TObjeto& objeto, int slot) {
    const TClasse classe = ClasseDe(objeto);
    if (classe == TClasse::Outra) FalhaNoObjeto(slot, objeto, QStringLiteral("é de uma classe que o formato não conhece"));
    if (classe == TClasse::WireFrame) ConfereWireFrame(static_cast<const TObjeto3d&>(objeto), slot);
    json.AbreObjeto();
    json.Campo("classe");
    json.Texto(NomeDaClasse(classe));
    json.Campo("nome");
    json.Texto(objeto.Nome);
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
            for (int k = 1; k <= TSuperficie::NumPontosControle; ++k)
                Coordenadas(json, static_cast<const TSuperficie&>(objeto).MatrizPontos, k);
            json.FechaLista();
            break;
        }
        case TClasse::Outra: break;
    }
    json.FechaObjeto();
}

// ---- Reading ----

std::array<double, 3> CoordenadasLidas(TValorJson valor) {
    std::array<double, 3> xyz{};
    std::size_t i = 0;
    valor.ParaCadaItem(3, QStringLiteral("números (X, Y, Z)"), [&](TValorJson& numero) { xyz[i++] = numero.Numero(); });
    return xyz;
}

TPonto PontoLido(TValorJson& valor, const std::string& nomeDoObjeto) {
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

template <class TObjetoDePontos>
std::unique_ptr<TObjeto> ComPontos(TValorJson& json, std::string nome) {
    auto objeto = std::make_unique<TObjetoDePontos>(nome);
    json.Campo("pontos").ParaCadaItem([&](TValorJson& item) {
        const TPonto ponto = PontoLido(item, objeto->Nome);
        objeto->AdicionarPonto(0, 0, 0);
        objeto->ObterPonto(objeto->NumPontos()) = ponto;
    });
    return objeto;
}

std::unique_ptr<TObjeto> WireFrameLido(TValorJson& json, std::string nome) {
    TValorJson campoVertices = json.Campo("vertices");
    TTabelaVertices tabela{};
    std::size_t i = 0;
    const std::size_t quantidade = campoVertices.ParaCadaItem(
        [&](TValorJson& vertice) {
            const auto [x, y, z] = CoordenadasLidas(vertice);
            tabela[i].X = x;
            tabela[i].Y = y;
            tabela[i++].Z = z;
        },
        TObjeto3d::MaxVertices);
    if (quantidade > TObjeto3d::MaxVertices)
        campoVertices.Falha(QStringLiteral("há %1 vértices, mais do que os %2 de uma tabela de vértices")
                                .arg(quantidade)
                                .arg(TObjeto3d::MaxVertices));
    const int n = static_cast<int>(quantidade);
    i = 0;
    json.Campo("ligacoes").ParaCadaItem(quantidade, QStringLiteral("listas de ligações, uma por vértice"), [&](TValorJson& numeros) {
        TLigacoes linha{};
        std::size_t j = 0;
        numeros.ParaCadaItem(TObjeto3d::MaxLigacoes, QStringLiteral("ligações"),
                             [&](TValorJson& numero) { linha[j++] = numero.Numero(); });
        if (const int k = LigacaoSemVertice(linha, n))
            numeros.FalhaNoItem(static_cast<std::size_t>(k - 1),
                                QStringLiteral("a ligação %1 não nomeia nenhum dos %2 vértices").arg(linha[k - 1]).arg(n));
        TVertice& registro = tabela[i++];
        registro = TVertice{registro.X, registro.Y, registro.Z, linha[0], linha[1], linha[2], linha[3], linha[4], linha[5]};
    });
    auto objeto = std::make_unique<TObjeto3d>(std::move(nome), n);
    objeto->CarregarVertices(tabela);
    return objeto;
}

std::unique_ptr<TObjeto> SuperficieLida(TValorJson& json, std::string nome) {
    auto superficie = std::make_unique<TSuperficie>(std::move(nome));
    int k = 1;
    json.Campo("pontos").ParaCadaItem(TSuperficie::NumPontosControle, QStringLiteral("pontos de controle"), [&](TValorJson& ponto) {
        const auto [x, y, z] = CoordenadasLidas(ponto);
        superficie->DefinirPonto(k++, x, y, z);
    });
    return superficie;
}

// The fields of each kind's objects.
constexpr std::string_view CamposDoPonto[] = {"classe", "nome", "ponto"};
constexpr std::string_view CamposDoWireFrame[] = {"classe", "nome", "vertices", "ligacoes"};
constexpr std::string_view CamposDePontos[] = {"classe", "nome", "pontos"};

std::span<const std::string_view> CamposDaClasse(TClasse classe) {
    switch (classe) {
        case TClasse::Ponto: return CamposDoPonto;
        case TClasse::WireFrame: return CamposDoWireFrame;
        case TClasse::Reta:
        case TClasse::Poligono:
        case TClasse::Bezier:
        case TClasse::Spline:
        case TClasse::Superficie:
        case TClasse::Outra: break;
    }
    return CamposDePontos;
}

constexpr std::string_view CamposDoCabecalho[] = {"formato", "versao"};
constexpr std::string_view CamposDaWindow[] = {"XwMin", "XwMax", "YwMin", "YwMax"};
constexpr std::string_view CamposDoDocumento[] = {"arquivo", "window", "perspectiva", "distancia", "objetos"};

std::unique_ptr<TObjeto> ObjetoDaClasse(TClasse classe, TValorJson& json, std::string nome) {
    switch (classe) {
        case TClasse::Ponto: {
            const auto [x, y, z] = CoordenadasLidas(json.Campo("ponto"));
            return std::make_unique<TPonto>(std::move(nome), x, y, z);
        }
        case TClasse::Reta: {
            std::vector<TPonto> pontas;
            json.Campo("pontos").ParaCadaItem(2, QStringLiteral("pontos"),
                                              [&](TValorJson& ponto) { pontas.push_back(PontoLido(ponto, nome)); });
            return std::make_unique<TReta>(std::move(nome), std::move(pontas[0]), std::move(pontas[1]));
        }
        case TClasse::Poligono: return ComPontos<TPoligono>(json, std::move(nome));
        case TClasse::Bezier: return ComPontos<TBezier>(json, std::move(nome));
        case TClasse::Spline: return ComPontos<TSpline>(json, std::move(nome));
        case TClasse::WireFrame: return WireFrameLido(json, std::move(nome));
        case TClasse::Superficie: return SuperficieLida(json, std::move(nome));
        case TClasse::Outra: break;  // no name stands for it
    }
    throw std::logic_error("ObjetoLido: classe sem nome");
}

std::unique_ptr<TObjeto> ObjetoLido(TValorJson& json) {
    TValorJson campoClasse = json.Campo("classe");
    const std::string_view nomeDaClasse = campoClasse.Texto();
    const std::optional<TClasse> classe = ClasseDoNome(nomeDaClasse);
    if (!classe)
        campoClasse.Falha(QStringLiteral("a classe \"%1\" não é nenhuma das conhecidas (%2)")
                              .arg(QString::fromUtf8(nomeDaClasse.data(), static_cast<qsizetype>(nomeDaClasse.size())),
                                   NomesNoArquivo()));
    std::unique_ptr<TObjeto> objeto = ObjetoDaClasse(*classe, json, std::string(json.Campo("nome").Texto()));
    json.ConfereOutrosCampos(CamposDaClasse(*classe));
    return objeto;
}

void VerificaCabecalho(TValorJson& documento) {
    if (!documento.TemCampo("arquivo"))
        throw TFalhaConteudo("não é uma cena do QTZ8270 (falta o cabeçalho \"arquivo\", com o formato e a versão)");
    TValorJson cabecalho = documento.Campo("arquivo");
    TValorJson campoFormato = cabecalho.Campo("formato");
    const QString formato = QString::fromUtf8(campoFormato.Texto());
    if (formato != FormatoCena)
        throw TFalhaConteudo(QStringLiteral("não é uma cena do QTZ8270 (o formato é \"%1\", não \"%2\")")
                                 .arg(formato, FormatoCena)
                                 .toStdString());
    TValorJson campoVersao = cabecalho.Campo("versao");
    const double versao = campoVersao.Numero();
    if (!(versao >= 1 && versao == std::floor(versao)))
        campoVersao.Falha(QStringLiteral("a versão deveria ser um número inteiro a partir de 1"));
    if (versao > VersaoCena)
        throw TFalhaConteudo(QStringLiteral("a cena foi gravada numa versão mais nova do formato (versão %1); este "
                                            "programa lê até a versão %2")
                                 .arg(versao)
                                 .arg(VersaoCena)
                                 .toStdString());
    cabecalho.ConfereOutrosCampos(CamposDoCabecalho);
}

TRetanguloWindow WindowLida(TValorJson window) {
    TRetanguloWindow w{};
    w.XMin = window.Campo("XwMin").Numero();
    w.XMax = window.Campo("XwMax").Numero();
    w.YMin = window.Campo("YwMin").Numero();
    w.YMax = window.Campo("YwMax").Numero();
    window.ConfereOutrosCampos(CamposDaWindow);
    const bool finitos = std::isfinite(w.XMin) && std::isfinite(w.XMax) && std::isfinite(w.YMin) && std::isfinite(w.YMax);
    if (!finitos || !(w.XMin < w.XMax) || !(w.YMin < w.YMax))
        window.Falha(QStringLiteral("os limites deveriam ser números finitos, com XwMin < XwMax e YwMin < YwMax"));
    if (!LimitesUtilizaveis(w))
        window.Falha(QStringLiteral("a largura e a altura deveriam ser finitas e de pelo menos %1 (o limite do zoom), "
                                    "mas a largura é %2 e a altura %3")
                         .arg(TWindow::MenorExtensao)
                         .arg(LarguraDaWindow(w), 0, 'g', QLocale::FloatingPointShortest)
                         .arg(AlturaDaWindow(w), 0, 'g', QLocale::FloatingPointShortest));
    return w;
}

}  // namespace

std::string TextoDaCena(const TCena& cena) {
    TEscritorJson json;
    json.AbreObjeto();
    json.Campo("arquivo");
    json.AbreObjeto();
    json.Campo("formato");
    json.Texto(FormatoCena.toStdString());
    json.Campo("versao");
    json.Inteiro(VersaoCena);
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
    json.Campo("objetos");
    json.AbreLista();
    for (int slot = 1; slot <= cena.NumObjetos(); ++slot) GravaObjeto(json, cena.DisplayFile(slot), slot);
    json.FechaLista();
    json.FechaObjeto();
    return json.Saida();
}

TConteudoCena ConteudoDoDocumento(TValorJson documento) {
    VerificaCabecalho(documento);
    TConteudoCena conteudo;
    conteudo.Window = WindowLida(documento.Campo("window"));

    conteudo.Perspectiva = documento.Campo("perspectiva").Logico();
    TValorJson distancia = documento.Campo("distancia");
    conteudo.Distancia = distancia.Numero();
    const double esperada = conteudo.Perspectiva ? TCena::DistanciaPerspectiva : 0.0;
    if (conteudo.Distancia != esperada)
        distancia.Falha(QStringLiteral("a distância de projeção deveria ser %1 na projeção %2")
                            .arg(esperada)
                            .arg(conteudo.Perspectiva ? QStringLiteral("perspectiva") : QStringLiteral("paralela")));

    documento.Campo("objetos").ParaCadaItem([&](TValorJson& objeto) { conteudo.Objetos.push_back(ObjetoLido(objeto)); });
    documento.ConfereOutrosCampos(CamposDoDocumento);
    return conteudo;
}
