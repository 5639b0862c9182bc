#include "files/uTextoObj.h"

#include <QStringDecoder>
#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <iterator>
#include <span>
#include <stdexcept>

#include "files/uArquivoDisco.h"
#include "platform/uEmParalelo.h"

namespace {

// The reader's blocks are about this large, so that a large model gives a block to
// each thread and some over, and a block's transient structures stay small.
constexpr std::size_t TamanhoDoBloco = std::size_t(1) << 17;

bool Espaco(char c) { return c == ' ' || c == '\t'; }

// The words of a statement after its command, up to a comment.
class TPalavras {
public:
    TPalavras(const char* c, const char* fim) : c_(c), fim_(fim) {}

    bool Proxima(std::string_view& palavra) {
        while (c_ < fim_ && Espaco(*c_)) ++c_;
        if (c_ == fim_ || *c_ == '#') return false;
        const char* inicio = c_;
        while (c_ < fim_ && !Espaco(*c_) && *c_ != '#') ++c_;
        palavra = std::string_view(inicio, static_cast<std::size_t>(c_ - inicio));
        return true;
    }

private:
    const char* c_;
    const char* fim_;
};

// A leading "+", which std::from_chars does not take, skipped; none before a sign.
const char* SemMais(const char* c, const char* fim) {
    if (c < fim && *c == '+' && !(c + 1 < fim && c[1] == '-')) ++c;
    return c;
}

// Whether a number beyond the range of a double lies below it (nearer 0 than the
// smallest double) rather than above: its first significant digit stands no higher
// than the first place after the point.
bool AbaixoDoAlcance(const char* c, const char* fim) {
    if (c < fim && *c == '-') ++c;
    long long casas = 0;  // places of the first significant digit before the point
    bool inteira = true, significativo = false;
    for (; c < fim && *c != 'e' && *c != 'E'; ++c) {
        if (*c == '.')
            inteira = false;
        else if (inteira && (significativo || *c != '0'))
            significativo = true, ++casas;
        else if (!inteira && !significativo && *c == '0')
            --casas;
        else
            significativo = true;
    }
    if (c == fim) return casas <= 0;
    ++c;
    const bool negativo = c < fim && *c == '-';
    c = SemMais(c + negativo, fim);
    long long expoente = 0;
    for (; c < fim && expoente < 1'000'000'000'000LL; ++c) expoente = expoente * 10 + (*c - '0');
    return casas + (negativo ? -expoente : expoente) <= 0;
}

enum class TCoordenada { Numero, NaoNumero, NaoFinita, Grande };

TCoordenada LeCoordenada(std::string_view texto, double& valor) {
    const char* fim = texto.data() + texto.size();
    const char* c = SemMais(texto.data(), fim);
    const auto [lido, erro] = std::from_chars(c, fim, valor);
    if (erro == std::errc::invalid_argument || lido != fim) return TCoordenada::NaoNumero;
    if (erro == std::errc::result_out_of_range) {
        if (!AbaixoDoAlcance(c, fim)) return TCoordenada::Grande;
        valor = *c == '-' ? -0.0 : 0.0;
    }
    return std::isfinite(valor) ? TCoordenada::Numero : TCoordenada::NaoFinita;
}

// The vertex number of a reference ("7", "-1", "7/3/2"), whatever its size: one
// beyond what a long long holds stands at its end of the range.
bool LeIndice(std::string_view referencia, long long& indice) {
    const char* fim = referencia.data() + referencia.size();
    if (const void* barra = std::memchr(referencia.data(), '/', referencia.size())) fim = static_cast<const char*>(barra);
    const char* c = SemMais(referencia.data(), fim);
    const auto [lido, erro] = std::from_chars(c, fim, indice);
    if (erro == std::errc::invalid_argument || lido != fim) return false;
    if (erro == std::errc::result_out_of_range) indice = *c == '-' ? LLONG_MIN : LLONG_MAX;
    return true;
}

// A name or a word of the file in a message: its start, when long.
QString Citacao(const QString& texto) {
    constexpr qsizetype Maximo = 40;
    return texto.size() <= Maximo ? texto : texto.left(Maximo) + QStringLiteral("…");
}
QString Citacao(std::string_view palavra) { return Citacao(QString::fromStdString(NomeDoModelo(palavra))); }

// A table of names, each once, looked up by its text without a copy.
struct THashTexto {
    using is_transparent = void;
    std::size_t operator()(std::string_view texto) const { return std::hash<std::string_view>{}(texto); }
};
using TIndiceDeNomes = std::unordered_map<std::string, std::uint32_t, THashTexto, std::equal_to<>>;

// The place of nome in nomes, added at the end when new.
std::uint32_t Indice(TIndiceDeNomes& indice, std::vector<std::string>& nomes, std::string_view nome) {
    auto lugar = indice.find(nome);
    if (lugar == indice.end()) {
        lugar = indice.emplace(std::string(nome), static_cast<std::uint32_t>(nomes.size())).first;
        nomes.emplace_back(nome);
    }
    return lugar->second;
}

std::string_view Aparado(const char* c, const char* fim) {
    while (c < fim && Espaco(*c)) ++c;
    while (fim > c && Espaco(fim[-1])) --fim;
    return std::string_view(c, static_cast<std::size_t>(fim - c));
}

const char* Proximo(const char* p, const char* fim, char c) {
    const void* achado = std::memchr(p, c, static_cast<std::size_t>(fim - p));
    return achado != nullptr ? static_cast<const char*>(achado) : fim;
}

// Calls linha(inicio, fim) for each line of [p, fimDoTrecho). A line ends at "\n",
// "\r\n" or "\r", as for the reader; each of the two is looked for again only once
// passed, so a file without "\r" is searched for it once.
template <class TLinha>
void ParaCadaLinha(const char* p, const char* fimDoTrecho, TLinha&& linha) {
    const char* novaLinha = nullptr;  // the next "\n" at or after p, once looked for
    const char* retorno = nullptr;    // the next "\r"
    while (p < fimDoTrecho) {
        if (novaLinha == nullptr || novaLinha < p) novaLinha = Proximo(p, fimDoTrecho, '\n');
        if (retorno == nullptr || retorno < p) retorno = Proximo(p, fimDoTrecho, '\r');
        const char* fim = std::min(novaLinha, retorno);
        linha(p, fim);
        p = fim;
        if (p < fimDoTrecho) p += (*p == '\r' && p + 1 < fimDoTrecho && p[1] == '\n') ? 2 : 1;
    }
}

// The command of a statement, and where its words begin.
std::string_view Comando(const char* c, const char* fim, const char*& depois) {
    while (c < fim && Espaco(*c)) ++c;
    depois = c;
    while (depois < fim && !Espaco(*depois)) ++depois;
    return std::string_view(c, static_cast<std::size_t>(depois - c));
}

// A group statement's name is the rest of its line; one of a letter alone names no
// group, and a group named again where it already is changes nothing. Whether the
// name changed.
bool MudaNome(std::string_view& grupo, const char* nome, const char* fim) {
    const std::string_view novo(nome, static_cast<std::size_t>(fim - nome));
    if (novo.empty() || novo == grupo) return false;
    grupo = novo;
    return true;
}

// Where a piece of the file starts, and the state of the pass there.
struct TInicio {
    const char* Posicao = nullptr;
    std::size_t Linha = 0;     // lines before it
    std::size_t Vertices = 0;  // vertices before it
    std::size_t Troca = 0;     // group statements before it
    std::string_view Grupo;    // the name in force, in the file's bytes
    std::uint32_t GrupoDoLeitor = 0;  // the model's group of the reader's shape
};

// The file is read in pieces of about this size, side by side.
constexpr std::ptrdiff_t TamanhoDoPedaco = std::ptrdiff_t(1) << 20;

// A light look at every line before the pass (its command alone): where each
// piece starts, and the model's groups, which only a look in the file's order can
// number. For each group statement ("o", "g", "usemtl") it keeps the group of the
// reader's shape after it, so that the pieces follow the groups without the tables.
class TLeitura {
public:
    TLeitura(const char* p, const char* fim, TTextoObj& texto) : texto_(texto) {
        Indice(nomes_, texto_.Nomes, std::string_view());
        texto_.GruposDoModelo.push_back({});
        grupos_.emplace(Chave(texto_.GruposDoModelo.front()), 0);
        agora_.Posicao = p;
        Inicios.push_back(agora_);
        ParaCadaLinha(p, fim, [this](const char* c, const char* fimDaLinha) {
            if (c - Inicios.back().Posicao >= TamanhoDoPedaco) {
                agora_.Posicao = c;
                Inicios.push_back(agora_);
            }
            ++agora_.Linha;
            Declaracao(c, fimDaLinha);
        });
        agora_.Posicao = fim;
        Inicios.push_back(agora_);
    }

    std::vector<TInicio> Inicios;  // and last the end of the file, with the totals
    std::vector<std::uint32_t> GruposDoLeitor;  // after each group statement

private:
    void Declaracao(const char* c, const char* fim) {
        const char* depois = nullptr;
        const std::string_view comando = Comando(c, fim, depois);
        if (comando == "v") {
            ++agora_.Vertices;
        } else if (comando == "o" || comando == "g") {
            if (MudaNome(agora_.Grupo, depois, fim)) {
                atual_.Nome = Indice(nomes_, texto_.Nomes, NomeDoModelo(agora_.Grupo));
                MudaGrupo();
            }
            Troca();
        } else if (comando == "usemtl") {
            atual_.Material = Indice(materiais_, texto_.Materiais, NomeDoModelo(Aparado(depois, fim)));
            MudaGrupo();
            Troca();
        } else if (comando == "mtllib") {
            Indice(bibliotecas_, texto_.Bibliotecas, Aparado(depois, fim));
        }
    }

    static std::uint64_t Chave(TTextoObj::TGrupo grupo) { return std::uint64_t(grupo.Nome) << 32 | grupo.Material; }

    void MudaGrupo() {
        const auto [lugar, novo] =
            grupos_.try_emplace(Chave(atual_), static_cast<std::uint32_t>(texto_.GruposDoModelo.size()));
        if (novo) texto_.GruposDoModelo.push_back(atual_);
        agora_.GrupoDoLeitor = lugar->second;
    }

    void Troca() {
        GruposDoLeitor.push_back(agora_.GrupoDoLeitor);
        ++agora_.Troca;
    }

    TTextoObj& texto_;
    TInicio agora_;
    TTextoObj::TGrupo atual_;
    TIndiceDeNomes nomes_, materiais_, bibliotecas_;
    std::unordered_map<std::uint64_t, std::uint32_t> grupos_;
};

// What the pass takes from a piece, besides the coordinates.
struct TPedaco {
    std::vector<std::string> Blocos;
    std::size_t Referencias = 0, ReferenciasDePontos = 0, Elementos = 0, Grupos = 0;
    std::size_t MaximoDeReferenciasNumBloco = 0, MaximoDeElementosNumBloco = 0;
    // The largest vertex number named, and where it was first named.
    long long Maior = 0;
    std::size_t LinhaDoMaior = 0;
    std::string_view GrupoDoMaior, TextoDoMaior;
};

QString NomeDoGrupo(std::string_view grupo) {
    const std::string nome = NomeDoModelo(grupo);
    return nome.empty() ? QStringLiteral("o modelo")
                        : QStringLiteral("o grupo \"%1\"").arg(Citacao(QString::fromStdString(nome)));
}

[[noreturn]] void RecusaNaLinha(const QString& caminho, std::size_t linha, const QString& motivo) {
    RecusaLeitura(caminho, QStringLiteral("na linha %1, %2").arg(linha).arg(motivo));
}

// The pass over one piece, from its start's state; its vertices' coordinates go
// to coordenadas, the piece's share of the model's.
class TPreparacao {
public:
    TPreparacao(const TInicio& inicio, const char* fim, std::span<double> coordenadas,
                std::span<const std::uint32_t> gruposDoLeitor, const QString& caminho)
        : caminho_(caminho), coordenadas_(coordenadas), gruposDoLeitor_(gruposDoLeitor), antes_(inicio.Vertices),
          linha_(inicio.Linha), grupo_(inicio.Grupo), grupoDoLeitor_(inicio.GrupoDoLeitor) {
        ParaCadaLinha(inicio.Posicao, fim, [this](const char* c, const char* fimDaLinha) {
            ++linha_;
            Declaracao(c, fimDaLinha);
        });
    }

    TPedaco Resultado() && { return std::move(pedaco_); }

private:
    void Declaracao(const char* c, const char* fim) {
        const char* depois = nullptr;
        const std::string_view comando = Comando(c, fim, depois);
        if (comando == "v")
            Vertice(TPalavras(depois, fim));
        else if (comando == "f" || comando == "l" || comando == "p")
            Elemento(comando[0], TPalavras(depois, fim));
        else if (comando == "o" || comando == "g")
            Grupo(depois, fim);
        else if (comando == "usemtl")
            Troca();
        // anything else the import does not use
    }

    void Vertice(TPalavras palavras) {
        double xyz[3] = {};
        int lidas = 0;
        for (std::string_view palavra; palavras.Proxima(palavra); ++lidas) {
            double valor = 0;
            switch (LeCoordenada(palavra, valor)) {
                case TCoordenada::Numero: break;
                case TCoordenada::NaoNumero:
                    Recusa(QStringLiteral("a coordenada \"%1\" não é um número").arg(Citacao(palavra)));
                case TCoordenada::NaoFinita:
                    Recusa(QStringLiteral("a coordenada \"%1\" não é um número finito").arg(Citacao(palavra)));
                case TCoordenada::Grande:
                    Recusa(QStringLiteral("a coordenada \"%1\" vai além do maior número que o programa representa")
                               .arg(Citacao(palavra)));
            }
            if (lidas < 3) xyz[lidas] = valor;
        }
        if (lidas < 3) Recusa(QStringLiteral("um vértice tem menos de três coordenadas"));
        if (antes_ + lidos_ == static_cast<std::size_t>(INT_MAX))
            Recusa(QStringLiteral("o arquivo tem mais vértices do que um modelo pode ter"));
        // The look before the pass counted this piece's vertices.
        if (3 * lidos_ + 3 > coordenadas_.size()) throw std::logic_error("a piece has more vertices than counted");
        std::copy(std::begin(xyz), std::end(xyz), coordenadas_.begin() + static_cast<std::ptrdiff_t>(3 * lidos_));
        ++lidos_;
    }

    void Elemento(char comando, TPalavras palavras) {
        const long long numVertices = static_cast<long long>(antes_ + lidos_);
        indices_.clear();
        for (std::string_view referencia; palavras.Proxima(referencia);) {
            long long indice = 0;
            if (!LeIndice(referencia, indice) || indice == 0)
                Recusa(QStringLiteral("um elemento \"%1\" nomeia o vértice 0 ou algo que não é um número de vértice")
                           .arg(QLatin1Char(comando)));
            if (indice < 0) {
                // Counted back from the last vertex so far.
                if (indice < -numVertices)
                    Recusa(QStringLiteral("%1 usa um índice relativo que aponta antes do primeiro vértice")
                               .arg(NomeDoGrupo(grupo_)));
                indice += numVertices + 1;
            } else if (indice > pedaco_.Maior) {
                pedaco_.Maior = indice;
                pedaco_.LinhaDoMaior = linha_;
                pedaco_.GrupoDoMaior = grupo_;
                pedaco_.TextoDoMaior = referencia;
            }
            indices_.push_back(indice);
        }
        if (indices_.empty()) return;
        if (comando == 'f' && indices_.size() < 3) comando = indices_.size() == 2 ? 'l' : 'p';
        // The reader counts a face's vertices in a byte.
        if (comando == 'f' && indices_.size() > 255)
            Recusa(QStringLiteral("%1 tem uma face de mais de 255 vértices, que o leitor de OBJ não comporta")
                       .arg(NomeDoGrupo(grupo_)));
        // Written in place: the statement, then each number after a space.
        if (BlocoCheio()) NovoBloco();
        std::string& saida = pedaco_.Blocos.back();
        std::size_t fim = saida.size();
        saida.resize(fim + 2 + indices_.size() * 21);
        saida[fim++] = comando;
        for (const long long indice : indices_) {
            saida[fim++] = ' ';
            fim = static_cast<std::size_t>(std::to_chars(saida.data() + fim, saida.data() + saida.size(), indice).ptr -
                                           saida.data());
        }
        saida[fim++] = '\n';
        saida.resize(fim);
        pedaco_.Referencias += indices_.size();
        if (comando == 'p') pedaco_.ReferenciasDePontos += indices_.size();
        ++pedaco_.Elementos;
        referenciasNoBloco_ += indices_.size();
        ++elementosNoBloco_;
        pedaco_.MaximoDeReferenciasNumBloco = std::max(pedaco_.MaximoDeReferenciasNumBloco, referenciasNoBloco_);
        pedaco_.MaximoDeElementosNumBloco = std::max(pedaco_.MaximoDeElementosNumBloco, elementosNoBloco_);
    }

    void Grupo(const char* nome, const char* fim) {
        MudaNome(grupo_, nome, fim);
        Troca();
    }

    // A group statement: the reader's shape changes when its group does.
    void Troca() {
        const std::uint32_t grupo = gruposDoLeitor_[troca_++];
        if (grupo == grupoDoLeitor_) return;
        grupoDoLeitor_ = grupo;
        ++pedaco_.Grupos;
        if (BlocoCheio())
            NovoBloco();
        else
            EscreveGrupo(pedaco_.Blocos.back());
    }

    bool BlocoCheio() const { return pedaco_.Blocos.empty() || pedaco_.Blocos.back().size() >= TamanhoDoBloco; }
    void NovoBloco() {
        referenciasNoBloco_ = elementosNoBloco_ = 0;
        std::string& bloco = pedaco_.Blocos.emplace_back();
        if (grupoDoLeitor_ != 0) EscreveGrupo(bloco);
    }
    void EscreveGrupo(std::string& bloco) const {
        char numero[16];
        bloco += "o ";
        bloco.append(numero, std::to_chars(numero, numero + sizeof numero, grupoDoLeitor_).ptr);
        bloco += '\n';
    }

    [[noreturn]] void Recusa(const QString& motivo) const { RecusaNaLinha(caminho_, linha_, motivo); }

    const QString& caminho_;
    std::span<double> coordenadas_;
    std::span<const std::uint32_t> gruposDoLeitor_;  // after each group statement of the piece
    std::size_t troca_ = 0;  // the piece's group statements so far
    std::size_t antes_;      // the model's vertices before the piece
    std::size_t lidos_ = 0;  // the piece's so far
    std::size_t linha_;
    std::string_view grupo_;  // the current group's name, in the file's bytes
    std::uint32_t grupoDoLeitor_;  // the group of the reader's current shape
    std::vector<long long> indices_;  // the element being read
    std::size_t referenciasNoBloco_ = 0, elementosNoBloco_ = 0;
    TPedaco pedaco_;
};

}  // namespace

TTextoObj PreparaTexto(const QByteArray& arquivo, const QString& caminho) {
    const char* inicio = arquivo.constData();
    if (arquivo.startsWith("\xEF\xBB\xBF")) inicio += 3;
    TTextoObj texto;
    const TLeitura leitura(inicio, arquivo.constData() + arquivo.size(), texto);
    const std::vector<TInicio>& inicios = leitura.Inicios;
    // Beyond the largest model the pass refuses the file where it gets there.
    texto.Coordenadas.resize(3 * std::min<std::size_t>(inicios.back().Vertices, INT_MAX));
    std::vector<TPedaco> pedacos(inicios.size() - 1);
    EmParalelo(pedacos.size(), [&](std::size_t k) {
        const std::size_t antes = std::min<std::size_t>(inicios[k].Vertices, INT_MAX),
                          depois = std::min<std::size_t>(inicios[k + 1].Vertices, INT_MAX);
        const std::span<double> coordenadas = std::span(texto.Coordenadas).subspan(3 * antes, 3 * (depois - antes));
        const std::span<const std::uint32_t> grupos = std::span(leitura.GruposDoLeitor)
                                                          .subspan(inicios[k].Troca, inicios[k + 1].Troca - inicios[k].Troca);
        pedacos[k] = TPreparacao(inicios[k], inicios[k + 1].Posicao, coordenadas, grupos, caminho).Resultado();
    });

    const TPedaco* doMaior = nullptr;
    for (TPedaco& pedaco : pedacos) {
        std::move(pedaco.Blocos.begin(), pedaco.Blocos.end(), std::back_inserter(texto.ParaOLeitor));
        texto.Referencias += pedaco.Referencias;
        texto.ReferenciasDePontos += pedaco.ReferenciasDePontos;
        texto.Elementos += pedaco.Elementos;
        texto.Grupos += pedaco.Grupos;
        texto.MaximoDeReferenciasNumBloco = std::max(texto.MaximoDeReferenciasNumBloco, pedaco.MaximoDeReferenciasNumBloco);
        texto.MaximoDeElementosNumBloco = std::max(texto.MaximoDeElementosNumBloco, pedaco.MaximoDeElementosNumBloco);
        if (doMaior == nullptr || pedaco.Maior > doMaior->Maior) doMaior = &pedaco;
    }
    if (doMaior != nullptr && doMaior->Maior > static_cast<long long>(texto.NumVertices()))
        RecusaNaLinha(caminho, doMaior->LinhaDoMaior,
               QStringLiteral("%1 usa o vértice %2, mas o arquivo só tem %3 vértices")
                   .arg(NomeDoGrupo(doMaior->GrupoDoMaior),
                        doMaior->Maior == LLONG_MAX ? Citacao(doMaior->TextoDoMaior) : QString::number(doMaior->Maior))
                   .arg(texto.NumVertices()));
    return texto;
}

std::size_t TTextoObj::BytesDoTexto() const {
    std::size_t bytes = ParaOLeitor.capacity() * sizeof(std::string);
    for (const std::string& bloco : ParaOLeitor) bytes += bloco.capacity() + 1;
    return bytes;
}

std::string NomeDoModelo(std::string_view bruto) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString nome = utf8(QByteArrayView(bruto.data(), static_cast<qsizetype>(bruto.size())));
    if (utf8.hasError()) nome = QString::fromLatin1(bruto.data(), static_cast<qsizetype>(bruto.size()));
    return nome.trimmed().toStdString();
}
