#pragma once
#include <QJsonValue>
#include <QString>
#include <array>
#include <stdexcept>
#include <vector>

// A fault in what a document holds; the text says where and what, in Portuguese.
class TFalhaConteudo : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A value of a JSON document with its place in it, for messages that point at the
// fault: fields by name, list items counted from 1 ("objetos[4].pontos[2]"). Each
// reading checks the value's type and throws TFalhaConteudo when it is not the one
// asked for. The place is kept as its few steps and only written out for a
// message, so reading a large document costs no text per value.
class TValorJson {
public:
    explicit TValorJson(QJsonValue valor) : valor_(std::move(valor)) {}

    const QJsonValue& Valor() const { return valor_; }
    QString Lugar() const;

    // A field of an object that must be there; the name is a string literal.
    TValorJson Campo(const char* nome) const;
    // The items of a list.
    std::vector<TValorJson> Itens() const;
    // The items of a list that must have exactly that many (oQue names them).
    std::vector<TValorJson> Itens(int quantidade, const QString& oQue) const;

    QString Texto() const;
    bool Logico() const;
    // A number as NumeroJson writes it.
    double Numero() const;

    // Throws a fault at this value's place: "em <lugar> <motivo>".
    [[noreturn]] void Falha(const QString& motivo) const;

private:
    // A field name, or a list index counted from 0 when the name is null.
    struct TPasso {
        const char* Campo;
        qsizetype Indice;
    };
    static constexpr std::size_t MaiorProfundidade = 8;

    TValorJson Filho(QJsonValue valor, TPasso passo) const;
    [[noreturn]] void FalhaTipo(const QString& esperado) const;

    QJsonValue valor_;
    std::array<TPasso, MaiorProfundidade> caminho_{};
    std::size_t profundidade_ = 0;
};
