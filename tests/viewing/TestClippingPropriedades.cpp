/*
 * Feeds generated segments to TClipping::ClipReta and judges each answer by geometry worked out
 * here, so no expected lines are listed. Each test hands Verifica a lambda that draws both ends
 * from the fixture's random engine, and Verifica clips the segment and checks the result or its
 * absence. The generators differ in where they crowd the ends: anywhere, near borders, on whole
 * numbers, in opposite corner regions or in line with a corner.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <random>

#include "tests/apoio/uGeometria.h"
#include "viewing/uClipping.h"

// Over many seeded random segments: every line that the clipping returns lies inside
// the window with each end within one unit (the inset of a cut) of the segment, and
// every segment that passes through the window's interior is returned.

namespace {

// Projects p onto the line and clamps t to the segment's ends; coincident ends take t = 0, which
// avoids 0/0. For p (13, 4) and the segment (0, 0) to (10, 0), t is 1.3, clamped to 1, and the
// distance is hypot(3, 4) = 5.
double DistanciaAoSegmento(XY p, XY a, XY b) {
    const double dx = b.X - a.X, dy = b.Y - a.Y;
    const double comprimento2 = dx * dx + dy * dy;
    double t = comprimento2 > 0 ? ((p.X - a.X) * dx + (p.Y - a.Y) * dy) / comprimento2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.X - (a.X + t * dx), p.Y - (a.Y + t * dy));
}

class PropriedadesDoRecorte : public ::testing::TestWithParam<TRetanguloWindow> {
protected:
    using Gerador = std::function<std::array<XY, 2>()>;

    void SetUp() override { w_ = GetParam(); }

    double Largura() const { return w_.XMax - w_.XMin; }
    double Altura() const { return w_.YMax - w_.YMin; }
    double Uniforme(double a, double b) { return std::uniform_real_distribution<double>(a, b)(aleatorio_); }
    int Inteiro(int a, int b) { return std::uniform_int_distribution<int>(a, b)(aleatorio_); }
    template <class T, std::size_t N>
    T Um(const std::array<T, N>& opcoes) {
        // Inteiro includes both of its bounds, so the upper one has to be N - 1.
        return opcoes[static_cast<std::size_t>(Inteiro(0, N - 1))];
    }

    XY Livre() {
        return {Uniforme(w_.XMin - Largura(), w_.XMax + Largura()),
                Uniforme(w_.YMin - Altura(), w_.YMax + Altura())};
    }

    // A coordinate on a bound or a little to either side of it.
    double PertoDe(double limite) {
        // The tiny offsets try the comparisons with the border; those from 0.5 to 1.5 fall on both
        // sides of the one-unit inset.
        static constexpr std::array<double, 13> desvios{0, 1e-12, -1e-12, 1e-9, -1e-9, 0.25, -0.25,
                                                       0.5, -0.5, 1, -1, 1.5, -1.5};
        return limite + Um(desvios);
    }

    XY PertoDeUmaBorda() {
        XY p = Livre();
        // Values 4 and 5 both reach the default, so a third of the points lie near a corner. In
        // the other cases one coordinate stays as Livre drew it.
        switch (Inteiro(0, 5)) {
            case 0: p.X = PertoDe(w_.XMin); break;
            case 1: p.X = PertoDe(w_.XMax); break;
            case 2: p.Y = PertoDe(w_.YMin); break;
            case 3: p.Y = PertoDe(w_.YMax); break;
            default:  // near a corner
                p.X = PertoDe(Inteiro(0, 1) ? w_.XMin : w_.XMax);
                p.Y = PertoDe(Inteiro(0, 1) ? w_.YMin : w_.YMax);
        }
        return p;
    }

    // Whole coordinates, often exactly on a border.
    XY Inteira() {
        auto coordenada = [this](double menor, double maior) {
            // Half of the coordinates are exactly a bound, so about a quarter of the points are
            // corners of the window.
            if (Inteiro(0, 1)) return Inteiro(0, 1) ? menor : maior;
            return std::round(Uniforme(menor - (maior - menor), maior + (maior - menor)));
        };
        return {coordenada(w_.XMin, w_.XMax), coordenada(w_.YMin, w_.YMax)};
    }

    // A point of the corner region on the given sides (−1 before the window, +1 after).
    XY NoCanto(int ladoX, int ladoY) {
        const double x = ladoX < 0 ? Uniforme(w_.XMin - 2 * Largura(), w_.XMin - 1e-9)
                                   : Uniforme(w_.XMax + 1e-9, w_.XMax + 2 * Largura());
        const double y = ladoY < 0 ? Uniforme(w_.YMin - 2 * Altura(), w_.YMin - 1e-9)
                                   : Uniforme(w_.YMax + 1e-9, w_.YMax + 2 * Altura());
        return {x, y};
    }

    std::array<XY, 2> CantosOpostos() {
        const int ladoX = Inteiro(0, 1) ? 1 : -1, ladoY = Inteiro(0, 1) ? 1 : -1;
        return {NoCanto(ladoX, ladoY), NoCanto(-ladoX, -ladoY)};
    }

    // A segment through a corner of the window, from either side.
    std::array<XY, 2> PorUmCanto() {
        const XY canto{Inteiro(0, 1) ? w_.XMin : w_.XMax, Inteiro(0, 1) ? w_.YMin : w_.YMax};
        const XY a = Inteira();
        // Extends the line from a past the corner by s times their distance: a (0, 0), corner
        // (400, 300) and s = 0.5 give (600, 450). With whole coordinates these factors bring no
        // rounding. If a is the corner itself, both ends coincide.
        const double s = Um(std::array<double, 4>{0.25, 0.5, 1, 3});
        return {a, XY{canto.X + s * (canto.X - a.X), canto.Y + s * (canto.Y - a.Y)}};
    }

    // Tests 257 evenly spaced points, so true proves a crossing but false does not rule one out: a
    // short passage may fall between two samples. The margin keeps a segment that only runs along
    // a border from counting.
    bool CruzaOInterior(XY a, XY b) const {
        const double margem = 1e-6;
        for (int k = 0; k <= 256; ++k) {
            const double t = k / 256.0;
            const double x = a.X + t * (b.X - a.X), y = a.Y + t * (b.Y - a.Y);
            if (x > w_.XMin + margem && x < w_.XMax - margem && y > w_.YMin + margem && y < w_.YMax - margem)
                return true;
        }
        return false;
    }

    void Verifica(const Gerador& gerador, int quantidade) {
        const TWindow window(w_);
        for (int n = 0; n < quantidade; ++n) {
            const auto [a, b] = gerador();
            const auto recortada = TClipping::ClipReta(Reta(a, b), window);
            if (recortada) {
                for (const TPonto* p : {&recortada->PontoInicial, &recortada->PontoFinal}) {
                    // The window bounds are checked without tolerance; only the distance to the
                    // segment below allows for rounding.
                    ASSERT_TRUE(w_.XMin <= p->X && p->X <= w_.XMax && w_.YMin <= p->Y && p->Y <= w_.YMax)
                        << a << "-" << b << " deu o extremo " << XY{p->X, p->Y} << " fora de " << w_;
                    ASSERT_LE(DistanciaAoSegmento({p->X, p->Y}, a, b), 1 + 1e-6)
                        << a << "-" << b << " deu o extremo " << XY{p->X, p->Y} << " longe do segmento";
                }
            } else {
                ASSERT_FALSE(CruzaOInterior(a, b)) << a << "-" << b << " cruza " << w_ << " e nao foi devolvida";
            }
        }
    }

    TRetanguloWindow w_{};
    // The fixture is built anew for each test and window, so every run starts from the same seed
    // and a failing segment comes up again.
    std::mt19937 aleatorio_{8270};
};

constexpr int Segmentos = 20000;

TEST_P(PropriedadesDoRecorte, SegmentosQuaisquer) {
    // Braces evaluate their elements from left to right, which keeps the order of the draws fixed.
    Verifica([this] { return std::array<XY, 2>{Livre(), Livre()}; }, Segmentos);
}

TEST_P(PropriedadesDoRecorte, ExtremosPertoDasBordasEDosCantos) {
    Verifica([this] { return std::array<XY, 2>{PertoDeUmaBorda(), Inteiro(0, 1) ? PertoDeUmaBorda() : Livre()}; },
             Segmentos);
}

TEST_P(PropriedadesDoRecorte, CoordenadasInteirasNasBordas) {
    Verifica([this] { return std::array<XY, 2>{Inteira(), Inteira()}; }, Segmentos);
}

TEST_P(PropriedadesDoRecorte, ExtremosEmCantosOpostos) {
    Verifica([this] { return CantosOpostos(); }, Segmentos);
}

TEST_P(PropriedadesDoRecorte, SegmentosPorUmCanto) {
    Verifica([this] { return PorUmCanto(); }, Segmentos);
}

INSTANTIATE_TEST_SUITE_P(Windows, PropriedadesDoRecorte,
                         ::testing::Values(TRetanguloWindow{0, 400, 0, 300}, TRetanguloWindow{-233, 233, -262, 262},
                                           TRetanguloWindow{-33, 33, -62, 62}, TRetanguloWindow{-25, 25, 975, 1025}));

}  // namespace
