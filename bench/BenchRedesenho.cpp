#include <benchmark/benchmark.h>

#include <QImage>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <vector>

#include "platform/uMensagem.h"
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

}  // namespace
