#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>
#include <QTemporaryDir>
#include <QUndoStack>
#include <chrono>
#include <map>
#include <memory>

#include "document/uCenaInicial.h"
#include "files/uArquivoObj.h"
#include "files/uImportacao.h"
#include "history/uPassoNavegacao.h"
#include "history/uPassoZoom.h"
#include "platform/uMensagem.h"
#include "raster/uExportaImagem.h"
#include "raster/uRedesenho.h"
#include "ui/uArraste.h"
#include "ui/uComandosVista.h"
#include "ui/uMain.h"
#include "uContaAlocacoes.h"
#include "uMalhaDeTeste.h"
#include "uPisoRaster.h"
#include "uVistaDeBench.h"
#include "viewing/uCoordenadas.h"
#include "viewing/uNavegacao.h"

// Large models through the real import (bench/uMalhaDeTeste.h: about 1,000,000 and
// 250,000 triangles), every figure a ratio measured in the same run: the redraw
// against the raster floor of its own final segments; each step the user takes
// (with the redraw it ends in) against one redraw; what the history holds after
// 100 navigation steps against the scene's own coordinates; the SVG export against
// the PNG export; the redraw with the inspection window open against one without;
// and what the import holds per vertex and at its peak.

namespace {

using Relogio = std::chrono::steady_clock;

double Segundos(Relogio::time_point inicio) { return std::chrono::duration<double>(Relogio::now() - inicio).count(); }

template <class Trabalho>
double Cronometra(Trabalho trabalho) {
    const auto inicio = Relogio::now();
    trabalho();
    benchmark::ClobberMemory();
    return Segundos(inicio);
}

// The start-up scene with the model imported into it, made once per size.
struct TCenaDaMalha {
    TCena Cena{WindowInicial(ViewportInicial())};
    double SegundosImportacao = 0;
    std::size_t BytesVivos = 0, Pico = 0;
    int Vertices = 0;
};

TCenaDaMalha& CenaDaMalha(int triangulos) {
    static std::map<int, std::unique_ptr<TCenaDaMalha>> feitas;
    std::unique_ptr<TCenaDaMalha>& feita = feitas[triangulos];
    if (feita) return *feita;
    DefineMostraMensagem([](const std::string&) {});
    feita = std::make_unique<TCenaDaMalha>();
    const TMalhaDeTeste malha(triangulos);
    feita->Vertices = malha.Vertices();
    MontaCenaInicial(feita->Cena, ViewportInicial());
    const std::size_t antes = ContaAlocacoes::BytesVivos();
    ContaAlocacoes::ZeraPico();
    feita->SegundosImportacao = Cronometra([&] { ImportaModelo(LeObj(malha.Caminho()), feita->Cena); });
    feita->BytesVivos = ContaAlocacoes::BytesVivos() - antes;
    feita->Pico = ContaAlocacoes::Pico() - antes;
    return *feita;
}

double BytesDasCoordenadas(const TCena& cena) { return double(NumCoordenadas(cena) * sizeof(double)); }

void Razao(benchmark::State& estado, const char* nome, double numerador, double denominador) {
    estado.counters[nome] = numerador / denominador;
}

// Argument: the triangles. The redraw against the floor of its segments, and what
// the import made.
void MalhaRedesenho(benchmark::State& estado) {
    TCenaDaMalha& malha = CenaDaMalha(int(estado.range(0)));
    TCena& cena = malha.Cena;
    QImage imagem(476, 534, QImage::Format_RGB32);
    Redesenha(cena, ViewportInicial(), imagem);
    const std::vector<TSegmentoPixels> segmentos = SegmentosFinais(cena, ViewportInicial());
    double redesenho = 0, piso = 0;
    std::size_t alocacoes = 0;
    for (auto _ : estado) {
        const std::size_t antes = ContaAlocacoes::Alocacoes();
        redesenho += Cronometra([&] { Redesenha(cena, ViewportInicial(), imagem); });
        alocacoes += ContaAlocacoes::Alocacoes() - antes;
        piso += TempoDoPiso(imagem, segmentos);
    }
    const double n = double(estado.iterations());
    estado.counters["redesenho_ms"] = 1e3 * redesenho / n;
    estado.counters["piso_ms"] = 1e3 * piso / n;
    Razao(estado, "razao", redesenho, piso);
    estado.counters["segmentos"] = double(segmentos.size());
    estado.counters["alocacoes"] = double(alocacoes) / n;
    estado.counters["importacao_s"] = malha.SegundosImportacao;
    estado.counters["bytes_por_vertice"] = double(malha.BytesVivos) / malha.Vertices;
    estado.counters["pico_MB"] = double(malha.Pico) / (1 << 20);
    estado.counters["objetos"] = cena.NumObjetos();
}
BENCHMARK(MalhaRedesenho)->ArgName("triangulos")->Arg(1000000)->Arg(250000)->Unit(benchmark::kMillisecond);

// The main window's commands without its widgets: the steps and the drag through
// the history as the main window keeps them.
class TComandosDeBench : public TComandosVista {
public:
    explicit TComandosDeBench(TCena& cena) : vista_(cena) { historico.setUndoLimit(100); }
    void Registra(std::unique_ptr<TPasso> passo) override {
        if (passo) historico.push(passo.release());
    }
    void EntradasIncluidas(int, int) override {}
    void EntradasRetiradas(int, int) override {}
    void ProjecaoRestaurada() override {}
    void Redesenha() override { vista_.Redesenha(); }
    void Navega(TMovimento) override {}
    void AplicaZoom(TZoom) override {}
    void PassoDeZoom(TZoom) override {}
    void SelecionaSlot(int) override {}
    void TransformaSlot(int) override {}

    QUndoStack historico;

private:
    TVistaDeBench vista_;
};

enum class TPassoDeBench { Mover, Zoom, Rotacao, Arraste, Desfazer, Refazer };

// Argument: the step. Each iteration takes it (with its redraw, as the user waits
// for it) and then one redraw alone; the ratio is the step's time over the redraw's.
// Every step is followed by its opposite, so that the scene stays where it was.
void MalhaPasso(benchmark::State& estado) {
    TCena& cena = CenaDaMalha(1000000).Cena;
    TComandosDeBench comandos(cena);
    comandos.Redesenha();
    const auto passo = static_cast<TPassoDeBench>(estado.range(0));
    const TViewport viewport = ViewportInicial();
    std::unique_ptr<TArraste> arraste;
    if (passo == TPassoDeBench::Arraste) arraste = std::make_unique<TArraste>(cena, viewport, 200, 200);
    if (passo == TPassoDeBench::Desfazer || passo == TPassoDeBench::Refazer)
        comandos.Registra(
            TPassoNavegacao::Executa(QStringLiteral("passo"), cena, comandos, TNavegacao::Movimento(TMovimento::Direita)));
    double tempoPasso = 0, tempoRedesenho = 0;
    int k = 0;
    for (auto _ : estado) {
        const bool ida = k++ % 2 == 0;
        auto navega = [&](TNavegacao navegacao) {
            comandos.Registra(TPassoNavegacao::Executa(QStringLiteral("passo"), cena, comandos, navegacao));
            comandos.Redesenha();
        };
        tempoPasso += Cronometra([&] {
            switch (passo) {
                case TPassoDeBench::Mover:
                    navega(TNavegacao::Movimento(ida ? TMovimento::Direita : TMovimento::Esquerda));
                    break;
                case TPassoDeBench::Zoom:
                    comandos.Registra(TPassoZoom::Executa(QStringLiteral("passo"), cena, comandos,
                                                          ida ? TZoom::Mais : TZoom::Menos));
                    comandos.Redesenha();
                    break;
                case TPassoDeBench::Rotacao:
                    navega(TNavegacao::RotacaoDaWindow(2, ida ? 45 : -45));
                    break;
                case TPassoDeBench::Arraste:
                    arraste->Desloca(ida ? 230 : 200, ida ? 240 : 200);
                    comandos.Redesenha();
                    break;
                case TPassoDeBench::Desfazer: comandos.historico.undo(); break;
                case TPassoDeBench::Refazer: comandos.historico.redo(); break;
            }
        });
        tempoRedesenho += Cronometra([&] { comandos.Redesenha(); });
        // Undo and redo are timed in turn; the other one puts the history back.
        if (passo == TPassoDeBench::Desfazer) comandos.historico.redo();
        if (passo == TPassoDeBench::Refazer) comandos.historico.undo();
    }
    if (passo == TPassoDeBench::Refazer && comandos.historico.canRedo()) comandos.historico.redo();
    while (comandos.historico.canUndo()) comandos.historico.undo();  // the model back where it was
    if (arraste) arraste->Desloca(200, 200);
    estado.counters["redesenho_ms"] = 1e3 * tempoRedesenho / double(estado.iterations());
    Razao(estado, "razao", tempoPasso, tempoRedesenho);
}
BENCHMARK(MalhaPasso)
    ->ArgName("passo")
    ->DenseRange(int(TPassoDeBench::Mover), int(TPassoDeBench::Refazer))
    ->Unit(benchmark::kMillisecond);

// Argument: 0, moves only; 1, a window rotation every tenth step. What the history
// holds after 100 navigation steps on the 1 M-triangle model, over the bytes of the
// scene's own coordinates, and the time of the whole undo back to the start.
void MalhaHistorico(benchmark::State& estado) {
    TCena& cena = CenaDaMalha(1000000).Cena;
    const TMovimento movimentos[] = {TMovimento::Direita, TMovimento::Cima, TMovimento::Aproximar,
                                     TMovimento::Esquerda, TMovimento::Baixo, TMovimento::Direita};
    for (auto _ : estado) {
        TComandosDeBench comandos(cena);
        const std::size_t antes = ContaAlocacoes::BytesVivos();
        for (int i = 0; i < 100; ++i) {
            const bool gira = estado.range(0) == 1 && i % 10 == 9;
            comandos.Registra(TPassoNavegacao::Executa(
                QStringLiteral("passo"), cena, comandos,
                gira ? TNavegacao::RotacaoDaWindow(1, 30) : TNavegacao::Movimento(movimentos[i % 6])));
        }
        const double bytes = double(ContaAlocacoes::BytesVivos() - antes);
        estado.counters["MB"] = bytes / (1 << 20);
        Razao(estado, "razao", bytes, BytesDasCoordenadas(cena));
        while (comandos.historico.canUndo()) comandos.historico.undo();
    }
}
BENCHMARK(MalhaHistorico)->ArgName("rotacoes")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

// The SVG export against the PNG export of the same picture.
void MalhaExportacao(benchmark::State& estado) {
    TCena& cena = CenaDaMalha(int(estado.range(0))).Cena;
    QTemporaryDir pasta;
    double png = 0, svg = 0;
    for (auto _ : estado) {
        png += Cronometra([&] { ExportaImagem(pasta.filePath(QStringLiteral("m.png")), cena, ViewportInicial()); });
        svg += Cronometra([&] { ExportaImagem(pasta.filePath(QStringLiteral("m.svg")), cena, ViewportInicial()); });
    }
    estado.counters["png_ms"] = 1e3 * png / double(estado.iterations());
    estado.counters["svg_MB"] = double(QFileInfo(pasta.filePath(QStringLiteral("m.svg"))).size()) / (1 << 20);
    Razao(estado, "razao", svg, png);
}
BENCHMARK(MalhaExportacao)->ArgName("triangulos")->Arg(250000)->Iterations(2)->Unit(benchmark::kMillisecond);

QApplication& Aplicacao() {
    static int argc = 1;
    static char nome[] = "qtz8270_bench";
    static char* argv[] = {nome, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* aplicacao = new QApplication(argc, argv);  // lives to the end of the program
    return *aplicacao;
}

// Argument: the triangles (0: the torus of the file benchmarks, a small model). The
// main window's redraw with the inspection window open on the model's first
// wireframe, against the same redraw with it closed.
void MalhaInspetor(benchmark::State& estado) {
    Aplicacao();
    DefineMostraMensagem([](const std::string&) {});
    TFormMain janela;
    const TMalhaDeTeste malha(int(estado.range(0)));
    janela.ImportaObj(malha.Caminho());
    auto* lista = janela.findChild<QListWidget*>(QStringLiteral("ListDisplayFile"));
    QAction* inspecionar = janela.findChild<QAction*>(QStringLiteral("ActionInspecionar"));
    lista->setCurrentRow(2);
    QWidget* inspecao = nullptr;
    double aberta = 0, fechada = 0;
    for (auto _ : estado) {
        inspecionar->trigger();
        if (!inspecao) inspecao = janela.findChild<QWidget*>(QStringLiteral("FormInspecao"));
        aberta += Cronometra([&] { janela.Redesenha(); });
        inspecao->close();
        fechada += Cronometra([&] { janela.Redesenha(); });
    }
    estado.counters["redesenho_ms"] = 1e3 * fechada / double(estado.iterations());
    Razao(estado, "razao", aberta, fechada);
}
BENCHMARK(MalhaInspetor)->ArgName("triangulos")->Arg(1000000)->Arg(4000)->Unit(benchmark::kMillisecond);

}  // namespace
