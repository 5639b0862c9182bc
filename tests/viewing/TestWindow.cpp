/*
 * Checks the way from world coordinates to pixels: the limits of the window with their minimum
 * size, the linear mapping to the viewport, and the rounding to an int. The limits are shared by
 * all TWindow instances, so a test that builds a window replaces those of any earlier one. The
 * flag read by LimiteAlcancado is refreshed by VerificaLimite and by the setters, not by building
 * a window.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "viewing/uViewport.h"
#include "viewing/uWindow.h"

namespace {

TEST(Window, CriarGuardaOsLimitesSemTestarOTamanho) {
    TWindow window(0, 10, 20, 25);
    EXPECT_EQ(window.GetXwMin(), 0);
    EXPECT_EQ(window.GetXwMax(), 10);
    EXPECT_EQ(window.GetYwMin(), 20);
    EXPECT_EQ(window.GetYwMax(), 25);
    EXPECT_FALSE(window.LimiteAlcancado());
    // The height of 5 is below the minimum, but the flag stays clear until this call measures the
    // window.
    EXPECT_TRUE(window.VerificaLimite());
    EXPECT_TRUE(window.LimiteAlcancado());
}

TEST(Window, TodasAsInstanciasPartilhamOsLimites) {
    TWindow primeira(-233, 233, -262, 262);
    // Building the second window overwrites the limits of the first. Being const does not freeze
    // them either: the change made through the first is seen here.
    const TWindow segunda(0, 400, 0, 300);
    EXPECT_EQ(primeira.GetXwMax(), 400);
    primeira.SetYwMin(-7);
    EXPECT_EQ(segunda.GetYwMin(), -7);
}

struct CasoTamanho {
    double largura, altura;
    bool limite;
};

class TamanhoDaWindow : public ::testing::TestWithParam<CasoTamanho> {};

TEST_P(TamanhoDaWindow, LimiteAbaixoDeCinquenta) {
    const CasoTamanho& c = GetParam();
    // The corner is away from the origin, so the test measures the difference of the limits and
    // not the upper limit alone. One side below 50 is enough; exactly 50 still passes.
    TWindow window(-10, -10 + c.largura, 5, 5 + c.altura);
    EXPECT_EQ(window.VerificaLimite(), c.limite) << c.largura << " x " << c.altura;
}

INSTANTIATE_TEST_SUITE_P(Casos, TamanhoDaWindow,
                         ::testing::Values(CasoTamanho{50, 50, false}, CasoTamanho{500, 500, false},
                                           CasoTamanho{40, 500, true}, CasoTamanho{500, 40, true},
                                           CasoTamanho{49.9, 50, true}, CasoTamanho{50, 49.9, true}));

TEST(Window, SetterGuardaOValorMesmoQuandoAtingeOLimite) {
    TWindow window(-233, 233, -262, 262);
    // True means too small, not success. The value is kept all the same, so undoing it is left to
    // the caller.
    EXPECT_TRUE(window.SetXwMax(window.GetXwMin() + 49.9));
    EXPECT_DOUBLE_EQ(window.GetXwMax(), -233 + 49.9);
    EXPECT_TRUE(window.LimiteAlcancado());
    EXPECT_FALSE(window.SetXwMax(233));
    EXPECT_FALSE(window.LimiteAlcancado());
}

struct CasoViewport {
    double x, y, xv, yv;
};

class MapeamentoViewport : public ::testing::TestWithParam<CasoViewport> {};

// The design size: viewport (10, 466, 10, 524) and the start-up window.
TEST_P(MapeamentoViewport, LevaOMundoAosPixelsSemLimitar) {
    // The vertical direction is reversed: the top of the window, y = 262, goes to pixel 10 and the
    // bottom to 524. A point outside is not clamped: x = 300 gives 533 · 456 / 466 + 10 ≈ 531.56,
    // beyond 466.
    const TViewport viewport{10, 466, 10, 524};
    const TWindow window(-233, 233, -262, 262);
    const CasoViewport& c = GetParam();
    const TPontoViewport p = TransformaViewport(viewport, window, c.x, c.y);
    EXPECT_NEAR(p.X, c.xv, 0.005) << c.x << ", " << c.y;
    EXPECT_NEAR(p.Y, c.yv, 0.005) << c.x << ", " << c.y;
}

INSTANTIATE_TEST_SUITE_P(Casos, MapeamentoViewport,
                         ::testing::Values(CasoViewport{0, 0, 238, 267}, CasoViewport{233, 262, 466, 10},
                                           CasoViewport{-233, -262, 10, 524}, CasoViewport{100, 100, 335.85, 168.91},
                                           CasoViewport{300, 0, 531.56, 267}));

// The scale is divided out first, (x − XwMin) · (456 / 466) + 10; multiplying by
// 456 and then dividing by 466 gives 52.07725321888412 and 464.1641221374046.
TEST(TransformaViewport, EscalaCalculadaAntesDoProduto) {
    const TPontoViewport p = TransformaViewport(TViewport{10, 466, 10, 524}, TWindow(-233, 233, -262, 262), -190, -201);
    // Compared exactly, because the two orders of calculation differ only in the last digits and a
    // tolerance would accept both.
    EXPECT_EQ(p.X, 52.077253218884124);
    EXPECT_EQ(p.Y, 464.16412213740455);
}

}  // namespace

namespace {

// An empty Esperado stands for a value that has no pixel.
struct TCasoPixel {
    double Valor;
    std::optional<int> Esperado;
};

class Arredondamento : public ::testing::TestWithParam<TCasoPixel> {};

// To the nearest pixel, halves to even, as the default rounding does; what does not
// fit an int is no pixel.
TEST_P(Arredondamento, AoPixelMaisProximoMetadesAoPar) {
    const TCasoPixel caso = GetParam();
    EXPECT_EQ(Pixel(caso.Valor), caso.Esperado) << caso.Valor;
}

// At the ends of int the rule of halves decides: 2147483647.5 goes to the even 2147483648, which
// does not fit, while -2147483648.5 goes to the even -2147483648, which does.
INSTANTIATE_TEST_SUITE_P(
    Casos, Arredondamento,
    ::testing::Values(TCasoPixel{0.5, 0}, TCasoPixel{1.5, 2}, TCasoPixel{2.5, 2}, TCasoPixel{2.5000000000000004, 3},
                      TCasoPixel{-0.5, 0}, TCasoPixel{-1.5, -2}, TCasoPixel{-2.5, -2}, TCasoPixel{-0.0, 0},
                      TCasoPixel{465.49999999999994, 465}, TCasoPixel{2147483647.49, 2147483647},
                      TCasoPixel{2147483647.5, std::nullopt}, TCasoPixel{-2147483648.5, -2147483648},
                      TCasoPixel{-2147483648.5000005, std::nullopt}, TCasoPixel{1e300, std::nullopt},
                      TCasoPixel{std::numeric_limits<double>::quiet_NaN(), std::nullopt},
                      TCasoPixel{-std::numeric_limits<double>::infinity(), std::nullopt}));

}  // namespace
