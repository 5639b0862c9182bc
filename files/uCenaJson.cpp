#include "files/uCenaJson.h"

#include <QJsonArray>
#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <tuple>

#include "curves/uBezier.h"
#include "curves/uSpline.h"
#include "curves/uSuperficie.h"
#include "model/UPonto.h"
#include "model/uObjeto3d.h"
#include "model/uPoligono.h"
#include "model/uReta.h"
#include "files/uLigacao.h"
#include "files/uNumeroJson.h"
#include "viewing/uClasse.h"

namespace {

constexpr int MaxVertices = std::tuple_size_v<TTabelaVertices>;
constexpr int MaxLigacoes = 6;
using TLigacoes = std::array<double, MaxLigacoes>;

// The kinds as the file names them.
QString NomeDaClasse(TClasse classe) {
    switch (classe) {
        case TClasse::Ponto: return QStringLiteral("Ponto");
        case TClasse::Reta: return QStringLiteral("Reta");
        case TClasse::Poligono: return QStringLiteral("Poligono");
        case TClasse::Bezier: return QStringLiteral("Bezier");
        case TClasse::Spline: return QStringLiteral("Spline");
        case TClasse::WireFrame: return QStringLiteral("WireFrame");
        case TClasse::Superficie: return QStringLiteral("Superficie");
        case TClasse::Outra: break;
    }
    return {};
}

constexpr TClasse Classes[] = {TClasse::Ponto,  TClasse::Reta,      TClasse::Poligono,  TClasse::Bezier,
                               TClasse::Spline, TClasse::WireFrame, TClasse::Superficie};

std::optional<TClasse> ClasseDoNome(const QString& nome) {
    for (const TClasse classe : Classes)
        if (NomeDaClasse(classe) == nome) return classe;
    return std::nullopt;
}

// The column (1 to 6) of the first link that the drawing reads (those before the
// first 0) and that names no vertex; 0 when every one names a vertex.
int LigacaoSemVertice(const TLigacoes& ligacoes, int numVertices) {
    for (int j = 1; j <= MaxLigacoes && ligacoes[j - 1] != 0.0; ++j)
        if (!VerticeDaLigacao(ligacoes[j - 1], numVertices)) return j;
    return 0;
}

// ---- Writing ----

QJsonArray Coordenadas(double x, double y, double z) { return {NumeroJson(x), NumeroJson(y), NumeroJson(z)}; }

QJsonArray Coordenadas(const TMatriz& pontos, int linha) {
    return Coordenadas(pontos.ObterElemento(linha, 1), pontos.ObterElemento(linha, 2), pontos.ObterElemento(linha, 3));
}

// A point of an object: its coordinates, and its own name when it differs from the
// object's (the axes' ends have none).
QJsonArray PontoDoObjeto(const TPonto& ponto, const std::string& nomeDoObjeto) {
    QJsonArray coordenadas = Coordenadas(ponto.X, ponto.Y, ponto.Z);
    if (ponto.Nome != nomeDoObjeto) coordenadas.append(QString::fromStdString(ponto.Nome));
    return coordenadas;
}

QJsonArray PontosDe(const TObjetoPontos& objeto) {
    QJsonArray pontos;
    for (int i = 1; i <= objeto.NumPontos(); ++i) pontos.append(PontoDoObjeto(objeto.ObterPonto(i), objeto.Nome));
    return pontos;
}

[[noreturn]] void FalhaNoObjeto(int slot, const TObjeto& objeto, const QString& motivo) {
    throw TFalhaConteudo(QStringLiteral("o objeto %1 (\"%2\") %3")
                             .arg(QString::number(slot), QString::fromStdString(objeto.Nome), motivo)
                             .toStdString());
}

void GravaWireFrame(const TObjeto3d& objeto, int slot, QJsonObject& json) {
    const int n = objeto.QuantidadeVertices();
    if (n > MaxVertices)
        FalhaNoObjeto(slot, objeto,
                      QStringLiteral("tem %1 vértices, mais do que os %2 de uma tabela de vértices").arg(n).arg(MaxVertices));
    QJsonArray vertices, ligacoes;
    for (int i = 1; i <= n; ++i) {
        vertices.append(Coordenadas(objeto.MatrizVertices, i));
        TLigacoes linha{};
        QJsonArray numeros;
        for (int j = 1; j <= MaxLigacoes; ++j) {
            linha[j - 1] = objeto.MatrizLigacoes.ObterElemento(i, j);
            numeros.append(NumeroJson(linha[j - 1]));
        }
        if (const int j = LigacaoSemVertice(linha, n))
            FalhaNoObjeto(slot, objeto,
                          QStringLiteral("tem no vértice %1 uma ligação a %2, que não nomeia nenhum dos seus %3 vértices")
                              .arg(i)
                              .arg(linha[j - 1])
                              .arg(n));
        ligacoes.append(numeros);
    }
    json.insert(QLatin1StringView("vertices"), vertices);
    json.insert(QLatin1StringView("ligacoes"), ligacoes);
}

QJsonObject ObjetoJson(const TObjeto& objeto, int slot) {
    const TClasse classe = ClasseDe(objeto);
    QJsonObject json{{QLatin1StringView("classe"), NomeDaClasse(classe)},
                     {QLatin1StringView("nome"), QString::fromStdString(objeto.Nome)}};
    switch (classe) {
        case TClasse::Ponto: {
            const auto& ponto = static_cast<const TPonto&>(objeto);
            json.insert(QLatin1StringView("ponto"), Coordenadas(ponto.X, ponto.Y, ponto.Z));
            break;
        }
        case TClasse::Reta: {
            const auto& reta = static_cast<const TReta&>(objeto);
            json.insert(QLatin1StringView("pontos"), QJsonArray{PontoDoObjeto(reta.PontoInicial, reta.Nome),
                                                                PontoDoObjeto(reta.PontoFinal, reta.Nome)});
            break;
        }
        case TClasse::Poligono:
        case TClasse::Bezier:
        case TClasse::Spline:
            json.insert(QLatin1StringView("pontos"), PontosDe(static_cast<const TObjetoPontos&>(objeto)));
            break;
        case TClasse::WireFrame: GravaWireFrame(static_cast<const TObjeto3d&>(objeto), slot, json); break;
        case TClasse::Superficie: {
            QJsonArray pontos;
            for (int k = 1; k <= TSuperficie::NumPontosControle; ++k)
                pontos.append(Coordenadas(static_cast<const TSuperficie&>(objeto).MatrizPontos, k));
            json.insert(QLatin1StringView("pontos"), pontos);
            break;
        }
        case TClasse::Outra: FalhaNoObjeto(slot, objeto, QStringLiteral("é de uma classe que o formato não conhece"));
    }
    return json;
}

// ---- Reading ----

std::array<double, 3> CoordenadasLidas(const TValorJson& valor) {
    const std::vector<TValorJson> numeros = valor.Itens(3, QStringLiteral("números (X, Y, Z)"));
    return {numeros[0].Numero(), numeros[1].Numero(), numeros[2].Numero()};
}

TPonto PontoLido(const TValorJson& valor, const std::string& nomeDoObjeto) {
    const std::vector<TValorJson> itens = valor.Itens();
    if (itens.size() != 3 && itens.size() != 4)
        valor.Falha(QStringLiteral("deveria haver 3 números (X, Y, Z) e, quando difere do nome do objeto, o nome do "
                                   "ponto, mas há %1 itens")
                        .arg(itens.size()));
    const std::string nome = itens.size() == 4 ? itens[3].Texto().toStdString() : nomeDoObjeto;
    return TPonto(nome, itens[0].Numero(), itens[1].Numero(), itens[2].Numero());
}

template <class TObjetoDePontos>
std::unique_ptr<TObjeto> ComPontos(const TValorJson& json, std::string nome) {
    auto objeto = std::make_unique<TObjetoDePontos>(nome);
    for (const TValorJson& item : json.Campo("pontos").Itens()) {
        const TPonto ponto = PontoLido(item, nome);
        objeto->AdicionarPonto(0, 0, 0);
        objeto->ObterPonto(objeto->NumPontos()) = ponto;
    }
    return objeto;
}

std::unique_ptr<TObjeto> WireFrameLido(const TValorJson& json, std::string nome) {
    const TValorJson campoVertices = json.Campo("vertices");
    const std::vector<TValorJson> vertices = campoVertices.Itens();
    if (vertices.size() > MaxVertices)
        campoVertices.Falha(QStringLiteral("há %1 vértices, mais do que os %2 de uma tabela de vértices")
                                .arg(vertices.size())
                                .arg(MaxVertices));
    const int n = static_cast<int>(vertices.size());
    const std::vector<TValorJson> ligacoes =
        json.Campo("ligacoes").Itens(n, QStringLiteral("listas de ligações, uma por vértice"));
    TTabelaVertices tabela{};
    for (int i = 0; i < n; ++i) {
        const auto [x, y, z] = CoordenadasLidas(vertices[static_cast<std::size_t>(i)]);
        const std::vector<TValorJson> numeros =
            ligacoes[static_cast<std::size_t>(i)].Itens(MaxLigacoes, QStringLiteral("ligações"));
        TLigacoes linha{};
        for (std::size_t j = 0; j < linha.size(); ++j) linha[j] = numeros[j].Numero();
        if (const int j = LigacaoSemVertice(linha, n))
            numeros[static_cast<std::size_t>(j - 1)].Falha(
                QStringLiteral("a ligação %1 não nomeia nenhum dos %2 vértices").arg(linha[j - 1]).arg(n));
        tabela[static_cast<std::size_t>(i)] = TVertice{x, y, z, linha[0], linha[1], linha[2], linha[3], linha[4], linha[5]};
    }
    auto objeto = std::make_unique<TObjeto3d>(std::move(nome), n);
    objeto->CarregarVertices(tabela);
    return objeto;
}

std::unique_ptr<TObjeto> SuperficieLida(const TValorJson& json, std::string nome) {
    auto superficie = std::make_unique<TSuperficie>(std::move(nome));
    const std::vector<TValorJson> pontos =
        json.Campo("pontos").Itens(TSuperficie::NumPontosControle, QStringLiteral("pontos de controle"));
    for (int k = 1; k <= TSuperficie::NumPontosControle; ++k) {
        const auto [x, y, z] = CoordenadasLidas(pontos[static_cast<std::size_t>(k - 1)]);
        superficie->DefinirPonto(k, x, y, z);
    }
    return superficie;
}

std::unique_ptr<TObjeto> ObjetoLido(const TValorJson& json) {
    const TValorJson campoClasse = json.Campo("classe");
    const std::optional<TClasse> classe = ClasseDoNome(campoClasse.Texto());
    if (!classe)
        campoClasse.Falha(QStringLiteral("a classe \"%1\" não é nenhuma das conhecidas (Ponto, Reta, Poligono, Bezier, "
                                         "Spline, WireFrame, Superficie)")
                              .arg(campoClasse.Texto()));
    std::string nome = json.Campo("nome").Texto().toStdString();
    switch (*classe) {
        case TClasse::Ponto: {
            const auto [x, y, z] = CoordenadasLidas(json.Campo("ponto"));
            return std::make_unique<TPonto>(std::move(nome), x, y, z);
        }
        case TClasse::Reta: {
            const std::vector<TValorJson> pontos = json.Campo("pontos").Itens(2, QStringLiteral("pontos"));
            TPonto inicial = PontoLido(pontos[0], nome), final = PontoLido(pontos[1], nome);
            return std::make_unique<TReta>(std::move(nome), std::move(inicial), std::move(final));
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

void VerificaCabecalho(const TValorJson& documento) {
    if (!documento.Valor().isObject() || !documento.Valor().toObject().contains(QLatin1StringView("arquivo")))
        throw TFalhaConteudo("não é uma cena do QTZ8270 (falta o cabeçalho \"arquivo\", com o formato e a versão)");
    const TValorJson cabecalho = documento.Campo("arquivo");
    const TValorJson formato = cabecalho.Campo("formato");
    if (formato.Texto() != FormatoCena)
        throw TFalhaConteudo(QStringLiteral("não é uma cena do QTZ8270 (o formato é \"%1\", não \"%2\")")
                                 .arg(formato.Texto(), FormatoCena)
                                 .toStdString());
    const TValorJson campoVersao = cabecalho.Campo("versao");
    const double versao = campoVersao.Numero();
    if (!(versao >= 1 && versao == std::floor(versao)))
        campoVersao.Falha(QStringLiteral("a versão deveria ser um número inteiro a partir de 1"));
    if (versao > VersaoCena)
        throw TFalhaConteudo(QStringLiteral("a cena foi gravada numa versão mais nova do formato (versão %1); este "
                                            "programa lê até a versão %2")
                                 .arg(versao)
                                 .arg(VersaoCena)
                                 .toStdString());
}

}  // namespace

QJsonObject DocumentoDaCena(const TCena& cena) {
    QJsonArray objetos;
    for (int slot = 1; slot <= cena.NumObjetos(); ++slot) objetos.append(ObjetoJson(cena.DisplayFile(slot), slot));
    const TRetanguloWindow window = cena.Window().Limites();
    return QJsonObject{
        {QLatin1StringView("arquivo"),
         QJsonObject{{QLatin1StringView("formato"), FormatoCena}, {QLatin1StringView("versao"), VersaoCena}}},
        {QLatin1StringView("window"), QJsonObject{{QLatin1StringView("XwMin"), NumeroJson(window.XMin)},
                                                  {QLatin1StringView("XwMax"), NumeroJson(window.XMax)},
                                                  {QLatin1StringView("YwMin"), NumeroJson(window.YMin)},
                                                  {QLatin1StringView("YwMax"), NumeroJson(window.YMax)}}},
        {QLatin1StringView("perspectiva"), cena.Perspectiva},
        {QLatin1StringView("distancia"), NumeroJson(cena.Distancia)},
        {QLatin1StringView("objetos"), objetos},
    };
}

TConteudoCena ConteudoDoDocumento(const TValorJson& documento) {
    VerificaCabecalho(documento);
    TConteudoCena conteudo;
    const TValorJson window = documento.Campo("window");
    TRetanguloWindow& w = conteudo.Window;
    w = {window.Campo("XwMin").Numero(), window.Campo("XwMax").Numero(), window.Campo("YwMin").Numero(),
         window.Campo("YwMax").Numero()};
    const bool finitos = std::isfinite(w.XMin) && std::isfinite(w.XMax) && std::isfinite(w.YMin) && std::isfinite(w.YMax);
    if (!finitos || !(w.XMin < w.XMax) || !(w.YMin < w.YMax))
        window.Falha(QStringLiteral("os limites deveriam ser números finitos, com XwMin < XwMax e YwMin < YwMax"));

    conteudo.Perspectiva = documento.Campo("perspectiva").Logico();
    const TValorJson distancia = documento.Campo("distancia");
    conteudo.Distancia = distancia.Numero();
    const double esperada = conteudo.Perspectiva ? TCena::DistanciaPerspectiva : 0.0;
    if (conteudo.Distancia != esperada)
        distancia.Falha(QStringLiteral("a distância de projeção deveria ser %1 na projeção %2")
                            .arg(esperada)
                            .arg(conteudo.Perspectiva ? QStringLiteral("perspectiva") : QStringLiteral("paralela")));

    const TValorJson objetos = documento.Campo("objetos");
    for (const TValorJson& objeto : objetos.Itens()) conteudo.Objetos.push_back(ObjetoLido(objeto));
    return conteudo;
}
