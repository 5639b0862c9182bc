#pragma once
#include <cstdint>
#include <optional>
#include <string>

// The colours the user chose for an object, 0xRRGGBB. With none, the object is drawn
// in its kind's own colours; a Preenchimento fills a polygon.
struct TAparencia {
    std::optional<std::uint32_t> Traco, Preenchimento;
    friend bool operator==(const TAparencia&, const TAparencia&) = default;
};

// Base of every object of the display file: a name, a kind tag shown to the user,
// and three transformations that change the object's own world coordinates in place.
//   modo: 0 about the origin, 1 "about an axis point" (about the origin as well),
//         2 about the object's centre.
//   eixo: 0 X, 1 Y, anything else Z. angulo: whole degrees, right-hand rule.
class TObjeto {
public:
    std::string Nome, Tipo;
    TAparencia Aparencia;
    virtual ~TObjeto() = default;
    virtual void Rotacionar(int modo, int eixo, int angulo) = 0;
    virtual void Transladar(double dx, double dy, double dz) = 0;
    virtual void Escalonar(bool emRelacaoOrigem, double sx, double sy, double sz) = 0;

protected:
    TObjeto() = default;
    TObjeto(std::string nome, std::string tipo) : Nome(std::move(nome)), Tipo(std::move(tipo)) {}
    TObjeto(const TObjeto&) = default;
    TObjeto& operator=(const TObjeto&) = default;
    TObjeto(TObjeto&&) = default;
    TObjeto& operator=(TObjeto&&) = default;
};
