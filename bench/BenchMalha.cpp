#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>
#include <QTemporaryDir>
#include <chrono>
#include <map>
#include <memory>

#include "document/uCenaInicial.h"
#include "document/uDocumento.h"
#include "platform/uMensagem.h"
#include "raster/uExportaImagem.h"
#include "raster/uRedesenho.h"
#include "ui/uArraste.h"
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

// A document with the model imported into it (fitted into the window, as the
// program does), made once per size, and a picture for it without widgets.
struct TDocumentoDaMalha {
    TDocumento Documento;
    TVistaDeBench Vista{Documento.Cena()};
    double SegundosImportacao = 0;
    std::size_t BytesVivos = 0, Pico = 0;
    int Vertices = 0;
};

TDocumentoDaMalha& DocumentoDaMalha(int triangulos) {
    static std::map<int, std::unique_ptr<TDocumentoDaMalha>> feitos;
    std::unique_ptr<TDocumentoDaMalha>& feito = feitos[triangulos];
    if (feito) return *feito;
    DefineMostraMensagem([](const std::string&) {});
    feito = std::make_unique<TDocumentoDaMalha>();
    feito->Documento.DefineVista(&feito->Vista);
    const TMalhaDeTeste malha(triangulos);
    feito->Vertices = malha.Vertices();
    const std::size_t antes = ContaAlocacoes::BytesVivos();
    ContaAlocacoes::ZeraPico();
    feito->SegundosImportacao = Cronometra([&] { feito->Documento.ImportaObj(malha.Caminho()); });
    feito->BytesVivos = ContaAlocacoes::BytesVivos() - antes;
    feito->Pico = ContaAlocacoes::Pico() - antes;
    feito->Documento.Historico().clear();
    return *feito;
}

double BytesDasCoordenadas(const TCena& cena) { return double(NumCoordenadas(cena) * sizeof(double)); }

void Razao(benchmark::State& estado, const char* nome, double numerador, double denominador) {
    estado.counters[nome] = numerador / denominador;
}

// Argument: the triangles. The redraw against the floor of its segments, and what
// the import made.
void MalhaRedesenho(benchmark::State& estado) {
    TDocumentoDaMalha& malha = DocumentoDaMalha(int(estado.range(0)));
    TCena& cena = malha.Documento.Cena();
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

enum class TPassoDeBench { Mover, Zoom, Rotacao, Arraste, Desfazer, Refazer };

// Argument: the step. Each iteration takes it (with its redraw, as the user waits
// for it) and then one redraw alone; the ratio is the step's time over the redraw's,
// and passo_ms the step's own work, without its redraw.
// Every step is followed by its opposite, so that the scene stays where it was.
void MalhaPasso(benchmark::State& estado) {
    TDocumentoDaMalha& malha = DocumentoDaMalha(1000000);
    TDocumento& documento = malha.Documento;
    const auto passo = static_cast<TPassoDeBench>(estado.range(0));
    std::unique_ptr<TArraste> arraste;
    if (passo == TPassoDeBench::Arraste) arraste = std::make_unique<TArraste>(documento, 200, 200);
    if (passo == TPassoDeBench::Desfazer || passo == TPassoDeBench::Refazer) documento.Navega(TMovimento::Direita);
    double tempoPasso = 0, tempoRedesenho = 0, redesenhoNoPasso = 0;
    int k = 0;
    for (auto _ : estado) {
        const bool ida = k++ % 2 == 0;
        const double vistaAntes = malha.Vista.Segundos;
        tempoPasso += Cronometra([&] {
            switch (passo) {
                case TPassoDeBench::Mover: documento.Navega(ida ? TMovimento::Direita : TMovimento::Esquerda); break;
                case TPassoDeBench::Zoom: documento.AplicaZoom(ida ? TZoom::Mais : TZoom::Menos); break;
                case TPassoDeBench::Rotacao: documento.RotacionaWindow(TEixo::Z, ida ? 45 : -45); break;
                case TPassoDeBench::Arraste:
                    arraste->Desloca(ida ? 230 : 200, ida ? 240 : 200);
                    documento.Redesenha();
                    break;
                case TPassoDeBench::Desfazer: documento.Desfaz(); break;
                case TPassoDeBench::Refazer: documento.Refaz(); break;
            }
        });
        redesenhoNoPasso += malha.Vista.Segundos - vistaAntes;
        tempoRedesenho += Cronometra([&] { documento.Redesenha(); });
        // Undo and redo are timed in turn; the other one puts the history back.
        if (passo == TPassoDeBench::Desfazer) documento.Refaz();
        if (passo == TPassoDeBench::Refazer) documento.Desfaz();
    }
    if (arraste) arraste->Desloca(200, 200);
    if (passo == TPassoDeBench::Refazer) documento.Refaz();
    while (documento.Historico().canUndo()) documento.Desfaz();  // the model back where it was
    documento.Historico().clear();
    estado.counters["redesenho_ms"] = 1e3 * tempoRedesenho / double(estado.iterations());
    estado.counters["passo_ms"] = 1e3 * (tempoPasso - redesenhoNoPasso) / double(estado.iterations());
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
    TDocumento& documento = DocumentoDaMalha(1000000).Documento;
    const TMovimento movimentos[] = {TMovimento::Direita, TMovimento::Cima, TMovimento::Aproximar,
                                     TMovimento::Esquerda, TMovimento::Baixo, TMovimento::Direita};
    for (auto _ : estado) {
        const std::size_t antes = ContaAlocacoes::BytesVivos();
        for (int i = 0; i < 100; ++i) {
            if (estado.range(0) == 1 && i % 10 == 9)
                documento.RotacionaWindow(TEixo::Y, 30);
            else
                documento.Navega(movimentos[i % 6]);
        }
        const double bytes = double(ContaAlocacoes::BytesVivos() - antes);
        estado.counters["MB"] = bytes / (1 << 20);
        estado.counters["passos"] = documento.Historico().count();
        Razao(estado, "razao", bytes, BytesDasCoordenadas(documento.Cena()));
        while (documento.Historico().canUndo()) documento.Desfaz();
        documento.Historico().clear();
    }
}
BENCHMARK(MalhaHistorico)->ArgName("rotacoes")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

// The SVG export against the PNG export of the same picture.
void MalhaExportacao(benchmark::State& estado) {
    TCena& cena = DocumentoDaMalha(int(estado.range(0))).Documento.Cena();
    QTemporaryDir pasta;
    double png = 0, svg = 0;
    for (auto _ : estado) {
        png += Cronometra([&] { ExportaImagem(pasta.filePath(QStringLiteral("m.png")), cena, ViewportInicial(), 1); });
        svg += Cronometra([&] { ExportaImagem(pasta.filePath(QStringLiteral("m.svg")), cena, ViewportInicial(), 1); });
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

// Arguments: the triangles, and the line-clipping algorithm (0 Cohen–Sutherland,
// 1 Liang–Barsky, whose trace keeps more numbers). The main window's redraw with
// the inspection window open on the model's first wireframe, against the same
// redraw with it closed.
void MalhaInspetor(benchmark::State& estado) {
    Aplicacao();
    DefineMostraMensagem([](const std::string&) {});
    TFormMain janela;
    const TMalhaDeTeste malha(int(estado.range(0)));
    janela.ImportaObj(malha.Caminho());
    janela.Documento().DefineAlgoritmoRecorte(static_cast<TAlgoritmoRecorte>(estado.range(1)));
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
BENCHMARK(MalhaInspetor)
    ->ArgNames({"triangulos", "algoritmo"})
    ->ArgsProduct({{1000000, 4000}, {int(TAlgoritmoRecorte::CohenSutherland), int(TAlgoritmoRecorte::LiangBarsky)}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
