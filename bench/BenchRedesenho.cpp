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

struct TSegmentoPixels {
    int X1, Y1, X2, Y2;
    QRgb Cor;
};

// Keeps the pixel segments that a redraw draws, mapped and rounded as the canvas's
// painter maps and rounds them.
class TGravadorDePixels : public TDesenhista {
public:
    TGravadorDePixels(const TWindow& window) : mapeamento_(Viewport, window) {}
    std::vector<TSegmentoPixels> Segmentos;

    void CorCaneta(TCor cor) override { cor_ = qRgb(cor.R, cor.G, cor.B); }
    void DesenhaPonto(double, double) override {}
    void DesenhaReta(double x1, double y1, double x2, double y2) override {
        const TPontoViewport a = mapeamento_.Mapeia(x1, y1), b = mapeamento_.Mapeia(x2, y2);
        const auto xa = Pixel(a.X), ya = Pixel(a.Y), xb = Pixel(b.X), yb = Pixel(b.Y);
        if (xa && ya && xb && yb) Segmentos.push_back({*xa, *ya, *xb, *yb, cor_});
    }

private:
    TMapeamento mapeamento_;
    QRgb cor_ = 0;
};

// The textbook all-octant Bresenham, one pixel at a time.
void Bresenham(QImage& imagem, const TSegmentoPixels& s) {
    uchar* const bits = imagem.bits();
    const qsizetype porLinha = imagem.bytesPerLine();
    int x = s.X1, y = s.Y1;
    const int dx = std::abs(s.X2 - x), passoX = x < s.X2 ? 1 : -1;
    const int dy = -std::abs(s.Y2 - y), passoY = y < s.Y2 ? 1 : -1;
    int erro = dx + dy;
    for (;;) {
        reinterpret_cast<QRgb*>(bits + y * porLinha)[x] = s.Cor;
        if (x == s.X2 && y == s.Y2) break;
        const int dobro = 2 * erro;
        if (dobro >= dy) {
            erro += dy;
            x += passoX;
        }
        if (dobro <= dx) {
            erro += dx;
            y += passoY;
        }
    }
}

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
    TGravadorDePixels gravador(cena.Window());
    DesenhaVisiveis(cena, gravador);

    double piso = 0;
    std::size_t alocacoes = 0;
    for (auto _ : estado) {
        const std::size_t antes = ContaAlocacoes::Alocacoes();
        Redesenha(cena, Viewport, imagem);
        alocacoes += ContaAlocacoes::Alocacoes() - antes;
        benchmark::ClobberMemory();
        estado.PauseTiming();
        const auto inicio = std::chrono::steady_clock::now();
        for (const TSegmentoPixels& s : gravador.Segmentos) Bresenham(imagem, s);
        benchmark::ClobberMemory();
        piso += std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
        estado.ResumeTiming();
    }
    const double n = double(estado.iterations());
    estado.counters["piso_ms"] = 1e3 * piso / n;
    estado.counters["segmentos"] = double(gravador.Segmentos.size());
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
// fill should cost on top.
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

    double piso = 0;
    std::size_t alocacoes = 0;
    for (auto _ : estado) {
        const std::size_t antes = ContaAlocacoes::Alocacoes();
        Redesenha(cena, Viewport, imagem);
        alocacoes += ContaAlocacoes::Alocacoes() - antes;
        benchmark::ClobberMemory();
        estado.PauseTiming();
        const auto inicio = std::chrono::steady_clock::now();
        Redesenha(semPreenchimento, Viewport, imagem);
        TCanvas canvas(imagem);
        canvas.CorPincel(qRgb(255, 128, 0));
        canvas.PreencheRetangulo(Viewport.XvMin + 1, Viewport.YvMin + 1, Viewport.XvMax - 1, Viewport.YvMax - 1);
        benchmark::ClobberMemory();
        piso += std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
        estado.ResumeTiming();
    }
    const double n = double(estado.iterations());
    estado.counters["piso_ms"] = 1e3 * piso / n;
    estado.counters["alocacoes"] = double(alocacoes) / n;
    estado.counters["razao"] = benchmark::Counter(
        piso / n, benchmark::Counter::Flags(benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert));
}
BENCHMARK(PoligonoQueCobreAVista)
    ->ArgName("vista")
    ->Arg(int(TVista::Inicial))
    ->Arg(int(TVista::InicialPerspectiva))
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
