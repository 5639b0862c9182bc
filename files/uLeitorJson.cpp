#include "files/uLeitorJson.h"

#include <QJsonArray>
#include <QJsonObject>

#include "files/uNumeroJson.h"

namespace {

QString NomeDoTipo(const QJsonValue& valor) {
    switch (valor.type()) {
        case QJsonValue::Null: return QStringLiteral("nulo (null)");
        case QJsonValue::Bool: return QStringLiteral("um valor lógico");
        case QJsonValue::Double: return QStringLiteral("um número");
        case QJsonValue::String: return QStringLiteral("um texto");
        case QJsonValue::Array: return QStringLiteral("uma lista");
        case QJsonValue::Object: return QStringLiteral("um objeto JSON");
        case QJsonValue::Undefined: break;
    }
    return QStringLiteral("nada");
}

}  // namespace

QString TValorJson::Lugar() const {
    QString lugar;
    for (std::size_t i = 0; i < profundidade_; ++i) {
        const TPasso& passo = caminho_[i];
        if (passo.Campo == nullptr)
            lugar += QStringLiteral("[%1]").arg(passo.Indice + 1);
        else
            lugar += (lugar.isEmpty() ? QString() : QStringLiteral(".")) + QLatin1StringView(passo.Campo);
    }
    return lugar;
}

void TValorJson::Falha(const QString& motivo) const {
    const QString lugar = Lugar();
    const QString onde = lugar.isEmpty() ? QStringLiteral("no documento") : QStringLiteral("em %1").arg(lugar);
    throw TFalhaConteudo(QStringLiteral("%1, %2").arg(onde, motivo).toStdString());
}

void TValorJson::FalhaTipo(const QString& esperado) const {
    Falha(QStringLiteral("deveria haver %1, mas há %2").arg(esperado, NomeDoTipo(valor_)));
}

TValorJson TValorJson::Filho(QJsonValue valor, TPasso passo) const {
    if (profundidade_ == MaiorProfundidade) throw std::logic_error("TValorJson: documento fundo demais");
    TValorJson filho(std::move(valor));
    filho.caminho_ = caminho_;
    filho.caminho_[profundidade_] = passo;
    filho.profundidade_ = profundidade_ + 1;
    return filho;
}

TValorJson TValorJson::Campo(const char* nome) const {
    if (!valor_.isObject()) FalhaTipo(QStringLiteral("um objeto JSON"));
    const QJsonObject objeto = valor_.toObject();
    const auto campo = objeto.constFind(QLatin1StringView(nome));
    if (campo == objeto.constEnd()) Falha(QStringLiteral("falta o campo \"%1\"").arg(QLatin1StringView(nome)));
    return Filho(*campo, {nome, 0});
}

std::vector<TValorJson> TValorJson::Itens() const {
    if (!valor_.isArray()) FalhaTipo(QStringLiteral("uma lista"));
    const QJsonArray lista = valor_.toArray();
    std::vector<TValorJson> itens;
    itens.reserve(static_cast<std::size_t>(lista.size()));
    for (qsizetype i = 0; i < lista.size(); ++i) itens.push_back(Filho(lista.at(i), {nullptr, i}));
    return itens;
}

std::vector<TValorJson> TValorJson::Itens(int quantidade, const QString& oQue) const {
    std::vector<TValorJson> itens = Itens();
    if (itens.size() != static_cast<std::size_t>(quantidade))
        Falha(QStringLiteral("deveria haver %1 %2, mas há %3").arg(quantidade).arg(oQue).arg(itens.size()));
    return itens;
}

QString TValorJson::Texto() const {
    if (!valor_.isString()) FalhaTipo(QStringLiteral("um texto"));
    return valor_.toString();
}

bool TValorJson::Logico() const {
    if (!valor_.isBool()) FalhaTipo(QStringLiteral("um valor lógico (true ou false)"));
    return valor_.toBool();
}

double TValorJson::Numero() const {
    const std::optional<double> numero = NumeroDeJson(valor_);
    if (!numero) FalhaTipo(QStringLiteral("um número"));
    return *numero;
}
