#pragma once
#include <optional>

#include "model/UPonto.h"

// Runs a transformation about the object's centre (the object is translated by
// -centro, transformed, and translated back by the same centro) or, when
// emTornoDoCentro is false, about the origin. An object without a centre (it has
// no points) is left as it is by a transformation about its centre.
template <class Objeto, class Transformacao>
void TransformaEmTorno(Objeto& objeto, bool emTornoDoCentro, Transformacao transformacao) {
    if (!emTornoDoCentro) {
        transformacao();
        return;
    }
    const std::optional<TPonto> centro = objeto.Centro();
    if (!centro) return;
    objeto.Transladar(-centro->X, -centro->Y, -centro->Z);
    transformacao();
    objeto.Transladar(centro->X, centro->Y, centro->Z);
}
