#pragma once
#include <QString>
#include <cstdint>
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

// A value of a JSON document read as it streams by (simdjson's On Demand: no
// document tree), with its place in it for messages that point at the fault: fields
// by name, list items counted from 1 ("objetos[4].pontos[2]"). A value read from
// another (a field, an item) lives no longer than it. Each reading checks
// the value's type and throws TFalhaConteudo when it is not the one asked for, or
// TFalhaSintaxe when the text is no JSON. A value is read once, in the order of the
// text, except the fields of an object, which are found in any order. The place is
// kept as its few steps and only written out for a message.
class TValorJson {
public:
    explicit TValorJson(simdjson::ondemand::value valor) : valor_(valor) {}

    QString Lugar() const;

    // A field of an object that must be there; the name is a string literal.
    TValorJson Campo(const char* nome);
    // Whether the value is an object with that field.
    bool TemCampo(const char* nome);
    // Reads every field but those named, so that a fault anywhere in the object is
    // found; the fields named must have been read.
    void ConfereOutrosCampos(std::span<const std::string_view> lidos);

    // The number of items of a list, counted without reading them.
    std::size_t Quantidade();
    // Calls ler(TValorJson&) for each item of a list, in order, up to the first
    // maximo; the others are only counted. Returns how many there are.
    template <class Ler>
    std::size_t ParaCadaItem(Ler&& ler, std::size_t maximo = SIZE_MAX);
    // The same for a list that must have exactly that many items (oQue names them):
    // the first fault in the text is told.
    template <class Ler>
    void ParaCadaItem(std::size_t quantidade, const QString& oQue, Ler&& ler);

    std::string_view Texto();
    bool Logico();
    // A number as EscreveNumeroJson writes it.
    double Numero();

    // Throws a fault at this value's place: "em <lugar> <motivo>".
    [[noreturn]] void Falha(const QString& motivo) const;
    // The same at the place of item i (from 0) of this list, read before.
    [[noreturn]] void FalhaNoItem(std::size_t i, const QString& motivo) const;

private:
    // A field name, or a list index counted from 0 when the name is null.
    struct TPasso {
        const char* Campo;
        std::size_t Indice;
    };

    TValorJson Filho(simdjson::ondemand::value valor, TPasso passo) const;
    simdjson::ondemand::json_type Tipo();
    simdjson::ondemand::object& Objeto();
    simdjson::ondemand::array Lista();
    bool AchaCampo(const char* nome, simdjson::ondemand::value& valor);
    [[noreturn]] void FalhaTipo(const QString& esperado);
    // Reads the whole value, whatever it holds.
    void Confere();

    simdjson::ondemand::value valor_;
    simdjson::ondemand::object objeto_;
    bool ehObjeto_ = false;
    // The place: the step from the value that holds this one, which is read while
    // this one is (none at the root).
    const TValorJson* pai_ = nullptr;
    TPasso passo_{};
};

// The value, or the syntax fault that the parser met.
template <class T>
T Obtido(simdjson::simdjson_result<T>&& resultado) {
    T valor;
    const auto erro = std::move(resultado).get(valor);
    if (erro == simdjson::MEMALLOC) throw std::bad_alloc();
    if (erro) throw TFalhaSintaxe{erro};
    return valor;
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
void TValorJson::ParaCadaItem(std::size_t quantidade, const QString& oQue, Ler&& ler) {
    const std::size_t ha = ParaCadaItem(std::forward<Ler>(ler), quantidade);
    if (ha != quantidade) Falha(QStringLiteral("deveria haver %1 %2, mas há %3").arg(quantidade).arg(oQue).arg(ha));
}
