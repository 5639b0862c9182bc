#include <gtest/gtest.h>

#include "model/UPonto.h"

TEST(Ponto, RotacaoZ) {
    TPonto p("", 1, 0, 0);
    p.Rotacionar(0, 2, 90);
    EXPECT_NEAR(p.X, 0, 1e-12);
    EXPECT_NEAR(p.Y, 1, 1e-12);
}
