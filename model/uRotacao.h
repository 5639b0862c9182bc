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

// Turns (X, Y, Z) about a coordinate axis through the origin by a whole number of
// degrees; every new value is computed from the old ones.
void RotacionaCoordenadas(double& X, double& Y, double& Z, TEixo eixo, int angulo);
