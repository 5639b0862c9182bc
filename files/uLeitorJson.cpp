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

int DigitoHexadecimal(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Whether a field's name as the text has it (cru: after its opening quote, escapes
// and all) is nome, without unescaping it. The names looked up are ASCII letters,
// which an escape can only write as \u00XX.
bool NomeIgual(const char* cru, std::string_view nome) {
    for (const char c : nome) {
        if (*cru != '\\') {
            if (*cru++ != c) return false;
            continue;
        }
        if (cru[1] != 'u' || cru[2] != '0' || cru[3] != '0') return false;
        const int alto = DigitoHexadecimal(cru[4]);
        if (alto < 0) return false;
        const int baixo = DigitoHexadecimal(cru[5]);
        if (baixo < 0 || alto * 16 + baixo != static_cast<unsigned char>(c)) return false;
        cru += 6;
    }
    return *cru == '"';
}

void AcrescentaPasso(QString& lugar, const TValorJson::TPasso& passo) {
    if (passo.Campo == nullptr)
        lugar += QStringLiteral("[%1]").arg(passo.Indice + 1);
    else
        lugar += (lugar.isEmpty() ? QString() : QStringLiteral(".")) + QLatin1StringView(passo.Campo);
}

}  // namespace

void FalhaDoLeitor(simdjson::error_code erro) {
    if (erro == simdjson::MEMALLOC) throw std::bad_alloc();
    throw TFalhaSintaxe{erro};
}

QString TValorJson::Lugar() const {
    if (pai_ == nullptr) return {};
    QString lugar = pai_->Lugar();
    AcrescentaPasso(lugar, passo_);
    return lugar;
}

void TValorJson::Falha(const QString& motivo, std::initializer_list<TPasso> adiante) const {
    QString lugar = Lugar();
    for (const TPasso& passo : adiante) AcrescentaPasso(lugar, passo);
    const QString onde = lugar.isEmpty() ? QStringLiteral("no documento") : QStringLiteral("em %1").arg(lugar);
    throw TFalhaConteudo(QStringLiteral("%1, %2").arg(onde, motivo).toStdString());
}

void TValorJson::FaltaCampo(std::string_view nome) const {
    Falha(QStringLiteral("falta o campo \"%1\"").arg(QLatin1StringView(nome)));
}

void TValorJson::FalhaTipo(const QString& esperado) {
    Falha(QStringLiteral("deveria haver %1, mas há %2").arg(esperado, NomeDoTipo(Tipo())));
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

// Asked for straight away: a value that is no list is left as it was, for the
// message to say what it is.
simdjson::ondemand::array TValorJson::Lista() {
    simdjson::ondemand::array lista;
    const simdjson::error_code erro = valor_.get_array().get(lista);
    if (erro == simdjson::SUCCESS) [[likely]]
        return lista;
    if (erro == simdjson::INCORRECT_TYPE) FalhaTipo(QStringLiteral("uma lista"));
    FalhaDoLeitor(erro);
}

// Going through the object from its start, where every step is checked (simdjson
// 3.0's find_field_unordered, when it wraps around, takes the object's structure as
// sound, and a broken object then reaches an unreachable point).
std::optional<TValorJson> TValorJson::CampoSeHouver(const char* nome) {
    if (Tipo() != json_type::object) return std::nullopt;
    simdjson::ondemand::object& objeto = Objeto();
    Obtido(objeto.reset());
    for (auto item : objeto) {
        simdjson::ondemand::field campo = Obtido(std::move(item));
        if (NomeIgual(campo.key().raw(), nome)) return Filho(campo.value(), {nome, 0});
    }
    return std::nullopt;
}

TValorJson TValorJson::Campo(const char* nome) {
    Objeto();
    std::optional<TValorJson> campo = CampoSeHouver(nome);
    if (!campo) FaltaCampo(nome);
    return *campo;
}

std::size_t TValorJson::IndiceDoNome(simdjson::ondemand::field& campo, std::span<const std::string_view> nomes) {
    const std::string_view nome = Obtido(campo.unescaped_key());
    return static_cast<std::size_t>(std::find(nomes.begin(), nomes.end(), nome) - nomes.begin());
}

// A text nested deeper is refused, as JSON readers do, rather than run out of stack.
void TValorJson::Confere(int nivel) {
    const json_type tipo = Tipo();
    if ((tipo == json_type::object || tipo == json_type::array) && nivel >= MaiorAninhamento)
        throw TFalhaSintaxe{simdjson::DEPTH_ERROR};
    switch (tipo) {
        case json_type::object:
            for (auto item : Objeto()) {
                simdjson::ondemand::field campo = Obtido(std::move(item));
                Obtido(campo.unescaped_key());
                TValorJson(campo.value()).Confere(nivel + 1);
            }
            break;
        case json_type::array:
            for (auto item : Lista()) TValorJson(Obtido(std::move(item))).Confere(nivel + 1);
            break;
        case json_type::number: Obtido(valor_.get_double()); break;
        case json_type::string: Obtido(valor_.get_string()); break;
        case json_type::boolean: Obtido(valor_.get_bool()); break;
        case json_type::null:
            if (!Obtido(valor_.is_null())) throw TFalhaSintaxe{simdjson::N_ATOM_ERROR};
            break;
    }
}

// simdjson's own skip takes a text followed by ":" for a field's name and runs on
// to the next bracket, past whatever lies between: a text is stepped over by its
// raw token instead (not unescaped again: the parser has room for one copy of each
// text). What it skips of an object or a list, checked when it was read, ends where
// that value ends.
void TValorJson::PassaPorLido() {
    if (Tipo() == json_type::string) Obtido(valor_.get_raw_json_string());
}

std::size_t TValorJson::Quantidade() {
    if (Tipo() != json_type::array) FalhaTipo(QStringLiteral("uma lista"));
    return Obtido(valor_.count_elements());
}

// ParaCadaItem's work with no value of ours made for each number but one that is
// not a JSON number.
void TValorJson::Numeros(std::span<double> numeros, const char* oQue) {
    std::size_t i = 0;
    for (auto item : Lista()) {
        simdjson::ondemand::value valor = Obtido(std::move(item));
        if (i < numeros.size() && valor.get_double().get(numeros[i]) != simdjson::SUCCESS)
            numeros[i] = Filho(valor, {nullptr, i}).Numero();
        ++i;
    }
    if (i != numeros.size()) FalhaQuantidade(numeros.size(), oQue, i);
}

void TValorJson::FalhaQuantidade(std::size_t quantidade, const char* oQue, std::size_t ha) const {
    Falha(QStringLiteral("deveria haver %1 %2, mas há %3").arg(quantidade).arg(QString::fromUtf8(oQue)).arg(ha));
}

std::string_view TValorJson::Texto() {
    if (Tipo() != json_type::string) FalhaTipo(QStringLiteral("um texto"));
    return Obtido(valor_.get_string());
}

bool TValorJson::Logico() {
    if (Tipo() != json_type::boolean) FalhaTipo(QStringLiteral("um valor lógico (true ou false)"));
    return Obtido(valor_.get_bool());
}

double TValorJson::NumeroNaoJson(simdjson::error_code erro) {
    if (erro != simdjson::INCORRECT_TYPE) FalhaDoLeitor(erro);
    const json_type tipo = Tipo();
    if (tipo == json_type::string)
        if (const std::optional<double> texto = NumeroDoTexto(Obtido(valor_.get_string()))) return *texto;
    Falha(QStringLiteral("deveria haver um número, mas há %1").arg(NomeDoTipo(tipo)));
}
