#include <gtest/gtest.h>

#include <QImage>
#include <limits>
#include <memory>

#include "document/uCenaInicial.h"
#include "model/uObjeto3d.h"
#include "raster/uCanvas.h"
#include "raster/uDesenhistaCanvas.h"
#include "raster/uRedesenho.h"
#include "tests/ui/uSorteio.h"
#include "viewing/uCena.h"

namespace {

constexpr double Infinito = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// A wireframe whose vertices lie anywhere a redraw must tell apart: inside the
// window, beyond its borders, on the near side or behind it, not finite or huge;
// and whose links name vertices, name none, stop at a 0 or hold a fraction.
std::unique_ptr<TObjeto3d> WireFrameSorteado(TSorteio& sorteio, int n) {
    auto w = std::make_unique<TObjeto3d>("w", n);
    const auto coordenada = [&](double borda) {
        switch (sorteio.Inteiro(0, 9)) {
            case 0: return sorteio.Um<double>({Infinito, -Infinito, NaN, 1e300, -1e300});
            case 1: return sorteio.Real(-3 * borda, 3 * borda);
            case 2: return sorteio.Um<double>({borda, -borda});
            default: return sorteio.Real(-borda, borda);
        }
    };
    for (int i = 1; i <= n; ++i) {
        double* v = w->MatrizVertices.Linha(i);
        v[0] = coordenada(233);
        v[1] = coordenada(262);
        v[2] = sorteio.Chance(80) ? sorteio.Real(10, 400) : coordenada(20);
        double* ligacoes = w->MatrizLigacoes.Linha(i);
        for (int j = 0; j < TObjeto3d::MaxLigacoes; ++j)
            ligacoes[j] = sorteio.Chance(10) ? sorteio.Real(-2, n + 2) : sorteio.Inteiro(sorteio.Chance(10) ? -1 : 0, n + 1);
    }
    return w;
}

// A wireframe wholly inside the window and in front, its links all naming vertices.
std::unique_ptr<TObjeto3d> WireFrameDentro(TSorteio& sorteio, int n) {
    auto w = std::make_unique<TObjeto3d>("w", n);
    for (int i = 1; i <= n; ++i) {
        double* v = w->MatrizVertices.Linha(i);
        v[0] = sorteio.Real(-230, 230);
        v[1] = sorteio.Real(-260, 260);
        v[2] = sorteio.Real(60, 400);
        double* ligacoes = w->MatrizLigacoes.Linha(i);
        for (int j = 0; j < sorteio.Inteiro(0, TObjeto3d::MaxLigacoes); ++j) ligacoes[j] = sorteio.Inteiro(1, n);
    }
    return w;
}

QImage Desenho(TCena& cena) {
    QImage imagem(476, 534, QImage::Format_RGB32);
    Redesenha(cena, ViewportInicial(), imagem);
    return imagem;
}

struct TCasoVista {
    bool perspectiva;
    TAlgoritmoRecorte algoritmo;
};

class RedesenhoWireFrame : public ::testing::TestWithParam<TCasoVista> {};

// A redraw hands the links between vertices inside straight to the canvas and works
// each vertex out once; a traced object sends every link through the pipeline one
// by one. Both give the same picture.
TEST_P(RedesenhoWireFrame, OsVerticesVistosUmaVezDaoOQueOPipelineDa) {
    TSorteio sorteio(8270);
    TCena vazia(TWindow(-233, 233, -262, 262));
    const QImage nada = Desenho(vazia);
    for (int vez = 0; vez < 40; ++vez) {
        TCena cena(TWindow(-233, 233, -262, 262));
        cena.Perspectiva = GetParam().perspectiva;
        cena.Distancia = GetParam().perspectiva ? 50 : 0;
        cena.AlgoritmoRecorte = GetParam().algoritmo;
        auto wireframe = WireFrameSorteado(sorteio, sorteio.Inteiro(20, TObjeto3d::MaxVertices));
        const TObjeto3d& w = *wireframe;
        cena.Adicionar(std::move(wireframe));
        const QImage direto = Desenho(cena);
        cena.Rastreia(&w);
        const QImage peloPipeline = Desenho(cena);
        ASSERT_FALSE(cena.Rastro().Passagens.empty());
        ASSERT_EQ(direto, peloPipeline) << "vez " << vez;
        ASSERT_NE(direto, nada) << "vez " << vez;
    }
}

// A scene large enough for the vertex passes to be worked out ahead on helper
// threads, its wireframes each in a colour of its own and overlapping, so that a
// pass put in the wrong wireframe's place, or links drawn out of the scene's order,
// show: every redraw gives the picture of the entries drawn one at a time, the
// traced one and one too large for the kept pairs among them.
TEST_P(RedesenhoWireFrame, MuitosDeUmaVezComoUmAUm) {
    TSorteio sorteio(5);
    TCena cena(TWindow(-233, 233, -262, 262));
    cena.Perspectiva = GetParam().perspectiva;
    cena.Distancia = GetParam().perspectiva ? 50 : 0;
    cena.AlgoritmoRecorte = GetParam().algoritmo;
    const TObjeto3d* rastreado = nullptr;
    for (int k = 0; k < 800; ++k) {
        const int n = k == 400 ? 300 : sorteio.Inteiro(20, TObjeto3d::MaxVertices);
        auto w = sorteio.Chance(60) ? WireFrameDentro(sorteio, n) : WireFrameSorteado(sorteio, n);
        w->Aparencia.Traco = static_cast<std::uint32_t>(k * 0x2F1B7) & 0xFFFFFFu;
        if (k == 200) rastreado = w.get();
        cena.Adicionar(std::move(w));
    }
    cena.Rastreia(rastreado);
    TCena vazia(TWindow(-233, 233, -262, 262));
    QImage umAUm = Desenho(vazia);
    cena.MontaVisiveis();
    TCanvas canvas(umAUm);
    TDesenhistaCanvas desenhista(canvas, ViewportInicial(), cena.Window());
    for (int i = 1; i <= cena.NumVisiveis(); ++i) DesenhaVisivel(cena, i, desenhista);
    for (int vez = 0; vez < 5; ++vez) ASSERT_EQ(Desenho(cena), umAUm) << "vez " << vez;
}

INSTANTIATE_TEST_SUITE_P(Vistas, RedesenhoWireFrame,
                         ::testing::Values(TCasoVista{false, TAlgoritmoRecorte::CohenSutherland},
                                           TCasoVista{false, TAlgoritmoRecorte::LiangBarsky},
                                           TCasoVista{true, TAlgoritmoRecorte::CohenSutherland},
                                           TCasoVista{true, TAlgoritmoRecorte::LiangBarsky}));

// A redraw after the links or the vertices changed draws the wireframe as it is
// now, not as the pairs kept from the redraw before.
TEST(RedesenhoWireFrameMudado, DesenhaAsLigacoesDeAgora) {
    TSorteio sorteio(14);
    auto wireframe = WireFrameSorteado(sorteio, 60);
    TObjeto3d& w = *wireframe;
    const TObjeto3d outro = *WireFrameSorteado(sorteio, 60);
    TCena cena(TWindow(-233, 233, -262, 262));
    cena.Distancia = 0;
    cena.Adicionar(std::move(wireframe));
    (void)Desenho(cena);
    w.MatrizLigacoes = outro.MatrizLigacoes;
    w.MatrizVertices = outro.MatrizVertices;
    TCena esperada(TWindow(-233, 233, -262, 262));
    esperada.Distancia = 0;
    esperada.Adicionar(std::make_unique<TObjeto3d>(outro));
    EXPECT_EQ(Desenho(cena), Desenho(esperada));
}

}  // namespace
