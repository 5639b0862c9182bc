/*
 * Two benchmarks share one scene, built on first use and then only read, whose numbers are
 * flattened into a vector to measure the floor. Each takes that floor before its loop, so neither
 * setup nor floor enters its hand-kept total. Saving is set against the writing half of the floor,
 * opening against the reading half. Opening needs a file, so it saves one first and loads it into
 * a scene of its own.
 */
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <charconv>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "files/uArquivoCena.h"
#include "model/uObjeto3d.h"

// Saving and opening the scene file of a million faces against the floor of its
// numbers: the same doubles written with std::to_chars into one buffer and parsed
// back with std::from_chars, timed in the same run. The counter "vezes_o_piso" is
// the command's time over that floor.

namespace {

using Relogio = std::chrono::steady_clock;

// A wireframe of a 10 × 10 grid of vertices, each joined to its right, lower and
// lower-right neighbours: 162 triangles. Coordinates with every digit in use, as a
// fitted import has them.
std::unique_ptr<TObjeto3d> Grade(int k) {
    TTabelaVertices tabela{};
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 10; ++j) {
            // Vertices are numbered from 1 along the rows, and a link of 0 means no neighbour.
            // Vertex 1 links to 2, 11 and 12; vertex 10 ends its row, so it links only to 20,
            // since 11 begins the next row.
            const int v = 10 * i + j + 1;
            const auto ligacao = [](bool existe, int vizinho) { return existe ? static_cast<double>(vizinho) : 0.0; };
            // Grids stand 100 to a row: k = 250 goes to column 50, row 2. The pitch of 9.1 exceeds
            // a grid's width before scaling, 9 × 0.9137 = 8.22, so neighbours do not overlap.
            const double x = (k % 100) * 9.1 + j * 0.9137, y = (k / 100) * 9.3 + i * 0.9291;
            tabela[static_cast<std::size_t>(v - 1)] = {x / 3,
                                                       y / 7,
                                                       50 + std::sin(x * 0.37) * std::cos(y * 0.11),
                                                       ligacao(j < 9, v + 1),
                                                       ligacao(i < 9, v + 10),
                                                       ligacao(i < 9 && j < 9, v + 11),
                                                       0,
                                                       0,
                                                       0};
        }
    auto grade = std::make_unique<TObjeto3d>("grade " + std::to_string(k), 100);
    grade->CarregarVertices(tabela);
    return grade;
}

constexpr int Faces = 1'000'000, FacesPorGrade = 162;

const TCena& CenaDeUmMilhao() {
    static TCena cena = [] {
        TCena nova(TWindow(-233, 233, -262, 262));
        // Rounds up so that the scene does not fall short of Faces: 1,000,161 / 162 gives 6173
        // grids, or 1,000,026 faces.
        for (int k = 0; k < (Faces + FacesPorGrade - 1) / FacesPorGrade; ++k) nova.Adicionar(Grade(k));
        return nova;
    }();
    return cena;
}

std::vector<double> NumerosDa(const TCena& cena) {
    std::vector<double> numeros;
    for (int slot = 1; slot <= cena.NumObjetos(); ++slot) {
        // The unchecked cast holds because CenaDeUmMilhao adds only what Grade makes; another kind
        // of object in the scene would make it undefined behaviour.
        const auto& objeto = static_cast<const TObjeto3d&>(cena.DisplayFile(slot));
        for (int i = 1; i <= objeto.QuantidadeVertices(); ++i) {
            for (int j = 1; j <= 3; ++j) numeros.push_back(objeto.MatrizVertices.ObterElemento(i, j));
            for (int j = 1; j <= TObjeto3d::MaxLigacoes; ++j) numeros.push_back(objeto.MatrizLigacoes.ObterElemento(i, j));
        }
    }
    return numeros;
}

double Segundos(Relogio::time_point inicio) { return std::chrono::duration<double>(Relogio::now() - inicio).count(); }

struct TPiso {
    double Escrita, Leitura;
};

// The best of a few runs of each half of the floor.
TPiso PisoDe(const std::vector<double>& numeros) {
    TPiso piso{1e300, 1e300};
    for (int vez = 0; vez < 3; ++vez) {
        const auto inicio = Relogio::now();
        std::string texto;
        char numero[32];
        for (const double valor : numeros) {
            // The shortest form of a double takes at most 24 characters, so the buffer of 32
            // cannot run out.
            texto.append(numero, std::to_chars(numero, numero + sizeof numero, valor).ptr);
            texto += ',';
        }
        piso.Escrita = std::min(piso.Escrita, Segundos(inicio));
        const auto meio = Relogio::now();
        double soma = 0;
        for (const char *p = texto.data(), *fim = p + texto.size(); p < fim;) {
            double valor = 0;
            // from_chars stops at the comma and the + 1 steps over it. The last number has its
            // comma too, so p ends exactly at fim.
            p = std::from_chars(p, fim, valor).ptr + 1;
            soma += valor;
        }
        benchmark::DoNotOptimize(soma);
        piso.Leitura = std::min(piso.Leitura, Segundos(meio));
    }
    return piso;
}

void Relata(benchmark::State& estado, double total, double piso) {
    // The mean run is set against the best floor run: 6 s over 3 iterations with a floor of 0.5 s
    // gives 4.
    const double media = total / static_cast<double>(estado.iterations());
    estado.counters["piso_ms"] = piso * 1e3;
    estado.counters["vezes_o_piso"] = media / piso;
}

void SalvaUmMilhaoDeFaces(benchmark::State& estado) {
    const TCena& cena = CenaDeUmMilhao();
    const TPiso piso = PisoDe(NumerosDa(cena));
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("milhao.qtz"));
    double total = 0;
    for (auto _ : estado) {
        const auto inicio = Relogio::now();
        GravaCena(caminho, cena);
        total += Segundos(inicio);
    }
    Relata(estado, total, piso.Escrita);
}
BENCHMARK(SalvaUmMilhaoDeFaces)->Unit(benchmark::kMillisecond)->Iterations(3);

void AbreUmMilhaoDeFaces(benchmark::State& estado) {
    const TCena& cena = CenaDeUmMilhao();
    const TPiso piso = PisoDe(NumerosDa(cena));
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("milhao.qtz"));
    GravaCena(caminho, cena);
    // Kept across the iterations, so from the second one on the load goes into a scene that has
    // been loaded into before.
    TCena destino(TWindow(-233, 233, -262, 262));
    double total = 0;
    for (auto _ : estado) {
        const auto inicio = Relogio::now();
        AplicaConteudo(LeCena(caminho), destino);
        total += Segundos(inicio);
    }
    Relata(estado, total, piso.Leitura);
}
BENCHMARK(AbreUmMilhaoDeFaces)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
