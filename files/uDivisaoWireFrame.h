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

// The edges of a model's groups as wireframes, each edge drawn exactly once: stored
// as a link at one of its ends. There are as many wireframes as needed for none to
// hold more vertices than a vertex table nor any vertex more links than its record;
// edges are taken in order, so a model's neighbouring edges share a wireframe. One
// division serves every group of a model: what it keeps per vertex of the model is
// made once, and each group's work is as large as that group.
class TDivisaoWireFrame {
public:
    // coordenadas holds X, Y, Z of every vertex of the model in turn.
    explicit TDivisaoWireFrame(std::span<const double> coordenadas);
    ~TDivisaoWireFrame();

    // The wireframes of a group named nome; its edges must be distinct, each
    // between two different vertices.
    std::vector<std::unique_ptr<TObjeto3d>> WireFrames(const std::string& nome, std::span<const TAresta> arestas);

private:
    class TParte;
    std::span<const double> coordenadas_;
    std::unique_ptr<TParte> parte_;
};
