#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "model/UPonto.h"

// Expected coordinates in a table of cases.
struct XYZ {
    double X, Y, Z;
};

inline std::ostream& operator<<(std::ostream& os, const XYZ& p) {
    return os << '(' << p.X << ", " << p.Y << ", " << p.Z << ')';
}

inline XYZ Coordenadas(const TPonto& p) { return {p.X, p.Y, p.Z}; }

// Sine and cosine of whole degrees leave residues near 1e-16 of the magnitude.
inline ::testing::AssertionResult Proximo(const XYZ& obtido, const XYZ& esperado, double tolerancia = 1e-9) {
    if (std::abs(obtido.X - esperado.X) <= tolerancia && std::abs(obtido.Y - esperado.Y) <= tolerancia &&
        std::abs(obtido.Z - esperado.Z) <= tolerancia)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << obtido << " em vez de " << esperado;
}

inline ::testing::AssertionResult Proximo(const TPonto& obtido, const XYZ& esperado, double tolerancia = 1e-9) {
    return Proximo(Coordenadas(obtido), esperado, tolerancia);
}
