#pragma once
#include <array>
#include <cstdint>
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
//
// The wireframes are first laid out, every group in turn, and only then made, so
// that what they will take is known before any is made.
class TDivisaoWireFrame {
public:
    // coordenadas holds X, Y, Z of every vertex of the model in turn.
    explicit TDivisaoWireFrame(std::span<const double> coordenadas);
    ~TDivisaoWireFrame();

    // Lays out the wireframes of a group after those of the groups before; its
    // edges must be distinct, each between two different vertices. Gives how many
    // wireframes the division has laid out in all.
    std::size_t Divide(std::span<const TAresta> arestas);

    std::size_t WireFrames() const { return inicios_.size() - 1; }
    std::size_t Vertices() const { return vertices_.size(); }  // of every wireframe laid out
    // What the division holds, as its vectors are now.
    std::size_t Bytes() const;

    // Wireframe k of those laid out, named nome.
    std::unique_ptr<TObjeto3d> WireFrame(std::size_t k, const std::string& nome) const;

private:
    class TParte;
    std::span<const double> coordenadas_;
    std::unique_ptr<TParte> parte_;
    // Per wireframe vertex, its vertex of the model and its links (numbers in the
    // wireframe, which fit a byte, 0 for none); per wireframe, where its vertices start.
    using TLigacoes = std::array<std::uint8_t, TObjeto3d::MaxLigacoes>;
    std::vector<int> vertices_;
    std::vector<TLigacoes> ligacoes_;
    std::vector<std::size_t> inicios_{0};
};
