#pragma once
// Expected windows, points and lines in tables of cases, and the checks that
// compare what the code gives with them, for every test program.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "model/uReta.h"
#include "viewing/uWindow.h"

inline std::ostream& operator<<(std::ostream& os, const TRetanguloWindow& w) {
    return os << '[' << w.XMin << ", " << w.XMax << "] x [" << w.YMin << ", " << w.YMax << ']';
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

inline XYZ Coordenadas(const TPonto& p) { return {p.X, p.Y, p.Z}; }

// Sine and cosine of whole degrees leave residues near 1e-16 of the magnitude; NaN
// is expected where a coordinate is not a number.
inline ::testing::AssertionResult Proximo(const XYZ& obtido, const XYZ& esperado, double tolerancia = 1e-9) {
    auto igual = [tolerancia](double a, double b) {
        return (std::isnan(a) && std::isnan(b)) || std::abs(a - b) <= tolerancia;
    };
    if (igual(obtido.X, esperado.X) && igual(obtido.Y, esperado.Y) && igual(obtido.Z, esperado.Z))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << obtido << " em vez de " << esperado;
}

inline ::testing::AssertionResult Proximo(const TPonto& obtido, const XYZ& esperado, double tolerancia = 1e-9) {
    return Proximo(Coordenadas(obtido), esperado, tolerancia);
}

inline TReta Reta3d(XYZ inicial, XYZ final, std::string nome = "r") {
    return TReta(std::move(nome), TPonto("", inicial.X, inicial.Y, inicial.Z), TPonto("", final.X, final.Y, final.Z));
}

inline TReta Reta(XY inicial, XY final, std::string nome = "r") {
    return TReta(std::move(nome), TPonto("", inicial.X, inicial.Y, 0), TPonto("", final.X, final.Y, 0));
}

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
    if (!obtido) return ::testing::AssertionFailure() << "nenhuma reta; esperada " << esperado->first << "-"
                                                      << esperado->second;
    if (!esperado)
        return ::testing::AssertionFailure() << "reta " << XY{obtido->PontoInicial.X, obtido->PontoInicial.Y} << "-"
                                             << XY{obtido->PontoFinal.X, obtido->PontoFinal.Y}
                                             << "; esperada nenhuma";
    return ExtremosSao(*obtido, esperado->first, esperado->second);
}

inline void ExpectPonto(const TPonto& ponto, double x, double y, double z) { EXPECT_TRUE(Proximo(ponto, {x, y, z})); }

inline void ExpectReta(const TReta& reta, std::array<double, 3> inicial, std::array<double, 3> final,
                       double tolerancia = 1e-9) {
    SCOPED_TRACE(reta.Nome);
    EXPECT_TRUE(Proximo(reta.PontoInicial, {inicial[0], inicial[1], inicial[2]}, tolerancia));
    EXPECT_TRUE(Proximo(reta.PontoFinal, {final[0], final[1], final[2]}, tolerancia));
}
