#pragma once
#include <bit>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <vector>

#include "curves/uBezier.h"
#include "curves/uSpline.h"
#include "curves/uSuperficie.h"
#include "model/uObjeto3d.h"
#include "model/uPoligono.h"
#include "model/uReta.h"
#include "viewing/uCena.h"

// Coordinates that arithmetic easily loses, for the tests that need every bit back.
namespace ValoresDificeis {

inline constexpr double Nan = std::numeric_limits<double>::quiet_NaN();
inline constexpr double Inf = std::numeric_limits<double>::infinity();
inline constexpr double Minimo = std::numeric_limits<double>::denorm_min();

// Doubles as their bits, so that −0 differs from +0 and a NaN equals itself.
inline std::vector<std::uint64_t> Bits(std::span<const double> valores) {
    std::vector<std::uint64_t> bits;
    for (double v : valores) bits.push_back(std::bit_cast<std::uint64_t>(v));
    return bits;
}

// One object of every kind, holding −0, a NaN, infinities, a subnormal, huge and
// tiny magnitudes.
inline void Monta(TCena& cena) {
    cena.Adicionar(std::make_unique<TPonto>("p", -0.0, Nan, Minimo));
    cena.Adicionar(std::make_unique<TReta>("r", TPonto("", -200, -0.0, 0), TPonto("", 1e300, -Inf, 0.1)));
    auto poligono = std::make_unique<TPoligono>("pol");
    for (int i = 0; i < 4; ++i) poligono->AdicionarPonto(i, -i, 2 * i);
    poligono->DefinirPonto(2, 0.1, -0.0, 1e-300);
    cena.Adicionar(std::move(poligono));
    auto bezier = std::make_unique<TBezier>("b");
    for (int i = 0; i < 4; ++i) bezier->AdicionarPonto(i, i * i, -i);
    cena.Adicionar(std::move(bezier));
    auto spline = std::make_unique<TSpline>("s");
    for (int i = 0; i < 5; ++i) spline->AdicionarPonto(-i, i, 7);
    cena.Adicionar(std::move(spline));
    auto cubo = std::make_unique<TObjeto3d>("w", 3);
    TTabelaVertices tabela{};
    tabela[0] = {-0.0, 1.5, Nan, 2, 3, 0, 0, 0, 0};
    tabela[1] = {4, 5, 6, 1, 0, 0, 0, 0, 0};
    tabela[2] = {Inf, -1e-310, 9, 1, 0, 0, 0, 0, 0};
    cubo->CarregarVertices(tabela);
    cena.Adicionar(std::move(cubo));
    auto superficie = std::make_unique<TSuperficie>("sup");
    for (int i = 1; i <= 16; ++i) superficie->DefinirPonto(i, i / 3.0, -i / 7.0, i == 5 ? -0.0 : i);
    cena.Adicionar(std::move(superficie));
}

}  // namespace ValoresDificeis
