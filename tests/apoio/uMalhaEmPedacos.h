#pragma once
#include <memory>

#include "model/uObjeto3d.h"

namespace MalhaEmPedacos {

// So many full wireframes that the scene is worked on in several runs at once.
constexpr int Objetos = 1500;

// The k-th of them: values that differ at every point, −0 and subnormals among
// them, so that a run put in the wrong place shows.
inline std::unique_ptr<TObjeto3d> WireFrame(int k) {
    auto objeto = std::make_unique<TObjeto3d>("w", TObjeto3d::MaxVertices);
    for (int i = 1; i <= TObjeto3d::MaxVertices; ++i) {
        const double v = (k * TObjeto3d::MaxVertices + i) * 0.37;
        objeto->MatrizVertices.DefinirElemento(i, 1, v);
        objeto->MatrizVertices.DefinirElemento(i, 2, -v / 3);
        objeto->MatrizVertices.DefinirElemento(i, 3, i % 7 == 0 ? -0.0 : 1e-310 * i);
    }
    return objeto;
}

}  // namespace MalhaEmPedacos
