#include "files/uArquivoCena.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <simdjson.h>

#include "files/uArquivoDisco.h"
#include "files/uCenaJson.h"
#include "files/uPaginasGrandes.h"
#include "model/UPonto.h"

namespace {

QString MotivoSintaxe(QJsonParseError::ParseError erro) {
    switch (erro) {
        case QJsonParseError::UnterminatedObject: return QStringLiteral("um objeto não foi fechado com \"}\"");
        case QJsonParseError::MissingNameSeparator: return QStringLiteral("falta \":\" depois do nome de um campo");
        case QJsonParseError::UnterminatedArray: return QStringLiteral("uma lista não foi fechada com \"]\"");
        case QJsonParseError::MissingValueSeparator: return QStringLiteral("falta \",\" entre dois valores");
        case QJsonParseError::IllegalValue: return QStringLiteral("há um valor inválido");
        case QJsonParseError::TerminationByNumber: return QStringLiteral("o texto acaba no meio de um número");
        case QJsonParseError::IllegalNumber: return QStringLiteral("há um número inválido");
        case QJsonParseError::IllegalEscapeSequence: return QStringLiteral("há um escape inválido num texto");
        case QJsonParseError::IllegalUTF8String: return QStringLiteral("há um texto que não está em UTF-8");
        case QJsonParseError::UnterminatedString: return QStringLiteral("um texto não foi fechado com aspas");
        case QJsonParseError::MissingObject: return QStringLiteral("falta o objeto do documento");
        case QJsonParseError::DeepNesting: return QStringLiteral("há listas ou objetos aninhados fundo demais");
        case QJsonParseError::DocumentTooLarge: return QStringLiteral("o documento é grande demais");
        case QJsonParseError::GarbageAtEnd: return QStringLiteral("há texto depois do fim do documento");
        case QJsonParseError::NoError: break;
    }
    return QStringLiteral("o texto não pôde ser lido");
}

// "linha L, coluna C" of a byte offset, columns counted in characters.
QString LinhaEColuna(const QByteArray& texto, qsizetype posicao) {
    posicao = std::clamp<qsizetype>(posicao, 0, texto.size());
    qsizetype linha = 1, coluna = 1;
    for (qsizetype i = 0; i < posicao; ++i) {
        const auto byte = static_cast<unsigned char>(texto[i]);
        if (byte == '\n') {
            ++linha;
            coluna = 1;
        } else if ((byte & 0xC0) != 0x80) {  // not a continuation byte of a UTF-8 character
            ++coluna;
        }
    }
    return QStringLiteral("linha %1, coluna %2").arg(linha).arg(coluna);
}

QString MotivoDoErro(const QByteArray& texto, const QJsonParseError& erro) {
    if (erro.offset >= texto.trimmed().size())
        return QStringLiteral("o arquivo termina antes do fim do documento (está incompleto?), na %1")
            .arg(LinhaEColuna(texto, erro.offset));
    // The parser reports the place just after the character it could not take.
    return QStringLiteral("não é um documento JSON válido: %1, na %2")
        .arg(MotivoSintaxe(erro.error), LinhaEColuna(texto, erro.offset - 1));
}

// Qt's verdict on a text that is no JSON, told as it tells it; none when Qt takes it.
std::optional<QString> MotivoDoQt(const QByteArray& texto) {
    QJsonParseError erro{};
    QJsonDocument::fromJson(texto, &erro);
    if (erro.error == QJsonParseError::NoError) return std::nullopt;
    return MotivoDoErro(texto, erro);
}

// Whether a text that Qt's parser takes holds an escape that JSON has not (Qt
// reads "\\q" as "q"); every backslash of such a text is in a string.
bool TemEscapeInvalido(const QByteArray& texto) {
    constexpr std::string_view Escapes = "\"\\/bfnrtu";
    for (qsizetype i = texto.indexOf('\\'); i >= 0; i = texto.indexOf('\\', i + 2))
        if (i + 1 == texto.size() || Escapes.find(texto[i + 1]) == std::string_view::npos) return true;
    return false;
}

// What simdjson refuses that Qt's parser takes.
QString MotivoDoSimdjson(const QByteArray& texto, simdjson::error_code erro) {
    switch (erro) {
        case simdjson::STRING_ERROR:
            if (TemEscapeInvalido(texto)) return QStringLiteral("há um escape inválido num texto");
            return QStringLiteral("há um texto com um caractere que não existe (um escape de \\uD800 a \\uDFFF fora de "
                                  "um par)");
        case simdjson::NUMBER_ERROR: return QStringLiteral("há um número escrito fora da forma que o JSON pede");
        case simdjson::DEPTH_ERROR: return QStringLiteral("há listas ou objetos aninhados fundo demais");
        default: break;
    }
    return QStringLiteral("o texto não pôde ser lido (%1)").arg(QLatin1StringView(simdjson::error_message(erro)));
}

// The message for a text the reader refused, either because simdjson did (at
// posicao, when it is known) or because of what it holds.
QString MotivoSintatico(const QByteArray& texto, simdjson::error_code erro, const char* posicao) {
    if (std::optional<QString> motivo = MotivoDoQt(texto)) return *motivo;
    const QString motivo = QStringLiteral("não é um documento JSON válido: %1").arg(MotivoDoSimdjson(texto, erro));
    if (posicao == nullptr) return motivo;
    return QStringLiteral("%1, na %2").arg(motivo, LinhaEColuna(texto, posicao - texto.constData()));
}

QString MotivoDoConteudo(const QByteArray& texto, const QString& motivoDoConteudo) {
    return MotivoDoQt(texto).value_or(motivoDoConteudo);
}

// An upper bound of the memory that reading the text takes besides the text itself:
// the parser's index of it (simdjson keeps four bytes for each byte of text and a
// buffer of 5/3 of it for the texts' unescaped copies), a point (or a vertex) for
// each list, an object for each JSON object and what reading them apart takes.
std::size_t MemoriaDaLeitura(const QByteArray& texto) {
    const auto tamanho = static_cast<std::size_t>(texto.size());
    const char* const bytes = texto.constData();
    std::size_t listas = 0, objetos = 0, i = 0;
    // Blocks of a fixed length with byte-wide counters, which the compiler turns into
    // vector compares: a plain count takes longer than parsing the numbers.
    for (constexpr std::size_t Bloco = 64; i + Bloco <= tamanho; i += Bloco) {
        std::uint8_t noBlocoListas = 0, noBlocoObjetos = 0;
        for (std::size_t j = i; j < i + Bloco; ++j) {
            noBlocoListas += bytes[j] == '[';
            noBlocoObjetos += bytes[j] == '{';
        }
        listas += noBlocoListas;
        objetos += noBlocoObjetos;
    }
    for (; i < tamanho; ++i) {
        listas += bytes[i] == '[';
        objetos += bytes[i] == '{';
    }
    constexpr std::size_t PorObjeto = 512;
    return tamanho * 4 + tamanho * 5 / 3 + listas * 2 * sizeof(TPonto) + objetos * PorObjeto +
           MemoriaDaLeituraEmParalelo(objetos);
}

// Refuses, before anything is made of it, a text whose reading would not fit.
void RecusaSeNaoCouber(const QString& caminho, const QByteArray& texto, std::size_t memoriaLivre) {
    const std::size_t precisa = MemoriaDaLeitura(texto);
    if (precisa <= memoriaLivre) return;
    RecusaLeitura(caminho, QStringLiteral("a cena tem %1 e precisaria de cerca de %2 de memória para ser aberta, mas "
                                          "este computador tem só %3 livres")
                               .arg(TextoDeMemoria(static_cast<std::size_t>(texto.size())), TextoDeMemoria(precisa),
                                    TextoDeMemoria(memoriaLivre)));
}

// Makes the parser's index of a text of that size, asking for huge pages for it: the
// index takes four bytes for each structural character of the text, written once from
// start to end, and on a large scene its page faults would cost more than the numbers.
// The index has no accessor of its own; an iterator over an empty list starts at its
// first entry.
void PreparaIndice(simdjson::ondemand::parser& leitor, std::size_t tamanho) {
    if (const simdjson::error_code erro = leitor.allocate(tamanho)) FalhaDoLeitor(erro);
    static constexpr char Vazio[2 + simdjson::SIMDJSON_PADDING] = "[]";
    const simdjson::ondemand::json_iterator inicio =
        Obtido(leitor.iterate_raw(simdjson::padded_string_view(Vazio, 2, sizeof Vazio)));
    PedePaginasGrandes(inicio.root_position(), tamanho * sizeof(std::uint32_t));
}

simdjson::ondemand::document Documento(simdjson::ondemand::parser& leitor, const QByteArray& texto) {
    return Obtido(leitor.iterate(texto.constData(), static_cast<std::size_t>(texto.size()),
                                 static_cast<std::size_t>(texto.capacity())));
}

TConteudoCena ConteudoDe(simdjson::ondemand::document& documento, TLeituraDosObjetos leitura) {
    return LeDocumento(documento, [leitura](TValorJson& raiz) { return ConteudoDoDocumento(raiz, leitura); });
}

}  // namespace

TConteudoCena LeCena(const QString& caminho, std::size_t memoriaLivre) {
    const QByteArray texto = LeArquivo(caminho, simdjson::SIMDJSON_PADDING);
    if (EmBranco(texto)) RecusaLeitura(caminho, QStringLiteral("o arquivo está vazio"));
    RecusaSeNaoCouber(caminho, texto, memoriaLivre);
    const char* posicao = nullptr;
    try {
        simdjson::ondemand::parser leitor;
        PreparaIndice(leitor, static_cast<std::size_t>(texto.size()));
        // A text refused when read apart is read again in order, which tells its first
        // fault and where it lies.
        try {
            simdjson::ondemand::document documento = Documento(leitor, texto);
            return ConteudoDe(documento, TLeituraDosObjetos::EmParalelo);
        } catch (const TFalhaSintaxe&) {
        } catch (const TFalhaConteudo&) {
        }
        simdjson::ondemand::document documento = Documento(leitor, texto);
        try {
            return ConteudoDe(documento, TLeituraDosObjetos::EmOrdem);
        } catch (const TFalhaSintaxe&) {
            if (documento.current_location().get(posicao)) posicao = nullptr;
            throw;
        }
    } catch (const TFalhaSintaxe& falha) {
        RecusaLeitura(caminho, MotivoSintatico(texto, falha.Erro, posicao));
    } catch (const TFalhaConteudo& falha) {
        // A text that is no JSON is told as such, wherever its fault lies.
        RecusaLeitura(caminho, MotivoDoConteudo(texto, QString::fromStdString(falha.what())));
    }
}

void GravaCena(const QString& caminho, const TCena& cena) {
    std::string texto;
    try {
        texto = TextoDaCena(cena);
    } catch (const TFalhaConteudo& falha) {
        RecusaGravacao(caminho, QString::fromStdString(falha.what()));
    }
    GravaArquivo(caminho, QByteArrayView(texto.data(), static_cast<qsizetype>(texto.size())));
}

void AplicaConteudo(TConteudoCena conteudo, TCena& cena) {
    cena.Limpar();
    for (std::unique_ptr<TObjeto>& objeto : conteudo.Objetos) cena.Adicionar(std::move(objeto));
    cena.Window().DefineLimites(conteudo.Window);
    cena.Perspectiva = conteudo.Perspectiva;
    cena.Distancia = conteudo.Distancia;
    cena.AlgoritmoRecorte = conteudo.AlgoritmoRecorte;
}
