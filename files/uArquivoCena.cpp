#include "files/uArquivoCena.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include "files/uArquivoDisco.h"
#include "files/uCenaJson.h"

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

}  // namespace

TConteudoCena LeCena(const QString& caminho) {
    const QByteArray texto = LeArquivo(caminho);
    if (EmBranco(texto)) RecusaLeitura(caminho, QStringLiteral("o arquivo está vazio"));
    QJsonParseError erro{};
    const QJsonDocument documento = QJsonDocument::fromJson(texto, &erro);
    if (erro.error != QJsonParseError::NoError) RecusaLeitura(caminho, MotivoDoErro(texto, erro));
    const QJsonValue raiz = documento.isObject() ? QJsonValue(documento.object()) : QJsonValue(documento.array());
    try {
        return ConteudoDoDocumento(TValorJson(raiz));
    } catch (const TFalhaConteudo& falha) {
        RecusaLeitura(caminho, QString::fromStdString(falha.what()));
    }
}

void GravaCena(const QString& caminho, const TCena& cena) {
    QByteArray texto;
    try {
        texto = QJsonDocument(DocumentoDaCena(cena)).toJson(QJsonDocument::Compact);
    } catch (const TFalhaConteudo& falha) {
        RecusaGravacao(caminho, QString::fromStdString(falha.what()));
    }
    GravaArquivo(caminho, texto);
}

void AplicaConteudo(TConteudoCena conteudo, TCena& cena) {
    cena.Limpar();
    for (std::unique_ptr<TObjeto>& objeto : conteudo.Objetos) cena.Adicionar(std::move(objeto));
    cena.Window().DefineLimites(conteudo.Window);
    cena.Perspectiva = conteudo.Perspectiva;
    cena.Distancia = conteudo.Distancia;
}
