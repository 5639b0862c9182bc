#include <benchmark/benchmark.h>

#include <QImage>
#include <chrono>
#include <malloc.h>
#include <memory>
#include <vector>

#include "platform/uMensagem.h"
#include "document/uCenaInicial.h"
#include "history/uHistorico.h"
#include "history/uPassoDisplayFile.h"
#include "history/uPassoNavegacao.h"
#include "history/uPassoTransformacao.h"
#include "history/uPassoZoom.h"
#include "raster/uRedesenho.h"
#include "history/uVistaCena.h"
#include "uCenasDeTeste.h"
#include "uVistaDeBench.h"
#include "viewing/uNavegacao.h"

// The history on a scene of 10,000 mixed objects: what undoing and redoing one step
// costs next to the redraw that each of them ends with, and what a hundred steps
// keep in memory.

namespace {

constexpr int NumObjetos = 10000;

enum class TTipoPasso { Mover, Rotacao, Projecao, Zoom, Transformacao, Exclusao, Inclusao };

std::unique_ptr<TPasso> Executa(TTipoPasso tipo, TCena& cena, TVistaCena& vista) {
    const QString nome = QStringLiteral("passo");
    switch (tipo) {
        case TTipoPasso::Mover:
            return TPassoNavegacao::Executa(nome, cena, vista, TNavegacao::Movimento(TMovimento::Direita));
        case TTipoPasso::Rotacao:
            return TPassoNavegacao::Executa(nome, cena, vista, TNavegacao::RotacaoDaWindow(TEixo::Z, 45));
        case TTipoPasso::Projecao:
            return TPassoNavegacao::Executa(nome, cena, vista, TNavegacao::Projecao(!cena.Perspectiva));
        case TTipoPasso::Zoom: return TPassoZoom::Executa(nome, cena, vista, TZoom::Menos);
        case TTipoPasso::Transformacao:
            return TPassoTransformacao::Executa(nome, cena, vista, NumObjetos / 2,
                                                [](TObjeto& o) { o.Escalonar(false, 2, 3, 1); });
        case TTipoPasso::Exclusao: {
            return TPassoDisplayFile::Exclusao(nome, cena, vista, NumObjetos / 2);
        }
        case TTipoPasso::Inclusao:
            cena.Adicionar(std::make_unique<TPonto>("novo", 1, 2, 3));
            return TPassoDisplayFile::Inclusao(nome, cena, vista, cena.NumObjetos(), 1);
    }
    return nullptr;
}

// Argument: the kind of step. An iteration undoes it and redoes it; what is not
// the redraw is the change itself.
void DesfazRefaz(benchmark::State& estado) {
    DefineMostraMensagem([](const std::string&) {});
    TCena cena(WindowInicial(ViewportInicial()));
    CenasDeTeste::Mista(cena, NumObjetos);
    TVistaDeBench vista(cena);
    vista.Redesenha();  // the first redraw sizes the visible list
    THistorico historico;
    historico.Registra(Executa(static_cast<TTipoPasso>(estado.range(0)), cena, vista));
    vista.Segundos = 0;
    vista.Redesenhos = 0;
    double segundos = 0;
    for (auto _ : estado) {
        const auto inicio = std::chrono::steady_clock::now();
        historico.Desfaz();
        historico.Refaz();
        segundos += std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
        benchmark::ClobberMemory();
    }
    const double operacoes = 2.0 * double(estado.iterations());
    estado.counters["redesenhos_por_operacao"] = vista.Redesenhos / operacoes;
    estado.counters["redesenho_ms"] = 1e3 * vista.Segundos / operacoes;
    estado.counters["mudanca_ms"] = 1e3 * (segundos - vista.Segundos) / operacoes;
}
BENCHMARK(DesfazRefaz)
    ->ArgName("passo")
    ->DenseRange(int(TTipoPasso::Mover), int(TTipoPasso::Inclusao))
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

std::size_t BytesEmUso() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// A hundred steps on the large scene: what the history holds, in megabytes.
// Argument: 0, moves only (each keeps every coordinate); 1, every kind in turn.
void CemPassos(benchmark::State& estado) {
    DefineMostraMensagem([](const std::string&) {});
    const int tipos = estado.range(0) == 0 ? 1 : 7;
    for (auto _ : estado) {
        TCena cena(WindowInicial(ViewportInicial()));
        CenasDeTeste::Mista(cena, NumObjetos);
        TVistaDeBench vista(cena);
        THistorico historico;
        const std::size_t antes = BytesEmUso();
        for (int i = 0; i < 100; ++i) historico.Registra(Executa(static_cast<TTipoPasso>(i % tipos), cena, vista));
        estado.counters["MB"] = double(BytesEmUso() - antes) / (1024 * 1024);
        estado.counters["MB_estimados"] = double(historico.Bytes()) / (1024 * 1024);
        estado.counters["passos"] = historico.Pilha().count();
    }
}
BENCHMARK(CemPassos)->ArgName("mistos")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
