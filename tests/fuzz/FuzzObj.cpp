// libFuzzer target for the OBJ import: any bytes as a model file. The import is
// all or nothing: it refuses the file with a file error, or makes wireframes and
// points that hold what a wireframe can; the export of what it made, imported
// again, draws exactly the same segments and points, bit for bit; and the most
// memory it holds on the way stays within the bound that docs/modelos-obj.md
// states for a file of that size.
#include <QDir>
#include <QFile>
#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sanitizer/allocator_interface.h>
#include <unistd.h>
#include <vector>

#include "files/uArquivoObj.h"
#include "files/uErroArquivo.h"
#include "model/UPonto.h"
#include "model/uObjeto3d.h"
#include "viewing/uCena.h"
#include "viewing/uClasse.h"

namespace {

// The heap's bytes in use and the most since the last reset, from the sanitizer's
// allocation hooks.
std::atomic<std::size_t> emUso{0}, pico{0};

void AoAlocar(const volatile void*, std::size_t tamanho) {
    const std::size_t agora = emUso.fetch_add(tamanho) + tamanho;
    std::size_t anterior = pico.load();
    while (agora > anterior && !pico.compare_exchange_weak(anterior, agora)) {}
}
void AoLiberar(const volatile void* p) {
    emUso.fetch_sub(__sanitizer_get_allocated_size(const_cast<const void*>(p)));
}

// The bound the users' page states: 128 bytes for each byte of the file, and 1 MB.
constexpr std::size_t BytesPorByte = 128, Base = 1 << 20;
// What the import may take, so that its estimate is tried too.
constexpr std::size_t MemoriaDoFuzzer = std::size_t(1) << 30;

using TXyz = std::array<std::uint64_t, 3>;

TXyz Bits(const TPonto& p) { return {std::bit_cast<std::uint64_t>(p.X), std::bit_cast<std::uint64_t>(p.Y), std::bit_cast<std::uint64_t>(p.Z)}; }

// What the objects draw: every segment from its lower end, and every point, sorted.
struct TDesenho {
    std::vector<std::array<TXyz, 2>> Segmentos;
    std::vector<TXyz> Pontos;
    bool operator==(const TDesenho&) const = default;
};

TDesenho Desenho(const std::vector<std::unique_ptr<TObjeto>>& objetos) {
    TDesenho desenho;
    for (const auto& objeto : objetos) {
        switch (ClasseDe(*objeto)) {
            case TClasse::Ponto: desenho.Pontos.push_back(Bits(static_cast<const TPonto&>(*objeto))); break;
            case TClasse::WireFrame: {
                const auto& wireframe = static_cast<const TObjeto3d&>(*objeto);
                const int n = wireframe.QuantidadeVertices();
                if (n < 1 || n > 100) std::abort();
                for (int i = 1; i <= n; ++i) {
                    const double* ligacoes = wireframe.MatrizLigacoes.Linha(i);
                    for (int j = 0; j < TObjeto3d::MaxLigacoes; ++j) {
                        if (ligacoes[j] == 0) continue;
                        const int v = static_cast<int>(ligacoes[j]);
                        if (v != ligacoes[j] || v < 1 || v > n) std::abort();
                        std::array<TXyz, 2> s{Bits(wireframe.ObterVertice(i)), Bits(wireframe.ObterVertice(v))};
                        if (s[1] < s[0]) std::swap(s[0], s[1]);
                        desenho.Segmentos.push_back(s);
                    }
                }
                break;
            }
            default: std::abort();  // an import makes nothing else
        }
    }
    std::sort(desenho.Segmentos.begin(), desenho.Segmentos.end());
    std::sort(desenho.Pontos.begin(), desenho.Pontos.end());
    return desenho;
}

const QString& Pasta() {
    static const QString pasta = [] {
        // In memory when the system has a folder there: two files are written per input.
        const QDir base(QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath());
        const QString caminho = base.filePath(QStringLiteral("qtz8270-fuzz-obj-%1").arg(getpid()));
        QDir().mkpath(caminho);
        return caminho;
    }();
    return pasta;
}

void Grava(const QString& caminho, const std::uint8_t* dados, std::size_t tamanho) {
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly) ||
        arquivo.write(reinterpret_cast<const char*>(dados), static_cast<qint64>(tamanho)) != static_cast<qint64>(tamanho))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    __sanitizer_install_malloc_and_free_hooks(AoAlocar, AoLiberar);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    const QString modelo = Pasta() + QStringLiteral("/modelo.obj"), exportado = Pasta() + QStringLiteral("/exportado.obj");
    Grava(modelo, dados, tamanho);

    std::vector<std::unique_ptr<TObjeto>> objetos;
    const std::size_t antes = emUso.load();
    pico.store(antes);
    try {
        objetos = LeObj(modelo, MemoriaDoFuzzer);
    } catch (const TErroArquivo&) {
        if (pico.load() - antes > BytesPorByte * tamanho + Base) std::abort();
        return 0;  // refused whole: nothing was made
    }
    if (pico.load() - antes > BytesPorByte * tamanho + Base) {
        std::fprintf(stderr, "%zu bytes for a file of %zu\n", pico.load() - antes, tamanho);
        std::abort();
    }
    if (objetos.empty()) std::abort();
    const TDesenho desenho = Desenho(objetos);

    TCena cena(TWindow(-233, 233, -262, 262));
    for (auto& objeto : objetos) cena.Adicionar(std::move(objeto));
    GravaObj(exportado, cena);
    if (Desenho(LeObj(exportado, MemoriaDoFuzzer)) != desenho) std::abort();
    return 0;
}
