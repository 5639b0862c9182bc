#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

// A JSON text written straight into one buffer as it goes, with no document in
// between: compact, the commas put in by the writer. Containers nest at most
// MaiorProfundidade deep.
class TEscritorJson {
public:
    static constexpr std::size_t MaiorProfundidade = 8;

    void AbreObjeto() { Abre('{'); }
    void FechaObjeto() { Fecha('}'); }
    void AbreLista() { Abre('['); }
    void FechaLista() { Fecha(']'); }
    // The name of the next field of the open object.
    void Campo(std::string_view nome);

    // A double as EscreveNumeroJson writes it.
    void Numero(double valor);
    void Inteiro(int valor);
    void Logico(bool valor);
    // A UTF-8 text; a byte sequence that is not UTF-8 is written as U+FFFD.
    void Texto(std::string_view texto);

    // Room for that many bytes, so that the text is not copied as it grows.
    void Reserva(std::size_t bytes) { saida_.reserve(bytes); }
    // The text written, handed over.
    std::string Saida() && { return std::move(saida_); }

private:
    void Abre(char c);
    void Fecha(char c);
    // A comma before every item of a container but its first, none after a field's name.
    void Separa();

    std::string saida_;
    std::array<bool, MaiorProfundidade + 1> vazio_{true};
    std::size_t profundidade_ = 0;
    bool depoisDoNome_ = false;
};
