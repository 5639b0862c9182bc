/*
 * Turns a scene into lines of text, so that comparing two scenes comes down to comparing strings.
 * Cena walks the slots and hands each object to Objeto, which asks ClasseDe for the class and
 * writes the geometry that class holds. Points and matrices are written by their own helpers, and
 * the doubles all end in Numero. The functions take their input by value or const reference and
 * share no state, so they can be called in any order.
 */
#pragma once
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "curves/uBezier.h"
#include "curves/uSpline.h"
#include "curves/uSuperficie.h"
#include "model/UPonto.h"
#include "model/uObjeto3d.h"
#include "model/uPoligono.h"
#include "model/uReta.h"
#include "viewing/uCena.h"
#include "viewing/uClasse.h"

// A scene written out with every bit that matters: each object's class, name and
// kind tag, each point's name, and every double as its value and its 64 bits, so
// that −0 and 0 never compare equal (a NaN is a NaN, whatever its bits). Two
// scenes are the same exactly when their texts are.
namespace CenaExata {

inline std::string Numero(double valor) {
    // NaNs leave here, before their sign and payload bits could make two of them differ.
    if (std::isnan(valor)) return "NaN";
    char texto[64];
    // Seventeen significant digits tell any two doubles apart; 1.0 gives "1/3ff0000000000000" and
    // −0 gives "-0/8000000000000000".
    std::snprintf(texto, sizeof texto, "%.17g/%016llx", valor,
                  static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(valor)));
    return texto;
}

inline std::string Ponto(const TPonto& p) {
    return "[" + p.Nome + "|" + p.Tipo + "] " + Numero(p.X) + " " + Numero(p.Y) + " " + Numero(p.Z);
}

inline std::string Matriz(const TMatriz& m) {
    // The size comes first, so a 2x3 and a 3x2 matrix with the same elements in sequence still
    // differ.
    std::string texto = std::to_string(m.Linhas()) + "x" + std::to_string(m.Colunas()) + ":";
    for (int i = 1; i <= m.Linhas(); ++i)
        for (int j = 1; j <= m.Colunas(); ++j) texto += " " + Numero(m.ObterElemento(i, j));
    return texto;
}

inline std::string Pontos(const TObjetoPontos& objeto) {
    std::string texto;
    // Each point brings its own leading space, so callers add none after the class name, and an
    // object without points adds nothing.
    for (int i = 1; i <= objeto.NumPontos(); ++i) texto += " " + Ponto(objeto.ObterPonto(i));
    return texto;
}

// An unset colour is "-", which keeps it apart from the colour 0, written "0".
inline std::string Cor(const std::optional<std::uint32_t>& cor) { return cor ? std::to_string(*cor) : "-"; }

inline std::string Objeto(const TObjeto& objeto) {
    std::string texto = "<" + objeto.Nome + "|" + objeto.Tipo + "|" + Cor(objeto.Aparencia.Traco) + "|" +
                        Cor(objeto.Aparencia.Preenchimento) + "> ";
    // The static_casts below check nothing: they rely on ClasseDe naming the object's real class.
    switch (ClasseDe(objeto)) {
        case TClasse::Ponto: return texto + "Ponto " + Ponto(static_cast<const TPonto&>(objeto));
        case TClasse::Reta: {
            const auto& reta = static_cast<const TReta&>(objeto);
            return texto + "Reta " + Ponto(reta.PontoInicial) + " " + Ponto(reta.PontoFinal);
        }
        case TClasse::Poligono: return texto + "Poligono" + Pontos(static_cast<const TObjetoPontos&>(objeto));
        case TClasse::Bezier: return texto + "Bezier" + Pontos(static_cast<const TObjetoPontos&>(objeto));
        case TClasse::Spline: return texto + "Spline" + Pontos(static_cast<const TObjetoPontos&>(objeto));
        case TClasse::WireFrame: {
            const auto& wireframe = static_cast<const TObjeto3d&>(objeto);
            return texto + "WireFrame " + Matriz(wireframe.MatrizVertices) + " " + Matriz(wireframe.MatrizLigacoes);
        }
        case TClasse::Superficie:
            return texto + "Superficie " + Matriz(static_cast<const TSuperficie&>(objeto).MatrizPontos);
        case TClasse::Outra: break;
    }
    return texto + "Outra";
}

// The display file, then the window and the projection.
inline std::vector<std::string> Cena(const TCena& cena) {
    std::vector<std::string> linhas;
    for (int slot = 1; slot <= cena.NumObjetos(); ++slot) linhas.push_back(Objeto(cena.DisplayFile(slot)));
    const TWindow& w = cena.Window();
    linhas.push_back("window " + Numero(w.GetXwMin()) + " " + Numero(w.GetXwMax()) + " " + Numero(w.GetYwMin()) +
                     " " + Numero(w.GetYwMax()));
    // The distance is written under the parallel projection too, so a change to it shows in either
    // mode.
    linhas.push_back(std::string("projecao ") + (cena.Perspectiva ? "perspectiva " : "paralela ") +
                     Numero(cena.Distancia));
    linhas.push_back("recorte " + std::to_string(static_cast<int>(cena.AlgoritmoRecorte)));
    return linhas;
}

}  // namespace CenaExata
