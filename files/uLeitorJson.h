#pragma once
#include <QString>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <simdjson.h>
#include <new>
#include <stdexcept>
#include <string_view>
#include <utility>

// A fault in what a document holds; the text says where and what, in Portuguese.
class TFalhaConteudo : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text that is no JSON, met while reading it: the parser's verdict.
struct TFalhaSintaxe {
    simdjson::error_code Erro;
};

[[noreturn]] void FalhaDoLeitor(simdjson::error_code erro);

// The value, or the syntax fault that the parser met.
template <class T>
T Obtido(simdjson::simdjson_result<T>&& resultado) {
    T valor;
    const auto erro = std::move(resultado).get(valor);
    if (erro) [[unlikely]]
        FalhaDoLeitor(erro);
    return valor;
}

// A value of a JSON document read as it streams by (simdjson's On Demand: no
// document tree), with its place in it for messages that point at the fault: fields
// by name, list items counted from 1 ("objetos[4].pontos[2]"). A value read from
// another (a field, an item) lives no longer than it. Each reading checks the
// value's type and throws TFalhaConteudo when it is not the one asked for, or
// TFalhaSintaxe when the text is no JSON.
//
// On Demand checks only what it reads, so every value of a text that is taken is
// read exactly once, in the order of the text: the fields of an object are gone
// through once (ParaCadaCampo), and a field wanted before the others (Campo) is
// looked up without reading the names of those before it. Reading a text once also
// keeps the parser within the room it has for the texts' unescaped copies.
class TValorJson {
public:
    // A field name, or a list index counted from 0 when the name is null.
    struct TPasso {
        const char* Campo;
        std::size_t Indice;
    };

    explicit TValorJson(simdjson::ondemand::value valor) : valor_(valor) {}

    QString Lugar() const;

    // The first field of that name (a string literal) of an object, read before
    // the object's fields are gone through; none when the value is no object or has
    // no such field.
    std::optional<TValorJson> CampoSeHouver(const char* nome);
    // The same for a field that must be there.
    TValorJson Campo(const char* nome);

    // Goes once through the fields of an object, in the order of the text: calls
    // ler(i, TValorJson&) for the first field named nomes[i] (at most 32 names), and
    // reads every other field (a name not in nomes, a name met again) only to check
    // it. The first field of each name whose bit is set in lidos was read with
    // Campo, and is passed by. Returns the bits of the names found.
    template <class Ler>
    std::uint32_t ParaCadaCampo(std::span<const std::string_view> nomes, Ler&& ler, std::uint32_t lidos = 0);
    // Throws "falta o campo" at this object's place.
    [[noreturn]] void FaltaCampo(std::string_view nome) const;

    // The text of an object, from its "{" to its "}", passed over unread: the object
    // can still be read after it, from its start.
    std::string_view TextoDoObjeto() { return Obtido(Objeto().raw_json()); }

    // The number of items of a list, counted without reading them.
    std::size_t Quantidade();
    // Calls ler(TValorJson&) for each item of a list, in order, up to the first
    // maximo; the others are only counted. Returns how many there are.
    template <class Ler>
    std::size_t ParaCadaItem(Ler&& ler, std::size_t maximo = SIZE_MAX);
    // The same for a list that must have exactly that many items (oQue names them):
    // the first fault in the text is told.
    template <class Ler>
    void ParaCadaItem(std::size_t quantidade, const char* oQue, Ler&& ler);
    // The numbers of a list that must have exactly numeros.size() of them.
    void Numeros(std::span<double> numeros, const char* oQue);

    std::string_view Texto();
    bool Logico();
    // A number as EscreveNumeroJson writes it.
    double Numero() {
        double numero = 0;
        const simdjson::error_code erro = valor_.get_double().get(numero);
        if (erro == simdjson::SUCCESS) [[likely]]
            return numero;
        return NumeroNaoJson(erro);
    }

    // Throws a fault at this value's place, or at the place that the steps lead to
    // from it: "em <lugar> <motivo>".
    [[noreturn]] void Falha(const QString& motivo, std::initializer_list<TPasso> adiante = {}) const;
    // The same at the place of item i (from 0) of this list, read before.
    [[noreturn]] void FalhaNoItem(std::size_t i, const QString& motivo) const { Falha(motivo, {{nullptr, i}}); }

private:
    TValorJson Filho(simdjson::ondemand::value valor, TPasso passo) const {
        TValorJson filho(valor);
        filho.pai_ = this;
        filho.passo_ = passo;
        return filho;
    }
    simdjson::ondemand::json_type Tipo();
    simdjson::ondemand::object& Objeto();
    simdjson::ondemand::array Lista();
    // The index in nomes of a field's name, nomes.size() for none; the name is
    // read (and its escapes checked).
    static std::size_t IndiceDoNome(simdjson::ondemand::field& campo, std::span<const std::string_view> nomes);
    [[noreturn]] void FalhaTipo(const QString& esperado);
    // "deveria haver <quantidade> <oQue>, mas há <ha>".
    [[noreturn]] void FalhaQuantidade(std::size_t quantidade, const char* oQue, std::size_t ha) const;
    // A number written as a text ("NaN", "-0", ...), or the fault of what is there
    // instead, which the parser told as erro.
    double NumeroNaoJson(simdjson::error_code erro);
    // Reads the whole value, whatever it holds, nested at most MaiorAninhamento deep
    // below it: each level is a call. The values checked lie a few levels below the
    // root, and the parser follows at most 1024 from there.
    void Confere(int nivel = 0);
    static constexpr int MaiorAninhamento = 1000;
    // Steps over a value that was read in an earlier pass over its object.
    void PassaPorLido();

    simdjson::ondemand::value valor_;
    simdjson::ondemand::object objeto_;
    bool ehObjeto_ = false;
    // The place: the step from the value that holds this one, which is read while
    // this one is (none at the root).
    const TValorJson* pai_ = nullptr;
    TPasso passo_{};
};

// Reads a whole JSON text: ler(TValorJson&) on its root value, whose result is
// returned when nothing but white space follows that value.
template <class Ler>
auto LeDocumento(simdjson::ondemand::document& documento, Ler&& ler) {
    TValorJson raiz(Obtido(documento.get_value()));
    auto lido = ler(raiz);
    if (documento.current_location().error() != simdjson::OUT_OF_BOUNDS) throw TFalhaSintaxe{simdjson::TAPE_ERROR};
    return lido;
}

template <class Ler>
std::uint32_t TValorJson::ParaCadaCampo(std::span<const std::string_view> nomes, Ler&& ler, std::uint32_t lidos) {
    std::uint32_t achados = 0;
    simdjson::ondemand::object& objeto = Objeto();
    Obtido(objeto.reset());
    for (auto item : objeto) {
        simdjson::ondemand::field campo = Obtido(std::move(item));
        const std::size_t i = IndiceDoNome(campo, nomes);
        const std::uint32_t bit = i < nomes.size() ? std::uint32_t{1} << i : 0;
        if ((bit & ~achados) == 0) {
            TValorJson(campo.value()).Confere();
            continue;
        }
        achados |= bit;
        if (bit & lidos) {  // read already
            TValorJson(campo.value()).PassaPorLido();
            continue;
        }
        TValorJson filho = Filho(campo.value(), {nomes[i].data(), 0});
        ler(i, filho);
    }
    return achados;
}

template <class Ler>
std::size_t TValorJson::ParaCadaItem(Ler&& ler, std::size_t maximo) {
    std::size_t i = 0;
    for (auto item : Lista()) {
        simdjson::ondemand::value valor = Obtido(std::move(item));
        if (i < maximo) {
            TValorJson filho = Filho(valor, {nullptr, i});
            ler(filho);
        }
        ++i;
    }
    return i;
}

template <class Ler>
void TValorJson::ParaCadaItem(std::size_t quantidade, const char* oQue, Ler&& ler) {
    const std::size_t ha = ParaCadaItem(std::forward<Ler>(ler), quantidade);
    if (ha != quantidade) FalhaQuantidade(quantidade, oQue, ha);
}
