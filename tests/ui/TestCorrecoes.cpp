#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>

#include "history/uCorrecoes.h"

namespace {

// Which of so many values the inverse gets wrong. The others it gives back exactly.
struct TCasoCorrecoes {
    const char* Nome;
    std::size_t Valores;
    std::function<bool(std::size_t)> Errado;
};

// The wrong value the inverse gives for the exact one at i: −0 for +0 is the
// largest difference there is (the sign bit alone, ten bytes), the others a unit
// in the last place either way and a NaN for an infinity.
void Valores(std::size_t i, double& exato, double& obtido) {
    switch (i % 4) {
        case 0: exato = -0.0, obtido = 0.0; break;
        case 1: exato = 1.5, obtido = std::nextafter(1.5, 2.0); break;
        case 2: exato = -1e-310, obtido = std::nextafter(-1e-310, 0.0); break;
        default: exato = std::numeric_limits<double>::infinity(), obtido = std::nan(""); break;
    }
}

class Correcoes : public ::testing::TestWithParam<TCasoCorrecoes> {};

// The room taken before the first note holds every note, however many values are
// wrong and however far apart (an overrun shows under the address sanitizer), the
// notes give every value back bit for bit, and once closed they keep no more than
// they wrote: nothing at all when every value came back.
TEST_P(Correcoes, HoldEveryNoteInTheRoomTakenFirstAndGiveEveryBitBack) {
    const TCasoCorrecoes& caso = GetParam();
    TCorrecoes correcoes(caso.Valores);
    const std::size_t sala = correcoes.Bytes();
    std::size_t errados = 0;
    for (std::size_t i = 0; i < caso.Valores; ++i) {
        double exato = 7.25, obtido = 7.25;
        if (caso.Errado(i)) {
            Valores(i, exato, obtido);
            ++errados;
        }
        correcoes.Anota(i, exato, obtido);
    }
    correcoes.Fecha();
    EXPECT_LE(correcoes.Bytes(), sala);
    if (errados == 0) {
        EXPECT_EQ(correcoes.Bytes(), 0u);
    }

    TCorrecoes::TLeitor leitor(correcoes);
    for (std::size_t i = 0; i < caso.Valores; ++i) {
        double exato = 7.25, obtido = 7.25;
        if (caso.Errado(i)) Valores(i, exato, obtido);
        leitor.Corrige(i, obtido);
        ASSERT_EQ(std::bit_cast<std::uint64_t>(obtido), std::bit_cast<std::uint64_t>(exato)) << "value " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Correcoes,
    ::testing::Values(
        TCasoCorrecoes{"Nenhum", 1000, [](std::size_t) { return false; }},
        TCasoCorrecoes{"TodosComADiferencaMaior", 4000, [](std::size_t i) { return i % 4 == 0; }},
        TCasoCorrecoes{"Todos", 4000, [](std::size_t) { return true; }},
        TCasoCorrecoes{"SoOUltimoDeMuitos", 300000, [](std::size_t i) { return i == 299999; }},
        TCasoCorrecoes{"IntervalosDe127E128", 20000, [](std::size_t i) { return i % 128 == 0 || i % 129 == 0; }},
        TCasoCorrecoes{"UmSo", 1, [](std::size_t) { return true; }}),
    [](const ::testing::TestParamInfo<TCasoCorrecoes>& info) { return std::string(info.param.Nome); });

// Every value wrong by the largest difference fills the room exactly: the worst
// case the room is taken for is reached, not only bounded.
TEST(CorrecoesNoPiorCaso, FillTheRoomExactly) {
    constexpr std::size_t Valores = 1000;
    TCorrecoes correcoes(Valores);
    const std::size_t sala = correcoes.Bytes();
    for (std::size_t i = 0; i < Valores; ++i) correcoes.Anota(i, -0.0, 0.0);
    correcoes.Fecha();
    EXPECT_EQ(correcoes.Bytes(), sala);
}

}  // namespace
