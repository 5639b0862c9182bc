#include <benchmark/benchmark.h>

#include <QImage>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <vector>

#include "model/uPoligono.h"
#include "platform/uMensagem.h"
#include "raster/uCanvas.h"
#include "raster/uRedesenho.h"
#include "uCenasDeTeste.h"
#include "uPisoRaster.h"
#include "uContaAlocacoes.h"
#include "viewing/uDesenho.h"
#include "viewing/uNavegacao.h"
#include "viewing/uViewport.h"

// Whole redraws of large scenes against their floor: the same final segments, in
// pixels, written by a plain Bresenham into the same image. The ratio says what the
// pipeline (sampling, trimming, projection, clipping, mapping) costs on top of
// putting the pixels down; the allocation count is per redraw, after the first.

namespace {

constexpr int Largura = 476, Altura = 534;
constexpr TViewport Viewport{10, Largura - 10, 10, Altura - 10};

enum class TVista { Inicial, Limite, InicialPerspectiva, LimitePerspectiva };

void Prepara(TCena& cena, TVista vista) {
    DefineMostraMensagem([](const std::string&) {});  // the refused step at the limit
    if (vista == TVista::InicialPerspectiva || vista == TVista::LimitePerspectiva) DefinirProjecao(cena, true);
    if (vista == TVista::Limite || vista == TVista::LimitePerspectiva)
        while (Zoom(cena, TZoom::Mais)) {
        }
}

void ContraOPiso(benchmark::State& estado, const std::function<void(TCena&)>& monta, TVista vista) {
    TCena cena(TWindow(-233, 233, -262, 262));
    const std::size_t bytesAntes = ContaAlocacoes::Bytes();
    monta(cena);
    const double bytesPorObjeto = double(ContaAlocacoes::Bytes() - bytesAntes) / cena.NumObjetos();
    Prepara(cena, vista);

    QImage imagem(Largura, Altura, QImage::Format_RGB32);
    Redesenha(cena, Viewport, imagem);  // the first redraw sizes the visible list
    const std::vector<TSegmentoPixels> segmentos = SegmentosFinais(cena, Viewport);

    double piso = 0;
    std::size_t alocacoes = 0;
    for (auto _ : estado) {
        const std::size_t antes = ContaAlocacoes::Alocacoes();
        Redesenha(cena, Viewport, imagem);
        alocacoes += ContaAlocacoes::Alocacoes() - antes;
        benchmark::ClobberMemory();
        estado.PauseTiming();
        piso += TempoDoPiso(imagem, segmentos);
        estado.ResumeTiming();
    }
    const double n = double(estado.iterations());
    estado.counters["piso_ms"] = 1e3 * piso / n;
    estado.counters["segmentos"] = double(segmentos.size());
    estado.counters["alocacoes"] = double(alocacoes) / n;
    estado.counters["bytes_por_objeto"] = bytesPorObjeto;
    // The redraw's own time per iteration over the floor's.
    estado.counters["razao"] = benchmark::Counter(
        piso / n, benchmark::Counter::Flags(benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert));
}

void Pesada(benchmark::State& estado) {
    ContraOPiso(estado, CenasDeTeste::Pesada, static_cast<TVista>(estado.range(0)));
}
BENCHMARK(Pesada)
    ->ArgName("vista")
    ->Arg(int(TVista::Limite))
    ->Arg(int(TVista::LimitePerspectiva))
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void Mista(benchmark::State& estado) {
    const int n = static_cast<int>(estado.range(0));
    ContraOPiso(estado, [n](TCena& cena) { CenasDeTeste::Mista(cena, n); }, static_cast<TVista>(estado.range(1)));
}
BENCHMARK(Mista)
    ->ArgNames({"objetos", "vista"})
    ->Args({1000, int(TVista::Inicial)})
    ->Args({10000, int(TVista::Inicial)})
    ->Args({10000, int(TVista::Limite)})
    ->Args({10000, int(TVista::InicialPerspectiva)})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A filled polygon on the window's corners, covering the whole view, against its
// floor: the redraw of the same polygon unfilled (the clearing of the picture, the
// frame and the outline) and one more clearing of the view, which is all that the
// fill should cost on top. Both sides are timed by the same clock, by hand: a
// paused timer's own cost (microseconds, on a redraw of under a hundred) would
// weigh on one side only.
void PoligonoQueCobreAVista(benchmark::State& estado) {
    auto monta = [&](TCena& cena, bool preenchido) {
        auto quadrado = std::make_unique<TPoligono>("q");
        for (const auto& [x, y] : {std::pair{-233, -262}, {233, -262}, {233, 262}, {-233, 262}})
            quadrado->AdicionarPonto(x, y, 0);
        if (preenchido) quadrado->Aparencia.Preenchimento = 0xFF8000;
        cena.Adicionar(std::move(quadrado));
        Prepara(cena, static_cast<TVista>(estado.range(0)));
    };
    TCena cena(TWindow(-233, 233, -262, 262)), semPreenchimento(TWindow(-233, 233, -262, 262));
    monta(cena, true);
    monta(semPreenchimento, false);
    QImage imagem(Largura, Altura, QImage::Format_RGB32);
    Redesenha(cena, Viewport, imagem);
    auto cronometra = [](auto trabalho) {
        const auto inicio = std::chrono::steady_clock::now();
        trabalho();
        benchmark::ClobberMemory();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    };

    double tempo = 0, piso = 0;
    std::size_t alocacoes = 0;
    for (auto _ : estado) {
        const std::size_t antes = ContaAlocacoes::Alocacoes();
        const double redesenho = cronometra([&] { Redesenha(cena, Viewport, imagem); });
        alocacoes += ContaAlocacoes::Alocacoes() - antes;
        estado.SetIterationTime(redesenho);
        tempo += redesenho;
        piso += cronometra([&] {
            Redesenha(semPreenchimento, Viewport, imagem);
            TCanvas canvas(imagem);
            canvas.CorPincel(qRgb(255, 128, 0));
            canvas.PreencheRetangulo(Viewport.XvMin + 1, Viewport.YvMin + 1, Viewport.XvMax - 1, Viewport.YvMax - 1);
        });
    }
    const double n = double(estado.iterations());
    estado.counters["redesenho_ms"] = 1e3 * tempo / n;
    estado.counters["piso_ms"] = 1e3 * piso / n;
    estado.counters["alocacoes"] = double(alocacoes) / n;
    estado.counters["razao"] = tempo / piso;
}
BENCHMARK(PoligonoQueCobreAVista)
    ->ArgName("vista")
    ->UseManualTime()
    ->Arg(int(TVista::Inicial))
    ->Arg(int(TVista::InicialPerspectiva))
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
