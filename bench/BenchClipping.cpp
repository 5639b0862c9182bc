#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "viewing/uClipping.h"
#include "viewing/uNavegacao.h"

// Clipping of segments that lie inside, outside and across the start-up window, and
// the rebuild of the visible list of a scene of a few hundred lines.

namespace {

// Segments over a box three times the window's size: some inside, most crossing
// or outside, so every branch of the clipping is taken.
std::vector<TReta> SegmentosAleatorios(int quantidade) {
    std::mt19937 aleatorio(8270);
    std::uniform_real_distribution<double> x(-700, 700), y(-790, 790), z(-50, 150);
    std::vector<TReta> segmentos;
    segmentos.reserve(static_cast<std::size_t>(quantidade));
    for (int i = 0; i < quantidade; ++i)
        segmentos.emplace_back("r", TPonto("", x(aleatorio), y(aleatorio), z(aleatorio)),
                               TPonto("", x(aleatorio), y(aleatorio), z(aleatorio)));
    return segmentos;
}

void ClipReta(benchmark::State& estado) {
    const TWindow window(-233, 233, -262, 262);
    const std::vector<TReta> segmentos = SegmentosAleatorios(1024);
    std::size_t i = 0;
    for (auto _ : estado) {
        benchmark::DoNotOptimize(TClipping::ClipReta(segmentos[i], window));
        i = (i + 1) % segmentos.size();
    }
}
BENCHMARK(ClipReta);

// Argument: the number of lines; second argument 1 for perspective mode.
void MontaVisiveis(benchmark::State& estado) {
    TCena cena{TWindow(-233, 233, -262, 262)};
    for (TReta& reta : SegmentosAleatorios(static_cast<int>(estado.range(0))))
        cena.Adicionar(std::make_unique<TReta>(std::move(reta)));
    if (estado.range(1) != 0) DefinirProjecao(cena, true);
    for (auto _ : estado) {
        cena.MontaVisiveis();
        benchmark::DoNotOptimize(cena.NumVisiveis());
    }
    estado.SetItemsProcessed(estado.iterations() * estado.range(0));
}
BENCHMARK(MontaVisiveis)->Args({300, 0})->Args({300, 1});

}  // namespace
