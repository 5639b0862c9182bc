#pragma once
// Every point of an object of any kind, in the object's own order, for tests that
// compare what a transformation did to each of them.
#include <vector>

#include "curves/uSuperficie.h"
#include "model/uObjeto3d.h"
#include "model/uObjetoPontos.h"
#include "model/uReta.h"
#include "tests/apoio/uGeometria.h"

inline std::vector<XYZ> PontosDoObjeto(const TObjeto& o) {
    std::vector<XYZ> v;
    if (const auto* p = dynamic_cast<const TPonto*>(&o)) v.push_back(Coordenadas(*p));
    if (const auto* r = dynamic_cast<const TReta*>(&o)) v = {Coordenadas(r->PontoInicial), Coordenadas(r->PontoFinal)};
    if (const auto* c = dynamic_cast<const TObjetoPontos*>(&o))
        for (int i = 1; i <= c->NumPontos(); ++i) v.push_back(Coordenadas(c->ObterPonto(i)));
    if (const auto* w = dynamic_cast<const TObjeto3d*>(&o))
        for (int i = 1; i <= w->QuantidadeVertices(); ++i) v.push_back(Coordenadas(w->ObterVertice(i)));
    if (const auto* s = dynamic_cast<const TSuperficie*>(&o))
        for (int k = 0; k < TSuperficie::NumPontosControle; ++k) v.push_back(Coordenadas(s->PontoControle(k)));
    return v;
}
