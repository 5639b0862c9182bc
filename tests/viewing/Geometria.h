/*
 * Gives the viewing tests short ways to write expected geometry and compare it with what was
 * obtained. The plain structs hold expected values and print themselves through operator<<, Reta
 * and Reta3d build lines, and the checks return an AssertionResult whose message shows both sides.
 * ResultadoE settles whether a line exists at all, then leaves the end points to ExtremosSao.
 */
#pragma once
// Shapes of expected windows, points and lines in the viewing tests, and their checks.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "model/uReta.h"

struct TLimitesWindow {
    double XwMin, XwMax, YwMin, YwMax;
};

// GoogleTest uses this operator to print the value in failure messages.
inline std::ostream& operator<<(std::ostream& os, const TLimitesWindow& w) {
    return os << '[' << w.XwMin << ", " << w.XwMax << "] x [" << w.YwMin << ", " << w.YwMax << ']';
}

// World X and Y of an expected end point in a table of cases.
struct XY {
    double X, Y;
};

inline std::ostream& operator<<(std::ostream& os, const XY& p) { return os << '(' << p.X << ", " << p.Y << ')'; }

// World coordinates of an expected point.
struct XYZ {
    double X, Y, Z;
};

inline std::ostream& operator<<(std::ostream& os, const XYZ& p) {
    return os << '(' << p.X << ", " << p.Y << ", " << p.Z << ')';
}

// NaN is expected where a coordinate is not a number.
inline ::testing::AssertionResult PontoEm(const TPonto& p, XYZ e, double tolerancia = 1e-9) {
    // A NaN equals nothing, itself included, so a pair of them needs isnan; a single NaN fails,
    // since the difference is NaN and no comparison with it holds.
    auto igual = [tolerancia](double a, double b) {
        return (std::isnan(a) && std::isnan(b)) || std::abs(a - b) <= tolerancia;
    };
    if (igual(p.X, e.X) && igual(p.Y, e.Y) && igual(p.Z, e.Z))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << XYZ{p.X, p.Y, p.Z} << " em vez de " << e;
}

inline TReta Reta3d(XYZ inicial, XYZ final, std::string nome = "r") {
    return TReta(std::move(nome), TPonto("", inicial.X, inicial.Y, inicial.Z), TPonto("", final.X, final.Y, final.Z));
}

// A line in the plane Z = 0.
inline TReta Reta(XY inicial, XY final, std::string nome = "r") {
    return TReta(std::move(nome), TPonto("", inicial.X, inicial.Y, 0), TPonto("", final.X, final.Y, 0));
}

// Compares X and Y and ignores Z. The order of the ends counts: the same line drawn the other way
// fails. Unlike in PontoEm, a NaN never matches.
inline ::testing::AssertionResult ExtremosSao(const TReta& reta, XY inicial, XY final, double tolerancia = 1e-9) {
    auto perto = [tolerancia](const TPonto& p, XY e) {
        return std::abs(p.X - e.X) <= tolerancia && std::abs(p.Y - e.Y) <= tolerancia;
    };
    if (perto(reta.PontoInicial, inicial) && perto(reta.PontoFinal, final)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << XY{reta.PontoInicial.X, reta.PontoInicial.Y} << "-"
                                         << XY{reta.PontoFinal.X, reta.PontoFinal.Y} << " em vez de " << inicial
                                         << "-" << final;
}

// A line that the table expects, or none.
using RetaEsperada = std::optional<std::pair<XY, XY>>;

inline ::testing::AssertionResult ResultadoE(const std::optional<TReta>& obtido, const RetaEsperada& esperado) {
    if (!obtido && !esperado) return ::testing::AssertionSuccess();
    // From here at least one side has a line; each early return keeps the later dereferences off
    // an empty optional.
    if (!obtido) return ::testing::AssertionFailure() << "nenhuma reta; esperada " << esperado->first << "-"
                                                      << esperado->second;
    if (!esperado)
        return ::testing::AssertionFailure() << "reta " << XY{obtido->PontoInicial.X, obtido->PontoInicial.Y} << "-"
                                             << XY{obtido->PontoFinal.X, obtido->PontoFinal.Y}
                                             << "; esperada nenhuma";
    return ExtremosSao(*obtido, esperado->first, esperado->second);
}
