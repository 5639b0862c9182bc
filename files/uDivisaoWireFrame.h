#pragma once
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "model/uObjeto3d.h"

// An edge of a model between two of its vertices (counted from 0).
struct TAresta {
    int A, B;
};

// The edges of a model as wireframes named nome, each edge drawn exactly once:
// stored as a link at one of its ends. There are as many wireframes as needed for
// none to hold more vertices than a vertex table nor any vertex more links than its
// record; edges are taken in order, so a model's neighbouring edges share a
// wireframe. coordenadas holds X, Y, Z of every vertex of the model in turn; the
// edges must be distinct, each between two different vertices.
std::vector<std::unique_ptr<TObjeto3d>> WireFramesDasArestas(const std::string& nome,
                                                             std::span<const double> coordenadas,
                                                             const std::vector<TAresta>& arestas);
