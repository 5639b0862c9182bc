#include <gtest/gtest.h>

#include "curves/uBezier.h"

TEST(Bezier, Meio) {
    TBezier b("b");
    b.AdicionarPonto(0, 0, 0);
    b.AdicionarPonto(0, 100, 0);
    b.AdicionarPonto(100, 100, 0);
    b.AdicionarPonto(100, 0, 0);
    EXPECT_DOUBLE_EQ(b.Avaliar(0.5).Y, 75);
}
