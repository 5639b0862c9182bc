#pragma once
#include <QString>
#include <QTemporaryDir>

// A model made for the benchmarks: a rippled sheet of triangles written as a
// Wavefront OBJ file into a folder of its own, removed with the object. The same
// number of triangles always gives the same bytes. The vertices are written with
// six decimals, as modellers write them (so read back they have full mantissas),
// and lie within the start-up window in front of the viewer: a redraw at the
// start-up window draws every edge.
class TMalhaDeTeste {
public:
    // The square grid nearest to `triangulos` triangles: n × n cells, two each.
    explicit TMalhaDeTeste(int triangulos);

    const QString& Caminho() const { return caminho_; }
    int Vertices() const { return (lado_ + 1) * (lado_ + 1); }
    int Triangulos() const { return 2 * lado_ * lado_; }

private:
    QTemporaryDir pasta_;
    int lado_;
    QString caminho_;
};
