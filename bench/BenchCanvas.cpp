#include <benchmark/benchmark.h>

#include <climits>
#include <memory>
#include <random>
#include <vector>

#include "model/uReta.h"
#include "raster/uCanvas.h"
#include "raster/uRedesenho.h"
#include "viewing/uCena.h"

// The canvas's segments, the hot path of every redraw, and a whole redraw of a
// scene of a few hundred lines into the viewport's picture.

namespace {

constexpr int Largura = 476, Altura = 534;

QImage Imagem() {
    QImage imagem(Largura, Altura, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    return imagem;
}

// Argument: the segment's length in pixels (a diagonal-ish run across the image).
void Segmento(benchmark::State& estado) {
    QImage imagem = Imagem();
    TCanvas canvas(imagem);
    const int comprimento = static_cast<int>(estado.range(0));
    for (auto _ : estado) {
        canvas.Segmento(5, 7, 5 + comprimento, 7 + comprimento * 3 / 4);
        benchmark::ClobberMemory();
    }
    estado.SetItemsProcessed(estado.iterations() * (comprimento + 1));
}
BENCHMARK(Segmento)->Arg(1)->Arg(16)->Arg(128)->Arg(465);

// Ends far outside the image: the work is that of the pixels inside.
void SegmentoGigante(benchmark::State& estado) {
    QImage imagem = Imagem();
    TCanvas canvas(imagem);
    for (auto _ : estado) {
        canvas.Segmento(INT_MIN, INT_MIN / 3, INT_MAX, INT_MAX / 3);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(SegmentoGigante);

// Argument: the number of lines, spread over a box three times the window's size.
void Redesenho(benchmark::State& estado) {
    TCena cena(TWindow(-233, 233, -262, 262));
    std::mt19937 aleatorio(8270);
    std::uniform_real_distribution<double> x(-700, 700), y(-790, 790);
    for (int i = 0; i < estado.range(0); ++i)
        cena.Adicionar(std::make_unique<TReta>("r", TPonto("", x(aleatorio), y(aleatorio), 0),
                                               TPonto("", x(aleatorio), y(aleatorio), 0)));
    const TViewport viewport{10, Largura - 10, 10, Altura - 10};
    QImage imagem = Imagem();
    for (auto _ : estado) {
        Redesenha(cena, viewport, imagem);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(Redesenho)->Arg(30)->Arg(300);

}  // namespace
