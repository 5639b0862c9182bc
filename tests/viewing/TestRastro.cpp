#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <utility>

#include "tests/apoio/uGeometria.h"
#include "curves/uBezier.h"
#include "viewing/uCena.h"
#include "viewing/uDesenho.h"

namespace {

class TDesenhistaMudo : public TDesenhista {
public:
    void CorCaneta(TCor) override {}
    void DesenhaPonto(double, double) override {}
    void DesenhaReta(double, double, double, double) override {}
};

class Rastro : public ::testing::Test {
protected:
    TObjeto& Adiciona(std::unique_ptr<TObjeto> objeto) {
        TObjeto& referencia = *objeto;
        cena.Adicionar(std::move(objeto));
        return referencia;
    }
    const TRastro& Redesenha() {
        cena.MontaVisiveis();
        TDesenhistaMudo mudo;
        DesenhaVisiveis(cena, mudo);
        return cena.Rastro();
    }
    static bool Em(const TXYZ& p, XYZ e) { return Proximo(TPonto("", p.X, p.Y, p.Z), e); }

    TCena cena{TWindow(-233, 233, -262, 262)};
};

// A line that crosses the near side and the left border: each stage as the
// pipeline made it, with the region codes of the ends before the cut.
TEST_F(Rastro, LinhaCortadaPeloLadoProximoEPelaWindow) {
    Adiciona(std::make_unique<TReta>(Reta3d({0, 0, 0}, {1, 1, 0}, "outra")));
    cena.Rastreia(&Adiciona(std::make_unique<TReta>(Reta3d({-300, 0, 10}, {100, 0, -10}))));
    const TRastro& rastro = Redesenha();
    ASSERT_EQ(rastro.Passagens.size(), 1u);
    const TPassagem& p = rastro.Passagens[0];
    EXPECT_FALSE(p.Ponto);
    EXPECT_TRUE(Em(p.Mundo[0], {-300, 0, 10}));
    EXPECT_TRUE(Em(p.Mundo[1], {100, 0, -10}));
    EXPECT_TRUE(p.Recortada);
    EXPECT_TRUE(Em(p.NaFrente[0], {-300, 0, 10}));
    EXPECT_TRUE(Em(p.NaFrente[1], {-100, 0, 0}));
    EXPECT_TRUE(Em(p.Projetada[1], {-100, 0, 0}));
    EXPECT_EQ(p.Codigos[0], 1);
    EXPECT_EQ(p.Codigos[1], 0);
    EXPECT_EQ(p.Fim, TPassagem::TFim::Visivel);
    EXPECT_TRUE(Em(p.Visivel[0], {-232, 0, 10}));
    EXPECT_TRUE(Em(p.Visivel[1], {-100, 0, 0}));
}

// Where a segment or point stops is said: behind, outside, or (in perspective) a
// depth that is not finite.
TEST_F(Rastro, DizOndeCadaPassagemPara) {
    auto bezier = std::make_unique<TBezier>("b");
    for (auto [x, z] : {std::pair{300, 10}, std::pair{400, 10}, std::pair{0, -20}, std::pair{0, -30}})
        bezier->AdicionarPonto(x, 0, z);
    cena.Rastreia(&Adiciona(std::move(bezier)));
    const TRastro& rastro = Redesenha();
    ASSERT_EQ(rastro.Passagens.size(), 2u + 43u);  // the two legs, then the curve
    EXPECT_EQ(rastro.Passagens[0].Fim, TPassagem::TFim::Fora);
    EXPECT_EQ(rastro.Passagens[0].Codigos[0], 2);
    EXPECT_EQ(rastro.Passagens[1].Fim, TPassagem::TFim::Atras);

    cena.Perspectiva = true;
    cena.Distancia = 50;
    cena.Rastreia(&Adiciona(std::make_unique<TPonto>("p", 1, 1, std::numeric_limits<double>::infinity())));
    ASSERT_EQ(Redesenha().Passagens.size(), 1u);
    EXPECT_EQ(cena.Rastro().Passagens[0].Fim, TPassagem::TFim::ZNaoFinito);
}

// The trace follows the object and forgets it when it leaves the display
// file, so that nothing refers to a removed object.
TEST_F(Rastro, EsqueceOObjetoQueSai) {
    TObjeto& ponto = Adiciona(std::make_unique<TPonto>("p", 10, 10, 0));
    cena.Rastreia(&ponto);
    ASSERT_EQ(Redesenha().Passagens.size(), 1u);
    EXPECT_TRUE(cena.Rastro().Passagens[0].Ponto);
    cena.Excluir(1);
    EXPECT_EQ(cena.Rastreado(), nullptr);
    EXPECT_TRUE(cena.Rastro().Passagens.empty());
    Adiciona(std::make_unique<TPonto>("q", 10, 10, 0));
    EXPECT_TRUE(Redesenha().Passagens.empty());
}

}  // namespace
