/*
 * Checks that a point keeps its name and exact coordinates and reports its kind.
 */
#include <gtest/gtest.h>

#include "tests/apoio/uGeometria.h"
#include "model/UPonto.h"

namespace {

TEST(Ponto, GuardaNomeCoordenadasETipo) {
    const TPonto p("p", 1.5, -2, 3);
    EXPECT_EQ(p.Nome, "p");
    EXPECT_EQ(p.Tipo, "Ponto");
    EXPECT_EQ(p.X, 1.5);
    EXPECT_EQ(p.Y, -2);
    EXPECT_EQ(p.Z, 3);
}

}  // namespace
