#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "history/uCorrecoes.h"
#include "viewing/uNavegacao.h"

// A map of the points (TMapaDosPontos, as Com gives it) over a block of points of
// three in a row (X, Y, Z of point i at p[3i], p[3i + 1], p[3i + 2]: a wireframe's
// vertices, a surface's control points), a point at a time in SSE2 registers with
// only the values the map changes, in the same operations as the scalar form. For
// a map without such a form, or without SSE2, each point goes through the scalar
// form.
namespace MapaNoBloco {

#if defined(__SSE2__) && defined(__x86_64__)
template <class Mapa>
concept Vetorial = requires(const Mapa& mapa, __m128d v) { mapa.DiretoPar(v); };

template <class Mapa>
__m128d CarregaPar(const double* p) {
    if constexpr (Mapa::B == Mapa::A + 1)
        return _mm_loadu_pd(p + Mapa::A);
    else
        return _mm_loadh_pd(_mm_load_sd(p + Mapa::A), p + Mapa::B);
}
template <class Mapa>
void GuardaPar(double* p, __m128d v) {
    if constexpr (Mapa::B == Mapa::A + 1) {
        _mm_storeu_pd(p + Mapa::A, v);
    } else {
        _mm_storel_pd(p + Mapa::A, v);
        _mm_storeh_pd(p + Mapa::B, v);
    }
}
// The bits that make b a again, a lane each.
inline __m128i Diferencas(__m128d a, __m128d b) { return _mm_sub_epi64(_mm_castpd_si128(a), _mm_castpd_si128(b)); }
inline std::uint64_t Baixo(__m128i v) { return static_cast<std::uint64_t>(_mm_cvtsi128_si64(v)); }
inline std::uint64_t Alto(__m128i v) { return static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(v, v))); }
// Whether some lane holds another value: −0 is +0, and a NaN is any NaN.
inline bool OutroValor(__m128d a, __m128d b) {
    const __m128d diferente = _mm_cmpneq_pd(a, b);
    const __m128d nans = _mm_and_pd(_mm_cmpunord_pd(a, a), _mm_cmpunord_pd(b, b));
    return _mm_movemask_pd(_mm_andnot_pd(nans, diferente)) != 0;
}
#else
template <class Mapa>
concept Vetorial = false;
#endif

// mapa.Direto on each point.
template <class Mapa>
void Direto(const Mapa& mapa, double* p, std::size_t pontos) {
#if defined(__SSE2__) && defined(__x86_64__)
    if constexpr (Vetorial<Mapa>) {
        for (std::size_t i = 0; i < pontos; ++i, p += 3) {
            GuardaPar<Mapa>(p, mapa.DiretoPar(CarregaPar<Mapa>(p)));
            if constexpr (Mapa::ComZ) _mm_store_sd(p + 2, mapa.DiretoZ(_mm_load_sd(p + 2)));
        }
        return;
    }
#endif
    for (std::size_t i = 0; i < pontos; ++i, p += 3) mapa.Direto(p[0], p[1], p[2]);
}

// mapa.Direto on each point of origem, written to destino (the two may not overlap
// unless they are the same).
template <class Mapa>
void DiretoDe(const Mapa& mapa, const double* origem, double* destino, std::size_t pontos) {
#if defined(__SSE2__) && defined(__x86_64__)
    if constexpr (Vetorial<Mapa>) {
        for (std::size_t i = 0; i < pontos; ++i, origem += 3, destino += 3) {
            if constexpr (!Mapa::ComZ) {  // the value the map leaves alone, as it is
                _mm_storeu_pd(destino, _mm_loadu_pd(origem));
                _mm_store_sd(destino + 2, _mm_load_sd(origem + 2));
            }
            GuardaPar<Mapa>(destino, mapa.DiretoPar(CarregaPar<Mapa>(origem)));
            if constexpr (Mapa::ComZ) _mm_store_sd(destino + 2, mapa.DiretoZ(_mm_load_sd(origem + 2)));
        }
        return;
    }
#endif
    for (std::size_t i = 0; i < pontos; ++i, origem += 3, destino += 3) {
        double x = origem[0], y = origem[1], z = origem[2];
        mapa.Direto(x, y, z);
        destino[0] = x, destino[1] = y, destino[2] = z;
    }
}

// mapa.Inverso on each point, then every value that the notes hold from position
// posicao (that of p[0]) on put right; leitor is left past the block.
template <class Mapa>
void Inverso(const Mapa& mapa, double* p, std::size_t pontos, TCorrecoes::TLeitor& leitor, std::uint64_t posicao) {
    double* q = p;
#if defined(__SSE2__) && defined(__x86_64__)
    if constexpr (Vetorial<Mapa>) {
        for (std::size_t i = 0; i < pontos; ++i, q += 3) {
            GuardaPar<Mapa>(q, mapa.InversoPar(CarregaPar<Mapa>(q)));
            if constexpr (Mapa::ComZ) _mm_store_sd(q + 2, mapa.InversoZ(_mm_load_sd(q + 2)));
        }
    } else
#endif
        for (std::size_t i = 0; i < pontos; ++i, q += 3) mapa.Inverso(q[0], q[1], q[2]);
    leitor.CorrigeBloco(posicao, posicao + 3 * pontos, p);
}

// mapa.Direto on each point, noting in correcoes, from position posicao (that of
// p[0]) on, what mapa.Inverso would not give back; whether any value changed is
// or-ed into mudou. Notes nothing but into the room correcoes has.
#if defined(__SSE2__) && defined(__x86_64__)
template <Vetorial Mapa>
void DiretoENota(const Mapa& mapa, double* p, std::size_t pontos, TCorrecoes& correcoes, std::uint64_t posicao,
                 bool& mudou) {
    // A batch at a time: the differences to note are gathered without a branch,
    // then noted, so that the loop over the points keeps its values in registers.
    constexpr std::size_t Lote = 64;
    struct TNota {
        std::uint64_t Posicao, Diferenca;
    };
    TNota notas[3 * Lote];
    bool mudouAqui = mudou;
    while (pontos > 0) {
        const std::size_t n = std::min(pontos, Lote);
        std::size_t notadas = 0;
        for (std::size_t i = 0; i < n; ++i, p += 3) {
            const std::uint64_t aqui = posicao + 3 * i;
            const __m128d antes = CarregaPar<Mapa>(p);
            const __m128d depois = mapa.DiretoPar(antes);
            GuardaPar<Mapa>(p, depois);
            if (!mudouAqui) mudouAqui = OutroValor(antes, depois);
            const __m128i d = Diferencas(antes, mapa.InversoPar(depois));
            notas[notadas] = {aqui + Mapa::A, Baixo(d)};
            notadas += notas[notadas].Diferenca != 0;
            notas[notadas] = {aqui + Mapa::B, Alto(d)};
            notadas += notas[notadas].Diferenca != 0;
            if constexpr (Mapa::ComZ) {
                const __m128d zAntes = _mm_load_sd(p + 2);
                const __m128d zDepois = mapa.DiretoZ(zAntes);
                _mm_store_sd(p + 2, zDepois);
                if (!mudouAqui) mudouAqui = OutroValor(zAntes, zDepois);
                notas[notadas] = {aqui + 2, Baixo(Diferencas(zAntes, mapa.InversoZ(zDepois)))};
                notadas += notas[notadas].Diferenca != 0;
            }
        }
        for (std::size_t j = 0; j < notadas; ++j) correcoes.Anota(notas[j].Posicao, notas[j].Diferenca);
        posicao += 3 * n;
        pontos -= n;
    }
    mudou = mudouAqui;
}
#endif

}  // namespace MapaNoBloco
