/*
 * Checks the flat list of doubles into which a scene's or an object's coordinates are copied and
 * from which they are restored. The fixture's scene is saved, transformed and restored, and lists
 * are compared through Bits, because == finds a NaN unequal to itself and takes -0.0 for 0.0.
 * Further tests cover lists of the wrong length, a class outside the known kinds, and
 * MesmosValores, the looser comparison by value.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <vector>

#include "curves/uBezier.h"
#include "curves/uSpline.h"
#include "curves/uSuperficie.h"
#include "model/uObjeto3d.h"
#include "model/uPoligono.h"
#include "model/uReta.h"
#include "viewing/uCena.h"
#include "tests/apoio/uValoresDificeis.h"
#include "viewing/uCoordenadas.h"

namespace {

using ValoresDificeis::Bits;
using ValoresDificeis::Inf;
using ValoresDificeis::Minimo;
using ValoresDificeis::Nan;

// One object of every kind, holding values that arithmetic easily loses.
class Coordenadas : public ::testing::Test {
protected:
    void SetUp() override { ValoresDificeis::Monta(cena); }

    // Changes every coordinate, the way commands do.
    void Transforma() {
        // Slots count from 1, so the loop includes NumObjetos().
        for (int slot = 1; slot <= cena.NumObjetos(); ++slot) {
            TObjeto& objeto = cena.DisplayFile(slot);
            objeto.Rotacionar(0, 2, 37);
            objeto.Escalonar(true, 0.3, 7, -2);
            objeto.Transladar(0.1, 0, -10);
        }
    }

    TCena cena{TWindow(-233, 233, -262, 262)};
};

// The terms follow the slots: 1, 2, 4, 4, 5, 3 and 16 points, 35 in all, which makes 105 numbers.
TEST_F(Coordenadas, CountThreePerPointOfEveryKind) {
    // point, line, polygon, Bézier, spline, wireframe, surface
    EXPECT_EQ(NumCoordenadas(cena), 3u + 6 + 12 + 12 + 15 + 9 + 48);
    EXPECT_EQ(CoordenadasDe(cena).size(), NumCoordenadas(cena));
    EXPECT_EQ(CoordenadasDe(cena).capacity(), NumCoordenadas(cena)) << "the history keeps them: no spare room";
}

TEST_F(Coordenadas, GiveBackEveryBitAfterTransformations) {
    const std::vector<double> antes = CoordenadasDe(cena);
    Transforma();
    // Without a real change here, a restore that did nothing would pass the next comparison.
    ASSERT_NE(Bits(CoordenadasDe(cena)), Bits(antes));
    RestauraCoordenadas(cena, antes);
    EXPECT_EQ(Bits(CoordenadasDe(cena)), Bits(antes));
    // Read back through the objects themselves, not only through the helper.
    const auto& ponto = dynamic_cast<const TPonto&>(cena.DisplayFile(1));
    EXPECT_TRUE(std::signbit(ponto.X));
    EXPECT_TRUE(std::isnan(ponto.Y));
    EXPECT_EQ(ponto.Z, Minimo);
    const auto& poligono = dynamic_cast<const TPoligono&>(cena.DisplayFile(3));
    EXPECT_TRUE(std::signbit(poligono.ObterPonto(2).Y));
    EXPECT_EQ(poligono.ObterPonto(2).Nome, "pol");
    const auto& cubo = dynamic_cast<const TObjeto3d&>(cena.DisplayFile(6));
    EXPECT_EQ(cubo.ObterVertice(3).X, Inf);
    EXPECT_EQ(cubo.ObterLigacoes(1).Colunas(), 2) << "links are not coordinates";
}

TEST_F(Coordenadas, OfOneObjectComeBackFromTheFrontOfTheList) {
    TObjeto& reta = cena.DisplayFile(2);
    std::vector<double> lista{99};  // what was there before stays
    AcrescentaCoordenadas(reta, lista);
    lista.push_back(-1);
    reta.Transladar(1, 1, 1);
    // The list holds 99, the line's six numbers and -1. Restoring from the second entry uses up
    // six and returns the rest, so several objects can be restored one after another from one
    // list.
    const std::span<const double> resto = RestauraCoordenadas(reta, std::span(lista).subspan(1));
    EXPECT_EQ(Bits(resto), Bits(std::vector<double>{-1}));
    std::vector<double> depois;
    AcrescentaCoordenadas(reta, depois);
    EXPECT_EQ(Bits(depois), Bits(std::span(lista).subspan(1, 6)));
}

TEST_F(Coordenadas, ACountThatDoesNotMatchChangesNothing) {
    const std::vector<double> antes = CoordenadasDe(cena);
    std::vector<double> outras = antes;
    for (double& v : outras) v = 1;
    // With 104 numbers the first six objects could still take their 57, leaving 47 for a surface
    // that needs 48. The total therefore has to be checked before the first object is written, or
    // the scene would end up half restored.
    const std::vector<double> curta(outras.begin(), outras.end() - 1);
    std::vector<double> longa = outras;
    longa.push_back(1);
    EXPECT_THROW(RestauraCoordenadas(cena, curta), std::invalid_argument);
    EXPECT_THROW(RestauraCoordenadas(cena, longa), std::invalid_argument);
    EXPECT_THROW(RestauraCoordenadas(cena.DisplayFile(7), std::span(outras).first(47)), std::invalid_argument);
    EXPECT_EQ(Bits(CoordenadasDe(cena)), Bits(antes));
}

// A dynamic_cast to TPonto would accept this object, so being derived from a known kind is not
// enough.
TEST(CoordenadasDeOutraClasse, AreRefused) {
    struct TPontoDerivado : TPonto {
        TPontoDerivado() : TPonto("d", 1, 2, 3) {}
    } derivado;
    std::vector<double> lista;
    EXPECT_THROW(NumCoordenadas(derivado), std::logic_error);
    EXPECT_THROW(AcrescentaCoordenadas(derivado, lista), std::logic_error);
    // Three numbers are the right count for a point. That matters because std::invalid_argument is
    // itself a std::logic_error, so a refusal over the count would pass this check too.
    EXPECT_THROW(RestauraCoordenadas(derivado, std::vector<double>{1, 2, 3}), std::logic_error);
}

struct TCasoValores {
    std::vector<double> a, b;
    bool mesmos;
};

TEST(MesmosValores, TellNumbersApartButNotTheSignOfZeroNorNaNs) {
    // 2.0000000000000004 is the next double after 2, so the comparison has no tolerance.
    const TCasoValores casos[] = {
        {{}, {}, true},
        {{1, -0.0, Nan, Inf}, {1, 0.0, -Nan, Inf}, true},
        {{1, 2}, {1, 2.0000000000000004}, false},
        {{Inf}, {-Inf}, false},
        {{Nan}, {0}, false},
        {{1, 2}, {1, 2, 3}, false},
    };
    for (const TCasoValores& caso : casos) {
        SCOPED_TRACE(::testing::PrintToString(caso.a) + " / " + ::testing::PrintToString(caso.b));
        EXPECT_EQ(MesmosValores(caso.a, caso.b), caso.mesmos);
        // The swapped order also covers a first list longer than the second.
        EXPECT_EQ(MesmosValores(caso.b, caso.a), caso.mesmos);
    }
}

}  // namespace
