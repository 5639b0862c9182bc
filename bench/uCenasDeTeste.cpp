/*
 * Fills a scene with generated objects, each built around a place drawn at random. Both scene
 * functions add two axis lines first, then loop, drawing a place and handing it to a maker whose
 * finished object goes to the scene. One generator with a fixed seed serves the whole scene, so
 * adding, dropping or reordering a draw changes the objects that come after it.
 */
#include "uCenasDeTeste.h"

#include <memory>
#include <random>

#include "curves/uBezier.h"
#include "curves/uSpline.h"
#include "curves/uSuperficie.h"
#include "model/uObjeto3d.h"
#include "model/uPoligono.h"

namespace {

class TSorteio {
public:
    explicit TSorteio(unsigned semente) : gerador_(semente) {}
    double Real(double de, double ate) { return std::uniform_real_distribution<double>(de, ate)(gerador_); }
    int Inteiro(int de, int ate) { return std::uniform_int_distribution<int>(de, ate)(gerador_); }

private:
    // The makers take the generator by reference and so continue one sequence; a copy would hand
    // out the same numbers twice.
    std::mt19937 gerador_;
};

// A centre and an extent; the points of one object lie around its centre.
struct TLugar {
    double X, Y, Z, Raio;
};

template <class TCurva>
std::unique_ptr<TObjeto> Curva(TSorteio& s, const TLugar& l, int pontos) {
    auto curva = std::make_unique<TCurva>("curva");
    // The casts cut towards zero, so the points get whole coordinates: -12.7 becomes -12.
    for (int i = 0; i < pontos; ++i)
        curva->AdicionarPonto(static_cast<int>(l.X + s.Real(-l.Raio, l.Raio)),
                              static_cast<int>(l.Y + s.Real(-l.Raio, l.Raio)), static_cast<int>(l.Z + s.Real(0, 40)));
    return curva;
}

std::unique_ptr<TObjeto> Superficie(TSorteio& s, const TLugar& l) {
    auto superficie = std::make_unique<TSuperficie>("superficie");
    // Column (k - 1) % 4 and row (k - 1) / 4, an integer division, start at the place and step by
    // half of Raio: with Raio 60, k = 6 lies 30 further along both X and Y.
    for (int k = 1; k <= TSuperficie::NumPontosControle; ++k)
        superficie->DefinirPonto(k, l.X + l.Raio * ((k - 1) % 4) / 2, l.Y + l.Raio * ((k - 1) / 4) / 2,
                                 l.Z + s.Real(0, 40));
    return superficie;
}

// n vertices scattered about the place, each linked to the next `ligacoes` ones.
std::unique_ptr<TObjeto> WireFrame(TSorteio& s, const TLugar& l, int n, int ligacoes) {
    TTabelaVertices tabela{};
    for (int i = 0; i < n; ++i) {
        double links[6] = {0, 0, 0, 0, 0, 0};
        // Vertices are numbered from 1 and the links wrap round: with n = 100, the last vertex (i
        // = 99) links first to 1. ligacoes may not exceed the six slots, and must stay below n or
        // a vertex links to itself.
        for (int k = 0; k < ligacoes; ++k) links[k] = (i + k + 1) % n + 1;
        tabela[static_cast<std::size_t>(i)] = {l.X + s.Real(-l.Raio, l.Raio), l.Y + s.Real(-l.Raio, l.Raio),
                                               l.Z + s.Real(0, 40), links[0], links[1], links[2], links[3],
                                               links[4], links[5]};
    }
    auto objeto = std::make_unique<TObjeto3d>("wireframe", n);
    objeto->CarregarVertices(tabela);
    return objeto;
}

// A cube: each corner linked to its three neighbours along the edges.
std::unique_ptr<TObjeto> Cubo(const TLugar& l) {
    TTabelaVertices tabela{};
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of i choose the side in X, Y and Z: corner 5 has high X, low Y and high
        // Z.
        const double x = l.X + ((i & 1) ? l.Raio : -l.Raio), y = l.Y + ((i & 2) ? l.Raio : -l.Raio),
                     z = l.Z + ((i & 4) ? l.Raio : 0);
        // Flipping one bit gives the neighbour along one axis, plus 1 for the numbering: i = 5
        // links to 5, 8 and 2.
        tabela[static_cast<std::size_t>(i)] = {x, y, z, double((i ^ 1) + 1), double((i ^ 2) + 1), double((i ^ 4) + 1),
                                               0, 0, 0};
    }
    auto objeto = std::make_unique<TObjeto3d>("cubo", 8);
    objeto->CarregarVertices(tabela);
    return objeto;
}

std::unique_ptr<TObjeto> Poligono(TSorteio& s, const TLugar& l) {
    auto poligono = std::make_unique<TPoligono>("poligono");
    for (int i = 0; i < 5; ++i)
        poligono->AdicionarPonto(static_cast<int>(l.X + s.Real(-l.Raio, l.Raio)),
                                 static_cast<int>(l.Y + s.Real(-l.Raio, l.Raio)), static_cast<int>(l.Z));
    return poligono;
}

std::unique_ptr<TObjeto> Reta(TSorteio& s, const TLugar& l) {
    return std::make_unique<TReta>("reta", TPonto("", l.X + s.Real(-l.Raio, l.Raio), l.Y + s.Real(-l.Raio, l.Raio), l.Z),
                                   TPonto("", l.X + s.Real(-l.Raio, l.Raio), l.Y + s.Real(-l.Raio, l.Raio), l.Z));
}

void Eixos(TCena& cena) {
    cena.Adicionar(std::make_unique<TReta>("Eixo X", TPonto("", -200, 0, 0), TPonto("", 200, 0, 0)));
    cena.Adicionar(std::make_unique<TReta>("Eixo Y", TPonto("", 0, -200, 0), TPonto("", 0, 200, 0)));
}

}  // namespace

void CenasDeTeste::Pesada(TCena& cena) {
    TSorteio s(8270);
    Eixos(cena);
    auto lugar = [&] { return TLugar{s.Real(-30, 30), s.Real(-60, 60), 0, 60}; };
    for (int i = 0; i < 7; ++i) {
        cena.Adicionar(Curva<TBezier>(s, lugar(), 4));
        cena.Adicionar(Curva<TSpline>(s, lugar(), 10));
        cena.Adicionar(Superficie(s, lugar()));
        cena.Adicionar(WireFrame(s, lugar(), 100, 6));
    }
}

void CenasDeTeste::Mista(TCena& cena, int n) {
    TSorteio s(50);
    Eixos(cena);
    for (int i = 0; i < n; ++i) {
        // Braces evaluate left to right, which fixes the order of these four draws.
        const TLugar l{s.Real(-699, 699), s.Real(-786, 786), s.Real(0, 100), s.Real(20, 130)};
        // The kind depends on i alone: i = 62 gives 12, a polygon. With n below 50 no surface is
        // reached.
        const int tipo = i % 50;
        if (tipo < 12)
            cena.Adicionar(Reta(s, l));
        else if (tipo < 20)
            cena.Adicionar(Poligono(s, l));
        else if (tipo < 28)
            cena.Adicionar(std::make_unique<TPonto>("ponto", l.X, l.Y, l.Z));
        else if (tipo < 35)
            cena.Adicionar(Curva<TBezier>(s, l, 4));
        else if (tipo < 42)
            cena.Adicionar(Curva<TSpline>(s, l, 6));
        else if (tipo < 49)
            cena.Adicionar(Cubo(l));
        else
            cena.Adicionar(Superficie(s, l));
    }
}
