// libFuzzer target for the scene file's reader: any bytes as a .qtz file. A file is
// refused whole (a TErroArquivo, nothing else) or read whole, and only a JSON text
// is read; what is read is drawn, saved and read again, and must come back the same,
// bit for bit, with the same window, projection, text and picture.
#include <QImage>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <unistd.h>

#include "files/uArquivoCena.h"
#include "files/uCenaJson.h"
#include "files/uErroArquivo.h"
#include "raster/uRedesenho.h"
#include "tests/fuzz/uJsonEstrito.h"
#include "tests/ui/uCenaExata.h"

namespace {

// A small picture: the whole pipeline runs for every object, at little cost per input.
const TViewport Viewport{2, 62, 2, 62};

[[noreturn]] void Falha(const char* oque, const std::string& detalhe = {}) {
    std::fprintf(stderr, "\n%s\n%s\n", oque, detalhe.c_str());
    std::abort();
}

QString Arquivo(const char* nome) {
    return QStringLiteral("/dev/shm/qtz8270_fuzz_cena_%1_%2").arg(getpid()).arg(QLatin1StringView(nome));
}

void Escreve(const QString& caminho, const std::uint8_t* bytes, std::size_t tamanho) {
    std::FILE* arquivo = std::fopen(caminho.toLocal8Bit().constData(), "wb");
    if (arquivo == nullptr || std::fwrite(bytes, 1, tamanho, arquivo) != tamanho || std::fclose(arquivo) != 0)
        Falha("the input could not be written to a file");
}

struct TLido {
    std::vector<std::string> Exata;
    std::string Texto;
    QImage Imagem{64, 64, QImage::Format_RGB32};
};

// Applies what was read to a scene of its own, writes down what it holds and, when
// asked, saves it.
TLido Aplica(TConteudoCena conteudo, const QString& gravarEm = {}) {
    TCena cena(TWindow(-1, 1, -1, 1));
    AplicaConteudo(std::move(conteudo), cena);
    if (!LimitesUtilizaveis(cena.Window().Limites())) Falha("a window the program cannot work with was read");
    TLido lido;
    lido.Exata = CenaExata::Cena(cena);
    lido.Texto = TextoDaCena(cena);
    Redesenha(cena, Viewport, lido.Imagem);
    if (gravarEm.isEmpty()) return lido;
    try {
        GravaCena(gravarEm, cena);
    } catch (const TErroArquivo& erro) {
        Falha("a scene that was read could not be saved", erro.what());
    }
    return lido;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t tamanho) {
    static const QString entrada = Arquivo("entrada.qtz"), saida = Arquivo("saida.qtz");
    Escreve(entrada, bytes, tamanho);
    TConteudoCena primeiro;
    try {
        primeiro = LeCena(entrada);
    } catch (const TErroArquivo&) {
        return 0;  // refused whole
    }
    if (!TJsonEstrito::Valido(std::string_view(reinterpret_cast<const char*>(bytes), tamanho)))
        Falha("a text that is no JSON was read");
    const TLido antes = Aplica(std::move(primeiro), saida);
    TConteudoCena segundo;
    try {
        segundo = LeCena(saida);
    } catch (const TErroArquivo& erro) {
        Falha("a saved scene could not be read again", erro.what());
    }
    const TLido depois = Aplica(std::move(segundo));
    if (depois.Exata != antes.Exata) Falha("the scene read again is not the one saved", depois.Texto);
    if (depois.Texto != antes.Texto) Falha("the scene read again is written otherwise", depois.Texto);
    if (depois.Imagem != antes.Imagem) Falha("the scene read again draws otherwise", depois.Texto);
    return 0;
}
