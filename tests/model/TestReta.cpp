/*
 * Checks that a line keeps its name, its kind and both end points in the order given, compared
 * with a tolerance of 0.
 */
#include <gtest/gtest.h>

#include "tests/apoio/uGeometria.h"
#include "model/uReta.h"

namespace {

TReta Linha(XYZ a, XYZ b) { return TReta("r", TPonto("", a.X, a.Y, a.Z), TPonto("", b.X, b.Y, b.Z)); }

TEST(Reta, GuardaNomeTipoEExtremos) {
    const TReta r = Linha({1, 2, 3}, {4, 5, 6});
    EXPECT_EQ(r.Nome, "r");
    EXPECT_EQ(r.Tipo, "Reta");
    EXPECT_TRUE(Proximo(r.PontoInicial, {1, 2, 3}, 0));
    EXPECT_TRUE(Proximo(r.PontoFinal, {4, 5, 6}, 0));
}

}  // namespace
