#pragma once
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
#if defined(__SSE2__)
    // AplicaNoEixo<E> on the two values it changes, in one register, the first in
    // the low half: (Y, Z) about X, (X, Z) about Y, (X, Y) about Z. Each half does
    // the same operations on the same values as the scalar form, so it gives the
    // same values: a − b·s as a + b·(−s), and −x·s as (−x)·s.
    template <TEixo E>
    __m128d AplicaNoPar(__m128d par) const {
        const __m128d a = _mm_unpacklo_pd(par, par), b = _mm_unpackhi_pd(par, par);
        if constexpr (E == TEixo::Y) {
            const __m128d aOposto = _mm_xor_pd(a, _mm_set_pd(-0.0, 0.0));  // (a, −a)
            return SomaEmOrdem(_mm_mul_pd(aOposto, _mm_set_pd(s_, c_)), _mm_mul_pd(b, _mm_set_pd(c_, s_)));
        } else {
            return SomaEmOrdem(_mm_mul_pd(a, _mm_set_pd(s_, c_)), _mm_mul_pd(b, _mm_set_pd(c_, -s_)));
        }
    }
#endif

private:
#if defined(__SSE2__)
    // p + q, each lane keeping p's NaN when both are NaNs. The compiler takes a sum
    // as commutative and may swap it, one way where a turn is applied and another
    // where the same turn is applied again to undo or redo it: a NaN's bits would
    // then differ between the two.
    static __m128d SomaEmOrdem(__m128d p, __m128d q) {
#if defined(__GNUC__)
        asm("addpd %1, %0" : "+x"(p) : "x"(q));
        return p;
#else
        return _mm_add_pd(p, q);
#endif
    }
#endif
    TEixo eixo_;
    double c_, s_;
};

// Turns (X, Y, Z) once (TRotacao).
void RotacionaCoordenadas(double& X, double& Y, double& Z, TEixo eixo, int angulo);
