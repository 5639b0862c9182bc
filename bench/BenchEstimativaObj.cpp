#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <string>

#include "files/uArquivoObj.h"
#include "files/uArquivoDisco.h"
#include "files/uErroArquivo.h"
#include "files/uEstimativaObj.h"
#include "uContaAlocacoes.h"
#include "uMalhaDeTeste.h"

// The memory the OBJ import says it needs against the most it really held,
// on models of every shape the estimate has to cover: "estimativa_por_pico" is
// estimate / peak, which must never be below 1 and should stay near it.

namespace {

std::string Vertices(int n) {
    std::string texto;
    for (int k = 0; k < n; ++k) texto += "v " + std::to_string(k % 1000) + " " + std::to_string(k / 1000) + " 0\n";
    return texto;
}

// Each vertex its own group of one point.
std::string GruposDeUmPonto(int n) {
    std::string texto = Vertices(n);
    for (int k = 1; k <= n; ++k) texto += "g p" + std::to_string(k) + "\np " + std::to_string(k) + "\n";
    return texto;
}

// Rows of quads as triangles, a group every few faces.
std::string GruposPequenos(int lado, int facesPorGrupo) {
    std::string texto = Vertices((lado + 1) * (lado + 1));
    auto numero = [lado](int i, int j) { return std::to_string(j * (lado + 1) + i + 1); };
    int faces = 0;
    for (int j = 0; j < lado; ++j)
        for (int i = 0; i < lado; ++i) {
            if (faces++ % facesPorGrupo == 0) texto += "g g" + std::to_string(faces) + "\n";
            texto += "f " + numero(i, j) + " " + numero(i + 1, j) + " " + numero(i + 1, j + 1) + " " + numero(i, j + 1) + "\n";
        }
    return texto;
}

// Polylines of ten vertices along the vertices in turn.
std::string Linhas(int n) {
    std::string texto = Vertices(n);
    for (int k = 1; k + 9 <= n; k += 9) {
        texto += "l";
        for (int j = 0; j < 10; ++j) texto += " " + std::to_string(k + j);
        texto += "\n";
    }
    return texto;
}

// Every vertex named by a point statement.
std::string Pontos(int n) {
    std::string texto = Vertices(n);
    for (int k = 1; k <= n; ++k) texto += "p " + std::to_string(k) + "\n";
    return texto;
}

struct TCaso {
    const char* Nome;
    std::function<std::string()> Texto;  // empty: the test mesh of a million triangles
};

const TCaso Casos[] = {
    {"malha de 1 M triangulos", {}},
    {"grupos de um ponto", [] { return GruposDeUmPonto(200000); }},
    {"grupos pequenos", [] { return GruposPequenos(400, 4); }},
    {"grupos grandes de quadrados", [] { return GruposPequenos(700, 5000); }},
    {"linhas", [] { return Linhas(500000); }},
    {"pontos", [] { return Pontos(300000); }},
    {"so vertices", [] { return Vertices(300000); }},
};

// Argument: the case.
void EstimativaDaImportacao(benchmark::State& estado) {
    const TCaso& caso = Casos[estado.range(0)];
    estado.SetLabel(caso.Nome);
    QTemporaryDir pasta;
    std::unique_ptr<TMalhaDeTeste> malha;
    QString caminho = pasta.filePath(QStringLiteral("modelo.obj"));
    if (caso.Texto) {
        const std::string texto = caso.Texto();
        QFile arquivo(caminho);
        arquivo.open(QIODevice::WriteOnly);
        arquivo.write(texto.data(), static_cast<qint64>(texto.size()));
    } else {
        malha = std::make_unique<TMalhaDeTeste>(1000000);
        caminho = malha->Caminho();
    }
    // The estimate as the import uses it: the least free memory it takes the model
    // in, to a megabyte.
    std::size_t recusa = 0, aceita = std::size_t(8) << 30;
    while (aceita - recusa > (1 << 20)) {
        const std::size_t meio = recusa + (aceita - recusa) / 2;
        try {
            LeObj(caminho, meio);
            aceita = meio;
        } catch (const TErroArquivo&) {
            recusa = meio;
        }
    }
    const std::size_t estimativa = aceita;
    estado.counters["antes_de_ler_MB"] =
        static_cast<double>(MemoriaDaImportacao(PreparaTexto(LeArquivo(caminho), caminho))) / (1 << 20);
    std::size_t pico = 0;
    for (auto _ : estado) {
        const std::size_t antes = ContaAlocacoes::BytesVivos();
        ContaAlocacoes::ZeraPico();
        benchmark::DoNotOptimize(LeObj(caminho).size());
        pico = ContaAlocacoes::Pico() - antes;
    }
    estado.counters["pico_MB"] = static_cast<double>(pico) / (1 << 20);
    estado.counters["estimativa_MB"] = static_cast<double>(estimativa) / (1 << 20);
    estado.counters["estimativa_por_pico"] = static_cast<double>(estimativa) / static_cast<double>(pico);
}
BENCHMARK(EstimativaDaImportacao)->ArgName("caso")->DenseRange(0, std::size(Casos) - 1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
