/*
 * Each benchmark builds its shape from fixed control points before the loop, so only the
 * evaluation is timed, and hands the result to DoNotOptimize so that the work is not discarded.
 */
#include <benchmark/benchmark.h>

#include "curves/uBezier.h"
#include "curves/uSpline.h"
#include "curves/uSuperficie.h"

// The shapes the drawing asks for on every redraw: 50 steps per spline segment,
// the (10, 10, 50) surface mesh, a Bézier curve sampled point by point.

namespace {

TSpline SplineDeDezPontos() {
    TSpline s("s");
    const int pontos[10][3] = {{0, 0, 0},   {40, 80, 10}, {90, 20, 5},  {130, 100, 0}, {170, 40, 20},
                               {210, 90, 0}, {250, 10, 15}, {300, 70, 0}, {340, 30, 10}, {380, 90, 0}};
    for (const auto& p : pontos) s.AdicionarPonto(p[0], p[1], p[2]);
    return s;
}

TSuperficie SuperficieOndulada() {
    TSuperficie s("s");
    // Points are numbered 1 to 16 by rows, with heights alternating like a chessboard: r = 2, c =
    // 3 is point 12 at (90, 60, 25).
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) s.DefinirPonto(4 * r + c + 1, 30 * c, 30 * r, (r + c) % 2 == 0 ? 0 : 25);
    return s;
}

void GerarSegmento(benchmark::State& estado) {
    const TSpline s = SplineDeDezPontos();
    int j = 1;
    for (auto _ : estado) {
        benchmark::DoNotOptimize(s.GerarSegmento(j, 50));
        // Goes round the segments from 1 to NumSegmentos(), where the remainder 0 brings it back
        // to 1.
        j = j % s.NumSegmentos() + 1;
    }
}
BENCHMARK(GerarSegmento);

void GerarMalha(benchmark::State& estado) {
    const TSuperficie s = SuperficieOndulada();
    for (auto _ : estado) benchmark::DoNotOptimize(s.GerarMalha(10, 10, 50));
}
BENCHMARK(GerarMalha);

void AvaliarBezier(benchmark::State& estado) {
    TBezier b("b");
    b.AdicionarPonto(0, 0, 0);
    b.AdicionarPonto(0, 100, 0);
    b.AdicionarPonto(100, 100, 0);
    b.AdicionarPonto(100, 0, 0);
    double t = 0.0;
    for (auto _ : estado) {
        benchmark::DoNotOptimize(b.Avaliar(t));
        // 0.01 has no exact binary form, so the test is >= rather than equality: the running sum
        // need not hit 1 exactly.
        t = t >= 1.0 ? 0.0 : t + 0.01;
    }
}
BENCHMARK(AvaliarBezier);

}  // namespace
