#pragma once
#include <QString>
#include <cstddef>

#include "files/uTextoObj.h"

// The memory an import of the model takes, worked out in two steps, each before
// what it covers is made, so that a model that does not fit is refused before it
// takes the memory, and one that fits is not refused for it.

// The most the import holds while the reader reads the model and its edges are
// found, from what the first pass counted; what it holds of the file's text and
// coordinates already included. Each part is a bound from above: the reader's
// structures, the edges and the search for repeated ones.
std::size_t MemoriaDaImportacao(const TTextoObj& texto);

// The most it holds while the distinct edges of the model's grupos groups are laid
// out as wireframes: emUso, what it holds already, and the layout.
std::size_t MemoriaDaDivisao(std::size_t arestas, std::size_t grupos, std::size_t numVertices, std::size_t emUso);

// The wireframes and points the import is about to make.
struct TObjetosDoModelo {
    std::size_t WireFrames = 0, VerticesDosWireFrames = 0, Pontos = 0;
    std::size_t MaiorNome = 0;  // the longest name an object will have, in bytes
};

// The most the import holds while it makes the objects: emUso, what it holds
// already, and the objects with the lists it keeps them in.
std::size_t MemoriaDosObjetos(const TObjetosDoModelo& objetos, std::size_t emUso);

// Refuses a model whose import needs more than memoriaLivre bytes, saying how large
// the model is, what it needs and what there is.
void RecusaSeNaoCouber(const QString& caminho, const TTextoObj& texto, std::size_t precisa, std::size_t memoriaLivre);
