#include "files/uLeitorJson.h"

#include <algorithm>

#include "files/uNumeroJson.h"

namespace {

using simdjson::ondemand::json_type;

QString NomeDoTipo(json_type tipo) {
    switch (tipo) {
        case json_type::null: return QStringLiteral("nulo (null)");
        case json_type::boolean: return QStringLiteral("um valor lógico");
        case json_type::number: return QStringLiteral("um número");
        case json_type::string: return QStringLiteral("um texto");
        case json_type::array: return QStringLiteral("uma lista");
        case json_type::object: return QStringLiteral("um objeto JSON");
    }
    return QStringLiteral("nada");
}

}  // namespace

QString TValorJson::Lugar() const {
    if (pai_ == nullptr) return {};
    QString lugar = pai_->Lugar();
    if (passo_.Campo == nullptr)
        lugar += QStringLiteral("[%1]").arg(passo_.Indice + 1);
    else
        lugar += (lugar.isEmpty() ? QString() : QStringLiteral(".")) + QLatin1StringView(passo_.Campo);
    return lugar;
}

void TValorJson::FalhaNoItem(std::size_t i, const QString& motivo) const {
    TValorJson item(valor_);
    item.pai_ = this;
    item.passo_ = {nullptr, i};
    item.Falha(motivo);
}

void TValorJson::Falha(const QString& motivo) const {
    const QString lugar = Lugar();
    const QString onde = lugar.isEmpty() ? QStringLiteral("no documento") : QStringLiteral("em %1").arg(lugar);
    throw TFalhaConteudo(QStringLiteral("%1, %2").arg(onde, motivo).toStdString());
}

void TValorJson::FalhaTipo(const QString& esperado) {
    Falha(QStringLiteral("deveria haver %1, mas há %2").arg(esperado, NomeDoTipo(Tipo())));
}

TValorJson TValorJson::Filho(simdjson::ondemand::value valor, TPasso passo) const {
    TValorJson filho(valor);
    filho.pai_ = this;
    filho.passo_ = passo;
    return filho;
}

json_type TValorJson::Tipo() {
    if (ehObjeto_) return json_type::object;
    return Obtido(valor_.type());
}

simdjson::ondemand::object& TValorJson::Objeto() {
    if (!ehObjeto_) {
        if (Tipo() != json_type::object) FalhaTipo(QStringLiteral("um objeto JSON"));
        objeto_ = Obtido(valor_.get_object());
        ehObjeto_ = true;
    }
    return objeto_;
}

simdjson::ondemand::array TValorJson::Lista() {
    if (Tipo() != json_type::array) FalhaTipo(QStringLiteral("uma lista"));
    return Obtido(valor_.get_array());
}

// The field found by going through the object from its start, where every step is
// checked (simdjson 3.0's find_field_unordered, when it wraps around, takes the
// object's structure as sound, and a broken object then reaches an unreachable
// point).
bool TValorJson::AchaCampo(const char* nome, simdjson::ondemand::value& valor) {
    simdjson::ondemand::object& objeto = Objeto();
    Obtido(objeto.reset());
    for (auto item : objeto) {
        simdjson::ondemand::field campo = Obtido(std::move(item));
        if (Obtido(campo.unescaped_key()) == nome) {
            valor = campo.value();
            return true;
        }
    }
    return false;
}

TValorJson TValorJson::Campo(const char* nome) {
    simdjson::ondemand::value campo;
    if (!AchaCampo(nome, campo)) Falha(QStringLiteral("falta o campo \"%1\"").arg(QLatin1StringView(nome)));
    return Filho(campo, {nome, 0});
}

bool TValorJson::TemCampo(const char* nome) {
    if (Tipo() != json_type::object) return false;
    simdjson::ondemand::value campo;
    return AchaCampo(nome, campo);
}

void TValorJson::ConfereOutrosCampos(std::span<const std::string_view> lidos) {
    simdjson::ondemand::object& objeto = Objeto();
    Obtido(objeto.reset());
    for (auto item : objeto) {
        simdjson::ondemand::field campo = Obtido(std::move(item));
        const std::string_view nome = Obtido(campo.unescaped_key());
        if (std::find(lidos.begin(), lidos.end(), nome) == lidos.end()) TValorJson(campo.value()).Confere();
    }
}

void TValorJson::Confere() {
    switch (Tipo()) {
        case json_type::object:
            for (auto item : Objeto()) TValorJson(Obtido(std::move(item)).value()).Confere();
            break;
        case json_type::array:
            for (auto item : Lista()) TValorJson(Obtido(std::move(item))).Confere();
            break;
        case json_type::number: Obtido(valor_.get_double()); break;
        case json_type::string: Obtido(valor_.get_string()); break;
        case json_type::boolean: Obtido(valor_.get_bool()); break;
        case json_type::null:
            if (!Obtido(valor_.is_null())) throw TFalhaSintaxe{simdjson::N_ATOM_ERROR};
            break;
    }
}

std::size_t TValorJson::Quantidade() {
    if (Tipo() != json_type::array) FalhaTipo(QStringLiteral("uma lista"));
    return Obtido(valor_.count_elements());
}

std::string_view TValorJson::Texto() {
    if (Tipo() != json_type::string) FalhaTipo(QStringLiteral("um texto"));
    return Obtido(valor_.get_string());
}

bool TValorJson::Logico() {
    if (Tipo() != json_type::boolean) FalhaTipo(QStringLiteral("um valor lógico (true ou false)"));
    return Obtido(valor_.get_bool());
}

double TValorJson::Numero() {
    double numero = 0;
    const auto erro = valor_.get_double().get(numero);
    if (!erro) return numero;
    if (erro != simdjson::INCORRECT_TYPE) throw TFalhaSintaxe{erro};
    const json_type tipo = Tipo();
    if (tipo == json_type::string)
        if (const std::optional<double> texto = NumeroDoTexto(Obtido(valor_.get_string()))) return *texto;
    Falha(QStringLiteral("deveria haver um número, mas há %1").arg(NomeDoTipo(tipo)));
}
