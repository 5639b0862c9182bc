#pragma once
#include "model/uObjeto.h"

// The axis of a rotation. Rotacionar takes it as a number: 0 X, 1 Y, anything else Z.
enum class TEixo { X, Y, Z };
constexpr TEixo EixoDe(int eixo) { return eixo == 0 ? TEixo::X : eixo == 1 ? TEixo::Y : TEixo::Z; }
constexpr char LetraDoEixo(TEixo eixo) { return "XYZ"[static_cast<int>(eixo)]; }

// What an object turns about. Rotacionar takes it as a number: 2 about the object's
// centre, anything else about the origin (1, "about an axis point", is the origin too).
enum class TModoRotacao { Origem, PontoDeEixo, Centro };
constexpr TModoRotacao ModoDe(int modo) {
    return modo == 2 ? TModoRotacao::Centro : modo == 1 ? TModoRotacao::PontoDeEixo : TModoRotacao::Origem;
}

// Rotacionar with the mode and the axis named, where the enums meet its numbers.
inline void Rotaciona(TObjeto& objeto, TModoRotacao modo, TEixo eixo, int angulo) {
    objeto.Rotacionar(static_cast<int>(modo), static_cast<int>(eixo), angulo);
}

// A turn about a coordinate axis through the origin by a whole number of degrees,
// its cosine and sine worked out once for every point it turns.
class TRotacao {
public:
    TRotacao(TEixo eixo, int angulo);

    TEixo Eixo() const { return eixo_; }

    // Every new value is computed from the old ones.
    void Aplica(double& X, double& Y, double& Z) const {
        switch (eixo_) {
            case TEixo::X: AplicaNoEixo<TEixo::X>(X, Y, Z); break;
            case TEixo::Y: AplicaNoEixo<TEixo::Y>(X, Y, Z); break;
            case TEixo::Z: AplicaNoEixo<TEixo::Z>(X, Y, Z); break;
        }
    }
    // The same for a rotation known to be about the axis E, for loops over many
    // points that ask the axis once.
    template <TEixo E>
    void AplicaNoEixo(double& X, double& Y, double& Z) const {
        const double x = X, y = Y, z = Z;
        if constexpr (E == TEixo::X) {
            Y = y * c_ - z * s_;
            Z = y * s_ + z * c_;
        } else if constexpr (E == TEixo::Y) {
            X = x * c_ + z * s_;
            Z = -x * s_ + z * c_;
        } else {
            X = x * c_ - y * s_;
            Y = x * s_ + y * c_;
        }
    }

private:
    TEixo eixo_;
    double c_, s_;
};

// Turns (X, Y, Z) once (TRotacao).
void RotacionaCoordenadas(double& X, double& Y, double& Z, TEixo eixo, int angulo);
