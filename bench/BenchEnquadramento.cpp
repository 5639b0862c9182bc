#include <benchmark/benchmark.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <memory>

#include "document/uCenaInicial.h"
#include "files/uArquivoObj.h"
#include "files/uImportacao.h"
#include "raster/uRedesenho.h"
#include "raster/uTamanhoImagem.h"
#include "viewing/uCena.h"
#include "viewing/uEnquadramento.h"

// Fitting an imported model and framing a scene, against the redraw that follows
// each: a model of a million faces (a 1000 × 1000 grid of quadrilaterals, far from
// the origin and a hundredth of a unit apart, as a modeller exports one).

namespace {

constexpr int Lado = 1000;

// The model imported, fitted, into a scene without the axes: what the user sees.
TCena& CenaDoModelo() {
    static const std::unique_ptr<TCena> cena = [] {
        QTemporaryDir pasta;
        const QString caminho = pasta.filePath(QStringLiteral("grade.obj"));
        QFile arquivo(caminho);
        if (!arquivo.open(QIODevice::WriteOnly)) std::abort();
        QByteArray texto;
        texto.reserve(60 * (Lado + 1) * (Lado + 1));
        for (int i = 0; i <= Lado; ++i)
            for (int j = 0; j <= Lado; ++j)
                texto += "v " + QByteArray::number(5000 + i * 0.01) + ' ' + QByteArray::number(-3000 + j * 0.01) +
                         ' ' + QByteArray::number((i * j) % 7 * 0.01) + '\n';
        for (int i = 0; i < Lado; ++i)
            for (int j = 0; j < Lado; ++j) {
                const int a = i * (Lado + 1) + j + 1;
                texto += "f " + QByteArray::number(a) + ' ' + QByteArray::number(a + 1) + ' ' +
                         QByteArray::number(a + Lado + 2) + ' ' + QByteArray::number(a + Lado + 1) + '\n';
            }
        arquivo.write(texto);
        arquivo.close();
        auto nova = std::make_unique<TCena>(WindowInicial(ViewportInicial()));
        ImportaModelo(LeObj(caminho), *nova, true);
        return nova;
    }();
    return *cena;
}

void BM_RedesenhoDoModelo(benchmark::State& estado) {
    TCena& cena = CenaDoModelo();
    QImage imagem(LarguraImagem, AlturaImagem, QImage::Format_RGB32);
    for (auto _ : estado) {
        Redesenha(cena, ViewportInicial(), imagem);
        benchmark::ClobberMemory();
    }
    estado.counters["objetos"] = cena.NumObjetos();
}

// What the import's fit adds: the box of every point, then three transformations
// (of a model already fitted: the same work).
void BM_AjusteDoModelo(benchmark::State& estado) {
    TCena& cena = CenaDoModelo();
    for (auto _ : estado) {
        TMedidaCaixa medida;
        for (int slot = 1; slot <= cena.NumObjetos(); ++slot) medida.Inclui(cena.DisplayFile(slot));
        const TAjuste ajuste = AjusteNaWindow(*medida.Caixa(), cena.Window().Limites());
        for (int slot = 1; slot <= cena.NumObjetos(); ++slot) Ajusta(cena.DisplayFile(slot), ajuste);
        benchmark::ClobberMemory();
    }
}

// "Enquadrar tudo" without its redraw and its step: the box, the move, the zoom.
void BM_EnquadramentoDoModelo(benchmark::State& estado) {
    TCena& cena = CenaDoModelo();
    const TRetanguloWindow inicial = cena.Window().Limites();
    for (auto _ : estado) {
        Enquadrar(cena, *CaixaDaCena(cena));
        estado.PauseTiming();
        cena.Window().DefineLimites(inicial);
        estado.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(BM_RedesenhoDoModelo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AjusteDoModelo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnquadramentoDoModelo)->Unit(benchmark::kMillisecond);
