#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "curves/uBezier.h"
#include "curves/uSpline.h"
#include "curves/uSuperficie.h"
#include "model/UPonto.h"
#include "model/uObjeto3d.h"
#include "model/uPoligono.h"
#include "model/uReta.h"
#include "viewing/uCena.h"

// Objects of every kind for the file tests, with any coordinates (the entry dialog
// only makes whole ones for most kinds).
namespace CenasTeste {

using TXyz = std::array<double, 3>;
using TLigacoes = std::array<double, 6>;

template <class TObjetoDePontos>
std::unique_ptr<TObjetoDePontos> ComPontos(const std::string& nome, const std::vector<TXyz>& pontos) {
    auto objeto = std::make_unique<TObjetoDePontos>(nome);
    for (const TXyz& p : pontos) {
        objeto->AdicionarPonto(0, 0, 0);
        TPonto& ponto = objeto->ObterPonto(objeto->NumPontos());
        ponto.X = p[0];
        ponto.Y = p[1];
        ponto.Z = p[2];
    }
    return objeto;
}

inline std::unique_ptr<TObjeto3d> WireFrame(const std::string& nome, const std::vector<TXyz>& vertices,
                                            const std::vector<TLigacoes>& ligacoes) {
    TTabelaVertices tabela{};
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const TXyz& v = vertices[i];
        const TLigacoes l = i < ligacoes.size() ? ligacoes[i] : TLigacoes{};
        tabela[i] = TVertice{v[0], v[1], v[2], l[0], l[1], l[2], l[3], l[4], l[5]};
    }
    auto objeto = std::make_unique<TObjeto3d>(nome, static_cast<int>(vertices.size()));
    objeto->CarregarVertices(tabela);
    return objeto;
}

// A cube of side 2·meio about (cx, cy, cz): its twelve edges, each linked once.
inline std::unique_ptr<TObjeto3d> Cubo(const std::string& nome, double cx, double cy, double cz, double meio) {
    std::vector<TXyz> vertices;
    for (int k = 0; k < 8; ++k)
        vertices.push_back({cx + (k & 1 ? meio : -meio), cy + (k & 2 ? meio : -meio), cz + (k & 4 ? meio : -meio)});
    return WireFrame(nome, vertices,
                     {{2, 3, 5, 0, 0, 0}, {4, 6, 0, 0, 0, 0}, {4, 7, 0, 0, 0, 0}, {8, 0, 0, 0, 0, 0},
                      {6, 7, 0, 0, 0, 0}, {8, 0, 0, 0, 0, 0}, {8, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}});
}

// A flat patch: control point 4·r + c + 1 at (x + 10·c, y + 10·r, z).
inline std::unique_ptr<TSuperficie> Superficie(const std::string& nome, double x, double y, double z) {
    auto superficie = std::make_unique<TSuperficie>(nome);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) superficie->DefinirPonto(4 * r + c + 1, x + 10 * c, y + 10 * r, z);
    return superficie;
}

// One object of each kind, all in front of the viewer and inside the start-up window.
inline void AdicionaUmDeCada(TCena& cena) {
    cena.Adicionar(std::make_unique<TPonto>("P", 12.5, -30.25, 0));
    cena.Adicionar(std::make_unique<TReta>("R", TPonto("R", -150, 100, 0), TPonto("R", 90.5, 140, 10)));
    cena.Adicionar(ComPontos<TPoligono>("Casa", {{-100, -100, 0}, {-40, -100, 0}, {-40, -40, 5}, {-70, -10, 5}}));
    cena.Adicionar(ComPontos<TBezier>("B", {{0, 0, 0}, {0, 100, 0}, {100, 100, 0}, {100, 0, 0}}));
    cena.Adicionar(ComPontos<TSpline>("S", {{-200, 150, 0}, {-150, 220, 0}, {-100, 150, 3}, {-50, 220, 0}, {0, 150, 1}}));
    cena.Adicionar(Cubo("Cubo", 150, -150, 40, 30));
    cena.Adicionar(Superficie("Sup", 40, -220, 2));
}

}  // namespace CenasTeste
