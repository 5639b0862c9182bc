// The drag on a scene large enough to be panned in several runs at once.
#include <gtest/gtest.h>

#include "document/uDocumento.h"
#include "tests/apoio/uMalhaEmPedacos.h"
#include "tests/apoio/uValoresDificeis.h"
#include "ui/uArraste.h"
#include "viewing/uCoordenadas.h"

namespace {

using ValoresDificeis::Bits;

// Each position pans the press's scene, every run from its own place in what the
// press kept: the last one gives the bits of the step the end keeps, run edges
// included, and undoing that step gives back the press's bits.
TEST(ArrasteEmPedacos, EachMoveGivesTheBitsOfTheStepItEndsAs) {
    TDocumento documento;
    for (int k = 0; k < MalhaEmPedacos::Objetos; ++k) documento.Adiciona(MalhaEmPedacos::WireFrame(k));
    const auto antes = Bits(CoordenadasDe(documento.Cena()));
    TArraste arraste(documento, 200, 200);
    ASSERT_TRUE(arraste.Desloca(230, 240));
    ASSERT_TRUE(arraste.Desloca(171, 213));  // back past the press: from its scene again
    const auto arrastada = Bits(CoordenadasDe(documento.Cena()));
    ASSERT_NE(arrastada, antes);
    arraste.Conclui();
    EXPECT_EQ(Bits(CoordenadasDe(documento.Cena())), arrastada);
    documento.Desfaz();
    EXPECT_EQ(Bits(CoordenadasDe(documento.Cena())), antes);
}

}  // namespace
