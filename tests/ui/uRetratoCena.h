/*
 * Retrato writes a header with the window, the projection and the clipping algorithm, then the
 * objects of the display file in slot order. Objeto chooses by dynamic type what geometry to
 * write, and the doubles all end up in Numero. The functions share one string stream, so the order
 * of their calls is the format of the text.
 */
#pragma once
#include <bit>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>

#include "curves/uSuperficie.h"
#include "model/uObjeto3d.h"
#include "model/uObjetoPontos.h"
#include "model/uReta.h"
#include "viewing/uCena.h"

// The whole state of a scene as text: every object's kind, name and coordinates
// bit for bit (so that NaN equals NaN and −0 differs from 0), the window's bounds
// and the projection. Two scenes are the same exactly when their texts are.
namespace RetratoCena {

// Writes the 64 bits in hexadecimal: 1.0 gives 3ff0000000000000 and −0.0 gives 8000000000000000.
// The stream keeps its base, so without std::dec the matrix sizes written later would come out in
// hexadecimal.
inline void Numero(std::ostringstream& saida, double valor) {
    saida << ' ' << std::hex << std::bit_cast<std::uint64_t>(valor) << std::dec;
}

inline void Ponto(std::ostringstream& saida, const TPonto& ponto) {
    Numero(saida, ponto.X);
    Numero(saida, ponto.Y);
    Numero(saida, ponto.Z);
}

// The size goes first, so that a 2x3 and a 3x2 matrix with the same numbers differ. Elements are
// counted from 1.
inline void Matriz(std::ostringstream& saida, const TMatriz& matriz) {
    saida << ' ' << matriz.Linhas() << 'x' << matriz.Colunas();
    for (int i = 1; i <= matriz.Linhas(); ++i)
        for (int j = 1; j <= matriz.Colunas(); ++j) Numero(saida, matriz.ObterElemento(i, j));
}

// A chosen colour in hexadecimal, "-" for none.
inline void Cor(std::ostringstream& saida, const std::optional<std::uint32_t>& cor) {
    // Tests whether a colour is present, not its value: black (0) gives 0, not the dash.
    if (cor)
        saida << ' ' << std::hex << *cor << std::dec;
    else
        saida << " -";
}

inline void Objeto(std::ostringstream& saida, const TObjeto& objeto) {
    saida << objeto.Tipo << '(' << objeto.Nome << ")";
    Cor(saida, objeto.Aparencia.Traco);
    Cor(saida, objeto.Aparencia.Preenchimento);
    saida << ':';
    // The first type that matches decides; an object of none of these kinds has nothing after the
    // colon.
    if (const auto* ponto = dynamic_cast<const TPonto*>(&objeto)) {
        Ponto(saida, *ponto);
    } else if (const auto* reta = dynamic_cast<const TReta*>(&objeto)) {
        Ponto(saida, reta->PontoInicial);
        Ponto(saida, reta->PontoFinal);
    } else if (const auto* pontos = dynamic_cast<const TObjetoPontos*>(&objeto)) {
        for (int i = 1; i <= pontos->NumPontos(); ++i) Ponto(saida, pontos->ObterPonto(i));
    } else if (const auto* wireframe = dynamic_cast<const TObjeto3d*>(&objeto)) {
        Matriz(saida, wireframe->MatrizVertices);
        Matriz(saida, wireframe->MatrizLigacoes);
    } else if (const auto* superficie = dynamic_cast<const TSuperficie*>(&objeto)) {
        Matriz(saida, superficie->MatrizPontos);
    }
    saida << '\n';
}

inline std::string Retrato(const TCena& cena) {
    std::ostringstream saida;
    const TWindow& window = cena.Window();
    saida << "window";
    for (const double limite : {window.GetXwMin(), window.GetXwMax(), window.GetYwMin(), window.GetYwMax()})
        Numero(saida, limite);
    saida << "\nperspectiva " << cena.Perspectiva;
    saida << " recorte " << static_cast<int>(cena.AlgoritmoRecorte);
    Numero(saida, cena.Distancia);
    saida << '\n';
    for (int slot = 1; slot <= cena.NumObjetos(); ++slot) Objeto(saida, cena.DisplayFile(slot));
    return saida.str();
}

}  // namespace RetratoCena
