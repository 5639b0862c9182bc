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

// How many coordinates the object holds.
std::size_t NumCoordenadas(const TObjeto& objeto);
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
// through here, with nothing in between.
template <class Objeto, class Funcao>
void ParaCadaPonto(Objeto& objeto, TClasse classe, Funcao&& ponto) {
    auto cada = [&ponto](auto& p) { ponto(p.X, p.Y, p.Z); };
    auto linhas = [&ponto](auto& matriz) {
        if (matriz.Linhas() > 0 && matriz.Colunas() < 3) ClasseSemCoordenadas();
        for (int i = 1; i <= matriz.Linhas(); ++i) {
            auto* linha = matriz.Linha(i);
            ponto(linha[0], linha[1], linha[2]);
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

// The same for every object of the display file, in slot order.
template <class Cena, class Funcao>
void ParaCadaPonto(Cena& cena, Funcao&& ponto) {
    for (int slot = 1; slot <= cena.NumObjetos(); ++slot) ParaCadaPonto(cena.DisplayFile(slot), cena.Classe(slot), ponto);
}
