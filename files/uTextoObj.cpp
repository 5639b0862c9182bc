#include "files/uTextoObj.h"

#include <QStringDecoder>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "files/uArquivoDisco.h"

namespace {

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

class TPreparacao {
public:
    TPreparacao(const QByteArray& arquivo, const QString& caminho) : caminho_(caminho) {
        Indice(nomes_, texto_.Nomes, std::string_view());
        texto_.GruposDoModelo.push_back({});
        grupos_.emplace(Chave(texto_.GruposDoModelo.front()), 0);
        const char* p = arquivo.constData();
        const char* const fimDoArquivo = p + arquivo.size();
        if (arquivo.startsWith("\xEF\xBB\xBF")) p += 3;
        const char* novaLinha = p - 1;  // the next "\n" at or after p, once looked for
        while (p < fimDoArquivo) {
            // A line ends at "\n", "\r\n" or "\r", as for the reader.
            if (novaLinha < p) {
                novaLinha = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(fimDoArquivo - p)));
                if (novaLinha == nullptr) novaLinha = fimDoArquivo;
            }
            const char* retorno =
                static_cast<const char*>(std::memchr(p, '\r', static_cast<std::size_t>(novaLinha - p)));
            const char* fim = retorno != nullptr ? retorno : novaLinha;
            ++linha_;
            Declaracao(p, fim);
            p = fim;
            if (p < fimDoArquivo) p += (*p == '\r' && p + 1 < fimDoArquivo && p[1] == '\n') ? 2 : 1;
        }
        if (maior_ > static_cast<long long>(texto_.NumVertices())) {
            linha_ = linhaDoMaior_;
            Recusa(QStringLiteral("%1 usa o vértice %2, mas o arquivo só tem %3 vértices")
                       .arg(NomeDoGrupo(grupoDoMaior_),
                            maior_ == LLONG_MAX ? Citacao(textoDoMaior_) : QString::number(maior_))
                       .arg(texto_.NumVertices()));
        }
    }

    TTextoObj Resultado() && { return std::move(texto_); }

private:
    void Declaracao(const char* c, const char* fim) {
        while (c < fim && Espaco(*c)) ++c;
        const char* depois = c;
        while (depois < fim && !Espaco(*depois)) ++depois;
        const std::string_view comando(c, static_cast<std::size_t>(depois - c));
        if (comando == "v")
            Vertice(TPalavras(depois, fim));
        else if (comando == "f" || comando == "l" || comando == "p")
            Elemento(comando[0], TPalavras(depois, fim));
        else if (comando == "o" || comando == "g")
            Grupo(depois, fim);
        else if (comando == "usemtl")
            Material(NomeDoModelo(Aparado(depois, fim)));
        else if (comando == "mtllib")
            Indice(bibliotecas_, texto_.Bibliotecas, Aparado(depois, fim));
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
        if (texto_.NumVertices() == static_cast<std::size_t>(INT_MAX))
            Recusa(QStringLiteral("o arquivo tem mais vértices do que um modelo pode ter"));
        texto_.Coordenadas.insert(texto_.Coordenadas.end(), std::begin(xyz), std::end(xyz));
    }

    void Elemento(char comando, TPalavras palavras) {
        const long long numVertices = static_cast<long long>(texto_.NumVertices());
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
            } else if (indice > maior_) {
                maior_ = indice;
                linhaDoMaior_ = linha_;
                grupoDoMaior_ = grupo_;
                textoDoMaior_ = referencia;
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
        std::string& saida = texto_.ParaOLeitor;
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
        texto_.Referencias += indices_.size();
        if (comando == 'p') texto_.ReferenciasDePontos += indices_.size();
        ++texto_.Elementos;
    }

    // A statement of one letter alone names no group.
    void Grupo(const char* nome, const char* fim) {
        const std::string_view grupo(nome, static_cast<std::size_t>(fim - nome));
        if (grupo.empty() || grupo == grupo_) return;
        grupo_ = grupo;
        atual_.Nome = Indice(nomes_, texto_.Nomes, NomeDoModelo(grupo));
        MudaGrupo();
    }

    void Material(const std::string& nome) {
        atual_.Material = Indice(materiais_, texto_.Materiais, nome);
        MudaGrupo();
    }

    static std::uint64_t Chave(TTextoObj::TGrupo grupo) { return std::uint64_t(grupo.Nome) << 32 | grupo.Material; }

    // A group that is already the reader's makes no new shape.
    void MudaGrupo() {
        const auto [lugar, novo] =
            grupos_.try_emplace(Chave(atual_), static_cast<std::uint32_t>(texto_.GruposDoModelo.size()));
        if (novo) texto_.GruposDoModelo.push_back(atual_);
        if (lugar->second == grupoDoLeitor_) return;
        grupoDoLeitor_ = lugar->second;
        ++texto_.Grupos;
        char numero[16];
        texto_.ParaOLeitor += "o ";
        texto_.ParaOLeitor.append(numero, std::to_chars(numero, numero + sizeof numero, grupoDoLeitor_).ptr);
        texto_.ParaOLeitor += '\n';
    }

    static QString NomeDoGrupo(std::string_view grupo) {
        const std::string nome = NomeDoModelo(grupo);
        return nome.empty() ? QStringLiteral("o modelo")
                            : QStringLiteral("o grupo \"%1\"").arg(Citacao(QString::fromStdString(nome)));
    }

    [[noreturn]] void Recusa(const QString& motivo) const {
        RecusaLeitura(caminho_, QStringLiteral("na linha %1, %2").arg(linha_).arg(motivo));
    }

    const QString& caminho_;
    TTextoObj texto_;
    std::size_t linha_ = 0;
    std::string_view grupo_;  // the current group's name, in the file's bytes
    TTextoObj::TGrupo atual_;
    std::uint32_t grupoDoLeitor_ = 0;  // the group of the reader's current shape
    TIndiceDeNomes nomes_, materiais_, bibliotecas_;
    std::unordered_map<std::uint64_t, std::uint32_t> grupos_;
    std::vector<long long> indices_;  // the element being read
    // The largest vertex number named, and where it was first named.
    long long maior_ = 0;
    std::size_t linhaDoMaior_ = 0;
    std::string_view grupoDoMaior_, textoDoMaior_;
};

}  // namespace

TTextoObj PreparaTexto(const QByteArray& arquivo, const QString& caminho) {
    return TPreparacao(arquivo, caminho).Resultado();
}

std::string NomeDoModelo(std::string_view bruto) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString nome = utf8(QByteArrayView(bruto.data(), static_cast<qsizetype>(bruto.size())));
    if (utf8.hasError()) nome = QString::fromLatin1(bruto.data(), static_cast<qsizetype>(bruto.size()));
    return nome.trimmed().toStdString();
}
