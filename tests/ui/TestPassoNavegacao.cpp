#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <functional>
#include <random>

#include "history/uPassoNavegacao.h"
#include "history/uVistaCena.h"
#include "model/uObjeto3d.h"
#include "model/uPoligono.h"
#include "tests/apoio/uMalhaEmPedacos.h"
#include "tests/apoio/uValoresDificeis.h"
#include "viewing/uCoordenadas.h"
#include "viewing/uNavegacao.h"

namespace {

using ValoresDificeis::Bits;

class TVistaMuda : public TVistaCena {
public:
    void EntradasIncluidas(int, int) override {}
    void EntradasRetiradas(int, int) override {}
    void ProjecaoRestaurada() override {}
    void Redesenha() override {}
};

// A navigation step and the command it stands for, carried out by the objects'
// own transformations.
struct TCasoNavegacao {
    const char* Nome;
    TNavegacao Navegacao;
    std::function<void(TCena&)> Comando;
    bool Perspectiva = false;  // the scene starts in perspective
};

class PassoNavegacao : public ::testing::TestWithParam<TCasoNavegacao> {
protected:
    // The awkward scene, in the mode the case starts in.
    static void Monta(TCena& cena, bool perspectiva) {
        ValoresDificeis::Monta(cena);
        if (perspectiva) DefinirProjecao(cena, true);
    }
};

// Done, the step leaves exactly the bits of the command; undone, those before;
// redone, those of the command again: with −0, NaNs, infinities, subnormals and
// huge values in every kind of object.
TEST_P(PassoNavegacao, GivesTheCommandsBitsAndBackEveryBitBefore) {
    const TCasoNavegacao& caso = GetParam();
    TCena cena(TWindow(-233, 233, -262, 262)), referencia(TWindow(-233, 233, -262, 262));
    Monta(cena, caso.Perspectiva);
    Monta(referencia, caso.Perspectiva);
    const auto antes = Bits(CoordenadasDe(cena));
    caso.Comando(referencia);
    const auto depois = Bits(CoordenadasDe(referencia));

    TVistaMuda vista;
    std::unique_ptr<TPassoNavegacao> passo = TPassoNavegacao::Executa("passo", cena, vista, caso.Navegacao);
    ASSERT_TRUE(passo);
    for (int vez = 0; vez < 2; ++vez) {
        EXPECT_EQ(Bits(CoordenadasDe(cena)), depois);
        EXPECT_EQ(cena.Perspectiva, referencia.Perspectiva);
        EXPECT_EQ(cena.Distancia, referencia.Distancia);
        passo->Desfazer();
        EXPECT_EQ(Bits(CoordenadasDe(cena)), antes);
        EXPECT_EQ(cena.Perspectiva, caso.Perspectiva);
        passo->Refazer();
    }
    EXPECT_LT(passo->Bytes() - sizeof(TPassoNavegacao), NumCoordenadas(cena) * sizeof(double))
        << "it keeps less than the coordinates";
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PassoNavegacao,
    ::testing::Values(
        TCasoNavegacao{"Direita", TNavegacao::Movimento(TMovimento::Direita),
                       [](TCena& c) { Mover(c, TMovimento::Direita); }},
        TCasoNavegacao{"Cima", TNavegacao::Movimento(TMovimento::Cima), [](TCena& c) { Mover(c, TMovimento::Cima); }},
        TCasoNavegacao{"Afastar", TNavegacao::Movimento(TMovimento::Afastar),
                       [](TCena& c) { Mover(c, TMovimento::Afastar); }},
        TCasoNavegacao{"Arraste", TNavegacao::Arraste(0.3, -7.25), [](TCena& c) { Arrastar(c, 0.3, -7.25); }},
        TCasoNavegacao{"RotacaoX", TNavegacao::RotacaoDaWindow(TEixo::X, 30), [](TCena& c) { RotacionarWindow(c, TEixo::X, 30); }},
        TCasoNavegacao{"RotacaoY", TNavegacao::RotacaoDaWindow(TEixo::Y, -45),
                       [](TCena& c) { RotacionarWindow(c, TEixo::Y, -45); }},
        TCasoNavegacao{"RotacaoZMinima", TNavegacao::RotacaoDaWindow(TEixo::Z, INT_MIN),
                       [](TCena& c) { RotacionarWindow(c, TEixo::Z, INT_MIN); }},
        TCasoNavegacao{"Perspectiva", TNavegacao::Projecao(true), [](TCena& c) { DefinirProjecao(c, true); }},
        TCasoNavegacao{"Paralela", TNavegacao::Projecao(false), [](TCena& c) { DefinirProjecao(c, false); }, true}),
    [](const ::testing::TestParamInfo<TCasoNavegacao>& info) { return std::string(info.param.Nome); });

// A scene large enough to be worked on in several runs at once: each run's
// corrections put back its own points, the runs' edges included.
TEST(PassoNavegacaoEmPedacos, GivesTheCommandsBitsAndBackEveryBitBefore) {
    auto monta = [](TCena& cena) {
        for (int k = 0; k < MalhaEmPedacos::Objetos; ++k) cena.Adicionar(MalhaEmPedacos::WireFrame(k));
    };
    for (const bool rotacao : {false, true}) {
        TCena cena(TWindow(-233, 233, -262, 262)), referencia(TWindow(-233, 233, -262, 262));
        monta(cena);
        monta(referencia);
        const auto antes = Bits(CoordenadasDe(cena));
        if (rotacao)
            RotacionarWindow(referencia, TEixo::Y, 33);
        else
            Mover(referencia, TMovimento::Aproximar);
        const auto depois = Bits(CoordenadasDe(referencia));
        TVistaMuda vista;
        const auto passo = TPassoNavegacao::Executa(
            "passo", cena, vista,
            rotacao ? TNavegacao::RotacaoDaWindow(TEixo::Y, 33) : TNavegacao::Movimento(TMovimento::Aproximar));
        ASSERT_TRUE(passo);
        ASSERT_EQ(Bits(CoordenadasDe(cena)), depois);
        passo->Desfazer();
        ASSERT_EQ(Bits(CoordenadasDe(cena)), antes);
        passo->Refazer();
        ASSERT_EQ(Bits(CoordenadasDe(cena)), depois);
    }
}

// Doubles of any bits, NaNs of every payload and sign among them (so that two
// meet in one sum), in wireframes whose points are worked a block at a time (the
// last block short) and in a polygon's points, worked one by one: the step gives
// the values of the objects' own command (which of two NaNs a sum keeps is the
// compiler's to choose), undone every bit before and redone every bit it gave.
TEST(PassoNavegacaoBitsQuaisquer, GivesTheCommandsBitsAndBackEveryBitBefore) {
    struct TCaso {
        TNavegacao Navegacao;
        std::function<void(TCena&)> Comando;
    };
    const TCaso casos[] = {
        {TNavegacao::Movimento(TMovimento::Direita), [](TCena& c) { Mover(c, TMovimento::Direita); }},
        {TNavegacao::Movimento(TMovimento::Aproximar), [](TCena& c) { Mover(c, TMovimento::Aproximar); }},
        {TNavegacao::Arraste(0.3, -7.25), [](TCena& c) { Arrastar(c, 0.3, -7.25); }},
        {TNavegacao::RotacaoDaWindow(TEixo::X, 30), [](TCena& c) { RotacionarWindow(c, TEixo::X, 30); }},
        {TNavegacao::RotacaoDaWindow(TEixo::Y, -45), [](TCena& c) { RotacionarWindow(c, TEixo::Y, -45); }},
        {TNavegacao::RotacaoDaWindow(TEixo::Y, 181), [](TCena& c) { RotacionarWindow(c, TEixo::Y, 181); }},
        {TNavegacao::RotacaoDaWindow(TEixo::Z, 45), [](TCena& c) { RotacionarWindow(c, TEixo::Z, 45); }},
        {TNavegacao::RotacaoDaWindow(TEixo::Z, -90), [](TCena& c) { RotacionarWindow(c, TEixo::Z, -90); }},
    };
    auto monta = [](TCena& cena) {
        std::mt19937_64 sorteio(8270);
        std::uniform_real_distribution<double> moderado(-1000, 1000);
        for (int k = 0; k < 3; ++k) {
            auto objeto = std::make_unique<TObjeto3d>("w", TObjeto3d::MaxVertices - k);
            for (int i = 1; i <= objeto->QuantidadeVertices(); ++i)
                for (int j = 1; j <= 3; ++j) {
                    const std::uint64_t bits = sorteio();
                    double v = std::bit_cast<double>(bits);
                    if (bits % 4 == 0) v = std::bit_cast<double>(bits | 0x7FF0000000000001);  // a NaN
                    if (bits % 4 >= 2) v = moderado(sorteio);
                    objeto->MatrizVertices.DefinirElemento(i, j, v);
                }
            cena.Adicionar(std::move(objeto));
        }
        auto poligono = std::make_unique<TPoligono>("pol");
        for (int i = 1; i <= cena.NumObjetos(); ++i) {
            const TMatriz& vertices = static_cast<const TObjeto3d&>(cena.DisplayFile(i)).MatrizVertices;
            for (int k = 1; k <= 20; ++k)
                poligono->AdicionarPonto(vertices.ObterElemento(k, 1), vertices.ObterElemento(k, 2),
                                         vertices.ObterElemento(k, 3));
        }
        cena.Adicionar(std::move(poligono));
    };
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(&caso - casos);
        TCena cena(TWindow(-233, 233, -262, 262)), referencia(TWindow(-233, 233, -262, 262));
        monta(cena);
        monta(referencia);
        const auto antes = Bits(CoordenadasDe(cena));
        caso.Comando(referencia);
        TVistaMuda vista;
        const auto passo = TPassoNavegacao::Executa("passo", cena, vista, caso.Navegacao);
        ASSERT_TRUE(passo);
        const std::vector<double> feito = CoordenadasDe(cena);
        EXPECT_TRUE(MesmosValores(feito, CoordenadasDe(referencia)));
        passo->Desfazer();
        EXPECT_EQ(Bits(CoordenadasDe(cena)), antes);
        passo->Refazer();
        EXPECT_EQ(Bits(CoordenadasDe(cena)), Bits(feito));
    }
}

// A command that changes no value (a drag by nothing, the projection already
// chosen) makes no step and leaves every bit, −0 included.
TEST(PassoNavegacaoSemEfeito, MakesNoStepAndTouchesNothing) {
    for (const TNavegacao& navegacao : {TNavegacao::Projecao(false), TNavegacao::Arraste(0, 0)}) {
        TCena cena(TWindow(-233, 233, -262, 262));
        ValoresDificeis::Monta(cena);
        const auto antes = Bits(CoordenadasDe(cena));
        TVistaMuda vista;
        EXPECT_EQ(TPassoNavegacao::Executa("passo", cena, vista, navegacao), nullptr);
        EXPECT_EQ(Bits(CoordenadasDe(cena)), antes);
    }
}

// Framing moves every object and sets the window; undoing gives both back.
TEST(PassoNavegacaoEnquadramento, SetsTheWindowAndGivesItBack) {
    TCena cena(TWindow(-233, 233, -262, 262));
    ValoresDificeis::Monta(cena);
    const auto antes = Bits(CoordenadasDe(cena));
    TVistaMuda vista;
    std::unique_ptr<TPassoNavegacao> passo = TPassoNavegacao::Executa(
        "passo", cena, vista, TNavegacao::MovimentoEWindow({0, 0, 0}, {-100, 100, -120, 120}));
    ASSERT_TRUE(passo);
    EXPECT_EQ(Bits(CoordenadasDe(cena)), antes) << "a move by nothing leaves every bit";
    EXPECT_EQ(cena.Window().GetXwMax(), 100);
    passo->Desfazer();
    EXPECT_EQ(cena.Window().GetXwMax(), 233);
    EXPECT_EQ(Bits(CoordenadasDe(cena)), antes);
}

}  // namespace
