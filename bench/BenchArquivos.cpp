#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <random>

#include "tests/ui/uCenasTeste.h"
#include "tests/ui/uModeloToro.h"
#include "ui/uArquivoCena.h"
#include "ui/uArquivoObj.h"
#include "ui/uRedesenho.h"

// The files against the redraw they are measured by: saving and opening a scene of
// 10,000 objects of every kind, and importing a model of 2016 vertices and 3528
// faces, each beside one redraw of the same scene at the start-up window.

namespace {

constexpr int Largura = 476, Altura = 534;
const TViewport Viewport{10, Largura - 10, 10, Altura - 10};

TWindow WindowInicial() { return TWindow(-233, 233, -262, 262); }

QImage Imagem() { return QImage(Largura, Altura, QImage::Format_RGB32); }

// The seven kinds in turn, each a few dozen units across, spread over the window.
TCena CenaMista(int quantidade) {
    using namespace CenasTeste;
    TCena cena(WindowInicial());
    std::mt19937 aleatorio(8270);
    std::uniform_real_distribution<double> x(-233, 233), y(-262, 262), z(0, 40), lado(5, 40);
    for (int i = 0; i < quantidade; ++i) {
        const double cx = x(aleatorio), cy = y(aleatorio), cz = z(aleatorio), l = lado(aleatorio);
        const std::string nome = "objeto " + std::to_string(i);
        switch (i % 7) {
            case 0: cena.Adicionar(std::make_unique<TPonto>(nome, cx, cy, cz)); break;
            case 1:
                cena.Adicionar(std::make_unique<TReta>(nome, TPonto(nome, cx, cy, cz), TPonto(nome, cx + l, cy - l, cz)));
                break;
            case 2:
                cena.Adicionar(ComPontos<TPoligono>(
                    nome, {{cx, cy, cz}, {cx + l, cy, cz}, {cx + l, cy + l, cz}, {cx, cy + l, cz + 1}}));
                break;
            case 3:
                cena.Adicionar(ComPontos<TBezier>(
                    nome, {{cx, cy, cz}, {cx, cy + l, cz}, {cx + l, cy + l, cz}, {cx + l, cy, cz}}));
                break;
            case 4:
                cena.Adicionar(ComPontos<TSpline>(nome, {{cx, cy, cz},
                                                         {cx + l / 4, cy + l, cz},
                                                         {cx + l / 2, cy, cz},
                                                         {cx + 3 * l / 4, cy + l, cz},
                                                         {cx + l, cy, cz}}));
                break;
            case 5: cena.Adicionar(Cubo(nome, cx, cy, cz + l, l / 2)); break;
            case 6: cena.Adicionar(Superficie(nome, cx, cy, cz)); break;
        }
    }
    return cena;
}

constexpr int ObjetosMistos = 10000;

void RedesenhoCenaMista(benchmark::State& estado) {
    TCena cena = CenaMista(ObjetosMistos);
    QImage imagem = Imagem();
    for (auto _ : estado) {
        Redesenha(cena, Viewport, imagem);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(RedesenhoCenaMista)->Unit(benchmark::kMillisecond);

void SalvaCenaMista(benchmark::State& estado) {
    const TCena cena = CenaMista(ObjetosMistos);
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("mista.qtz"));
    for (auto _ : estado) GravaCena(caminho, cena);
    estado.counters["bytes"] = static_cast<double>(QFile(caminho).size());
}
BENCHMARK(SalvaCenaMista)->Unit(benchmark::kMillisecond);

// Reading, checking and making every object, then putting them in the scene.
void AbreCenaMista(benchmark::State& estado) {
    TCena cena = CenaMista(ObjetosMistos);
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
    QImage imagem = Imagem();
    for (auto _ : estado) {
        Redesenha(cena, Viewport, imagem);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(RedesenhoToro)->Unit(benchmark::kMillisecond);

}  // namespace
