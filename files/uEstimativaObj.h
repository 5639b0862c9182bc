#pragma once
#include <QString>
#include <cstddef>

#include "files/uTextoObj.h"

// The memory an import of the model takes at its peak, worked out from what the
// first pass counted, before the reader or any object is made: a bound from above
// for every part of it (the reader's copies of the structure, the edges, the
// objects), so that a model that fits is never refused for it.
std::size_t MemoriaDaImportacao(const TTextoObj& texto);

// Refuses a model that would not fit in memoriaLivre bytes, saying how large the
// model is, what it needs and what there is.
void RecusaSeNaoCouber(const QString& caminho, const TTextoObj& texto, std::size_t memoriaLivre);
