#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "tests/ui/uModeloToro.h"
#include "files/uArquivoCena.h"
#include "files/uArquivoObj.h"
#include "raster/uRedesenho.h"
#include "uCenasDeTeste.h"

// The files against the redraw they are measured by: saving and opening the mixed
// scene of 10,000 objects, beside Mista/objetos:10000/vista:0 (BenchRedesenho.cpp),
// its redraw at the start-up window; importing a model of 2016 vertices and 3528
// faces, beside RedesenhoToro, a redraw of what the import makes.

namespace {

constexpr int Largura = 476, Altura = 534;
const TViewport Viewport{10, Largura - 10, 10, Altura - 10};

TWindow WindowInicial() { return TWindow(-233, 233, -262, 262); }

constexpr int ObjetosMistos = 10000;

void SalvaCenaMista(benchmark::State& estado) {
    TCena cena(WindowInicial());
    CenasDeTeste::Mista(cena, ObjetosMistos);
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("mista.qtz"));
    for (auto _ : estado) GravaCena(caminho, cena);
    estado.counters["bytes"] = static_cast<double>(QFile(caminho).size());
}
BENCHMARK(SalvaCenaMista)->Unit(benchmark::kMillisecond);

// Reading, checking and making every object, then putting them in the scene.
void AbreCenaMista(benchmark::State& estado) {
    TCena cena(WindowInicial());
    CenasDeTeste::Mista(cena, ObjetosMistos);
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("mista.qtz"));
    GravaCena(caminho, cena);
    for (auto _ : estado) AplicaConteudo(LeCena(caminho), cena);
}
BENCHMARK(AbreCenaMista)->Unit(benchmark::kMillisecond);

constexpr int ToroMaior = 56, ToroMenor = 36;

QString GravaToro(const QTemporaryDir& pasta) {
    const QString caminho = pasta.filePath(QStringLiteral("toro.obj"));
    QFile arquivo(caminho);
    arquivo.open(QIODevice::WriteOnly);
    arquivo.write(QByteArray::fromStdString(ModeloToro::Obj(ToroMaior, ToroMenor)));
    return caminho;
}

void ImportaToro(benchmark::State& estado) {
    QTemporaryDir pasta;
    const QString caminho = GravaToro(pasta);
    std::size_t objetos = 0;
    for (auto _ : estado) objetos = LeObj(caminho).size();
    estado.counters["wireframes"] = static_cast<double>(objetos);
}
BENCHMARK(ImportaToro)->Unit(benchmark::kMillisecond);

// The start-up axes and the imported torus, in front of the viewer.
void RedesenhoToro(benchmark::State& estado) {
    QTemporaryDir pasta;
    TCena cena(WindowInicial());
    cena.Adicionar(std::make_unique<TReta>("Eixo X", TPonto("", -200, -0.0, 0), TPonto("", 200, 0, 0)));
    cena.Adicionar(std::make_unique<TReta>("Eixo Y", TPonto("", -0.0, -200, 0), TPonto("", 0, 200, 0)));
    for (std::unique_ptr<TObjeto>& objeto : LeObj(GravaToro(pasta))) {
        objeto->Transladar(0, 0, 100);
        cena.Adicionar(std::move(objeto));
    }
    QImage imagem(Largura, Altura, QImage::Format_RGB32);
    for (auto _ : estado) {
        Redesenha(cena, Viewport, imagem);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(RedesenhoToro)->Unit(benchmark::kMillisecond);

}  // namespace
