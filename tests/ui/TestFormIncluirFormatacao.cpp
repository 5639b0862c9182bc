/*
 * Checks how FormataGeral writes a double as text: at most 15 significant digits, no trailing
 * zeros, the decimal separator of the locale in force, and E notation for very small and very
 * large values. A table of cases runs under a German locale; further tests cover the C locale and
 * reading the text back through StrToFloat.
 */
#include <QLocale>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

#include "tests/ui/uTesteUi.h"
#include "ui/uConversao.h"
#include "ui/uFormatacao.h"

namespace {

struct TCasoFormato {
    double valor;
    const char* texto;  // as a locale with a decimal comma writes it
};

// GoogleTest finds this by argument-dependent lookup and so names a failing case by its expected
// text instead of dumping the bytes of the struct.
void PrintTo(const TCasoFormato& caso, std::ostream* saida) { *saida << caso.texto; }

class FormataGeralVirgula : public ::testing::TestWithParam<TCasoFormato> {};

TEST_P(FormataGeralVirgula, EscreveONumeroNoFormatoGeral) {
    TesteUi::TLocaleDoTeste alemao(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(FormataGeral(GetParam().valor).toStdString(), GetParam().texto);
}

// The notation turns at both ends: 0.00001 stays plain while 0.000005 becomes 5E-6, and 1e14 stays
// plain while 1e15 becomes 1E15. Negative zero loses its sign.
INSTANTIATE_TEST_SUITE_P(
    Casos, FormataGeralVirgula,
    ::testing::Values(TCasoFormato{90, "90"}, TCasoFormato{-20, "-20"}, TCasoFormato{0.5, "0,5"},
                      TCasoFormato{1234.5, "1234,5"}, TCasoFormato{0.1 + 0.2, "0,3"}, TCasoFormato{0.00001, "0,00001"},
                      TCasoFormato{0.000005, "5E-6"}, TCasoFormato{1.2246467991473532e-16, "1,22464679914735E-16"},
                      TCasoFormato{1e15, "1E15"}, TCasoFormato{-1e20, "-1E20"}, TCasoFormato{0.0, "0"},
                      TCasoFormato{-0.0, "0"}, TCasoFormato{1e14, "100000000000000"},
                      TCasoFormato{-0.000123456, "-0,000123456"},
                      // rounding to 15 digits can carry into another notation
                      TCasoFormato{999999999999999.9, "1E15"}, TCasoFormato{0.000009999999999999999, "0,00001"},
                      TCasoFormato{123456789012345678.0, "1,23456789012346E17"}, TCasoFormato{2.5e-300, "2,5E-300"},
                      TCasoFormato{std::numeric_limits<double>::max(), "1,79769313486232E308"}));

TEST(FormataGeral, UsaOSeparadorDoLocale) {
    TesteUi::TLocaleDoTeste c(QLocale::c());
    EXPECT_EQ(FormataGeral(-1234.5).toStdString(), "-1234.5");
    EXPECT_EQ(FormataGeral(0.000005).toStdString(), "5E-6");
}

// What "Copiar" writes must read back, to its 15 digits, in the same locale.
TEST(FormataGeral, OTextoEscritoLeDeVoltaComoONumero) {
    TesteUi::TLocaleDoTeste alemao(QLocale(QLocale::German, QLocale::Germany));
    // The tolerance grows with the value, since a fixed one could let 1.2e-16 pass as zero.
    // 55.000000000000014 needs more than 15 digits, so it comes back only close to itself.
    for (double valor : {0.5, -20.0, 1234.5, 1e-5, 5e-6, 1.2246467991473532e-16, 1e15, -1e20, 55.000000000000014})
        EXPECT_NEAR(StrToFloat(FormataGeral(valor)), valor, std::fabs(valor) * 1e-14) << FormataGeral(valor).toStdString();
}

}  // namespace
