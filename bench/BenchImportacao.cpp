#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <tiny_obj_loader.h>

#include "files/uArquivoObj.h"
#include "uContaAlocacoes.h"
#include "uMalhaDeTeste.h"

// The OBJ import against tinyobjloader's own parse of the same file, in the same
// run: "razao" is import / parse. The import is the whole of it, from the file's
// bytes to the objects; the parse is tinyobjloader reading the file as a program
// of its own would, faces kept whole. Besides, what the import holds per vertex of
// the model and the most it held on the way.

namespace {

using Relogio = std::chrono::steady_clock;

double Segundos(Relogio::time_point inicio) { return std::chrono::duration<double>(Relogio::now() - inicio).count(); }

const TMalhaDeTeste& Malha(int triangulos) {
    static std::map<int, std::unique_ptr<TMalhaDeTeste>> feitas;
    std::unique_ptr<TMalhaDeTeste>& malha = feitas[triangulos];
    if (!malha) malha = std::make_unique<TMalhaDeTeste>(triangulos);
    return *malha;
}

double LeituraDoTinyobj(const QString& caminho) {
    tinyobj::ObjReaderConfig configuracao;
    configuracao.triangulate = false;
    const auto inicio = Relogio::now();
    tinyobj::ObjReader leitor;
    leitor.ParseFromFile(caminho.toStdString(), configuracao);
    benchmark::DoNotOptimize(leitor.GetShapes().data());
    return Segundos(inicio);
}

// Argument: the triangles.
void ImportacaoObj(benchmark::State& estado) {
    const TMalhaDeTeste& malha = Malha(static_cast<int>(estado.range(0)));
    double importacao = 0, leitura = 0;
    std::size_t vivos = 0, pico = 0;
    for (auto _ : estado) {
        const std::size_t antes = ContaAlocacoes::BytesVivos();
        ContaAlocacoes::ZeraPico();
        const auto inicio = Relogio::now();
        std::vector<std::unique_ptr<TObjeto>> objetos = LeObj(malha.Caminho());
        const double segundos = Segundos(inicio);
        estado.SetIterationTime(segundos);
        importacao += segundos;
        vivos = ContaAlocacoes::BytesVivos() - antes;
        pico = ContaAlocacoes::Pico() - antes;
        objetos.clear();
        leitura += LeituraDoTinyobj(malha.Caminho());
    }
    estado.counters["razao"] = importacao / leitura;
    estado.counters["tinyobj_s"] = leitura / static_cast<double>(estado.iterations());
    estado.counters["bytes_por_vertice"] = static_cast<double>(vivos) / malha.Vertices();
    estado.counters["pico_MB"] = static_cast<double>(pico) / (1 << 20);
}
BENCHMARK(ImportacaoObj)->ArgName("triangulos")->Arg(250000)->Arg(1000000)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// A model of many small groups: each group's work is as large as the group.
void ImportacaoDeGrupos(benchmark::State& estado) {
    const int grupos = static_cast<int>(estado.range(0));
    std::string texto;
    for (int k = 1; k <= grupos; ++k) texto += "v " + std::to_string(k) + " 0 0\n";
    for (int k = 1; k <= grupos; ++k) texto += "g p" + std::to_string(k) + "\np " + std::to_string(k) + "\n";
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("grupos.obj"));
    {
        QFile arquivo(caminho);
        arquivo.open(QIODevice::WriteOnly);
        arquivo.write(texto.data(), static_cast<qint64>(texto.size()));
    }
    for (auto _ : estado) benchmark::DoNotOptimize(LeObj(caminho).size());
}
BENCHMARK(ImportacaoDeGrupos)->ArgName("grupos")->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);

}  // namespace
