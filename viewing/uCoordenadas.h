#pragma once
#include <span>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "curves/uSuperficie.h"
#include "model/UPonto.h"
#include "model/uObjeto3d.h"
#include "model/uObjetoPontos.h"
#include "model/uReta.h"
#include "viewing/uCena.h"
#include "viewing/uClasse.h"

// Every world coordinate of the objects as one flat list of doubles, X, Y, Z per
// point in the objects' own order: what the history keeps of the geometry before a
// command, to give it back bit for bit (the sign of zero and NaNs included). Only
// coordinates: names, kinds, links and the number of points are left alone, since
// no transformation changes them. A kind this does not know throws std::logic_error.

// How many coordinates the object holds; given its class, without asking the object
// for it (the scene knows each slot's).
std::size_t NumCoordenadas(const TObjeto& objeto);
std::size_t NumCoordenadas(const TObjeto& objeto, TClasse classe);
std::size_t NumCoordenadas(const TCena& cena, int slot);
std::size_t NumCoordenadas(const TCena& cena);

// The object's coordinates appended to destino.
void AcrescentaCoordenadas(const TObjeto& objeto, std::vector<double>& destino);
// Those of every object of the display file, in slot order.
std::vector<double> CoordenadasDe(const TCena& cena);

// Puts back what AcrescentaCoordenadas wrote, from the start of origem, and returns
// the rest; too few values throw std::invalid_argument and leave the object as it was.
std::span<const double> RestauraCoordenadas(TObjeto& objeto, std::span<const double> origem);
// Puts back what CoordenadasDe gave; a count that does not match the display file
// throws std::invalid_argument and changes nothing.
void RestauraCoordenadas(TCena& cena, std::span<const double> coordenadas);

// Whether two lists hold the same numbers: −0 and +0 count as equal, and so do two
// NaNs, so that a command whose arithmetic only flips the sign of a zero counts as
// having changed nothing.
bool MesmosValores(std::span<const double> a, std::span<const double> b);

[[noreturn]] void ClasseSemCoordenadas();

// The object as its class, as const as it is.
template <class Classe, class Objeto>
auto& Como(Objeto& objeto) {
    if constexpr (std::is_const_v<Objeto>)
        return static_cast<const Classe&>(objeto);
    else
        return static_cast<Classe&>(objeto);
}

// Calls ponto(x, y, z) with every point of the object in the order above, the
// coordinates by reference: to be read (a const object) or changed in place. The
// loops that touch every coordinate of a large scene (the history, the drag) go
// through here, with nothing in between. A ponto that can also be called as
// ponto(primeiro, pontos, passo) is given the points a matrix holds that way, as
// one block: pontos points, X, Y and Z of each at primeiro[0], [1] and [2], the
// next passo values on.
template <class Objeto, class Funcao>
void ParaCadaPonto(Objeto& objeto, TClasse classe, Funcao&& ponto) {
    auto cada = [&ponto](auto& p) { ponto(p.X, p.Y, p.Z); };
    auto linhas = [&ponto](auto& matriz) {
        if (matriz.Linhas() == 0) return;
        if (matriz.Colunas() < 3) ClasseSemCoordenadas();
        auto* primeiro = matriz.Elementos();
        const auto pontos = static_cast<std::size_t>(matriz.Linhas()), passo = static_cast<std::size_t>(matriz.Colunas());
        if constexpr (std::is_invocable_v<Funcao&, decltype(primeiro), std::size_t, std::size_t>) {
            ponto(primeiro, pontos, passo);
        } else {
            for (std::size_t i = 0; i < pontos; ++i, primeiro += passo) ponto(primeiro[0], primeiro[1], primeiro[2]);
        }
    };
    switch (classe) {
        case TClasse::Ponto: cada(Como<TPonto>(objeto)); return;
        case TClasse::Reta:
            cada(Como<TReta>(objeto).PontoInicial);
            cada(Como<TReta>(objeto).PontoFinal);
            return;
        case TClasse::Poligono:
        case TClasse::Bezier:
        case TClasse::Spline: {
            auto& pontos = Como<TObjetoPontos>(objeto);
            for (int i = 1; i <= pontos.NumPontos(); ++i) cada(pontos.ObterPonto(i));
            return;
        }
        case TClasse::WireFrame: linhas(Como<TObjeto3d>(objeto).MatrizVertices); return;
        case TClasse::Superficie: linhas(Como<TSuperficie>(objeto).MatrizPontos); return;
        case TClasse::Outra: break;
    }
    ClasseSemCoordenadas();
}

// Asks the memory for the object itself, its first lines (where its sizes are),
// without waiting for them.
inline void PedeCabecalho(const TObjeto& objeto) {
    const char* inicio = reinterpret_cast<const char*>(&objeto);
    __builtin_prefetch(inicio);
    __builtin_prefetch(inicio + 64);
}

// Asks the memory for the object's coordinates when they lie in one block (a
// wireframe's vertices, a surface's control points), without waiting for them.
inline void PedePontos(const TObjeto& objeto, TClasse classe) {
    const TMatriz* matriz = classe == TClasse::WireFrame    ? &static_cast<const TObjeto3d&>(objeto).MatrizVertices
                            : classe == TClasse::Superficie ? &static_cast<const TSuperficie&>(objeto).MatrizPontos
                                                            : nullptr;
    if (matriz) AntecipaElementos(*matriz);
}

// The same for every object of the display file, in slot order. A large scene is
// many small blocks, each waiting on the memory at its start: the objects a few
// slots on are asked for meanwhile (first the object, then its coordinates).
template <class Cena, class Funcao>
void ParaCadaPonto(Cena& cena, Funcao&& ponto) {
    ParaCadaPonto(cena, 1, cena.NumObjetos(), ponto);
}
// Of the slots primeiro to ultimo alone.
template <class Cena, class Funcao>
void ParaCadaPonto(Cena& cena, int primeiro, int ultimo, Funcao&& ponto) {
    constexpr int Adiante = 2;
    for (int slot = primeiro; slot <= ultimo; ++slot) {
        if (slot + 2 * Adiante <= ultimo) PedeCabecalho(cena.DisplayFile(slot + 2 * Adiante));
        if (slot + Adiante <= ultimo) PedePontos(cena.DisplayFile(slot + Adiante), cena.Classe(slot + Adiante));
        ParaCadaPonto(cena.DisplayFile(slot), cena.Classe(slot), ponto);
    }
}

void VerificaNumCoordenadas(const TCena& cena, std::span<const double> coordenadas);
