#include "raster/uPathSvg.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/uEmParalelo.h"

namespace {

constexpr std::string_view Abertura = "<path d=\"", Fechamento = "\"/>\n";
// A step between two ints: a sign and ten digits.
constexpr std::size_t MaxPasso = 11;
// "m", four steps and three spaces.
constexpr std::size_t MaxPorSegmento = 1 + 4 * MaxPasso + 3;
// "M" and a point in halves, with its space.
constexpr std::size_t MaxInicio = 1 + 2 * 23 + 1;
// "m", two steps and their space, "h", a width, "v1h-", the width again and "z".
constexpr std::size_t MaxPorCorrida = 1 + 2 * MaxPasso + 1 + 1 + MaxPasso + 4 + MaxPasso + 1;

char* Copia(char* p, std::string_view texto) { return std::copy(texto.begin(), texto.end(), p); }

// The steps are mostly a pixel or two, so the few digits are written without a
// general conversion.
char* EscreveInteiro(char* p, long long n) {
    unsigned long long m = static_cast<unsigned long long>(n);
    if (n < 0) {
        *p++ = '-';
        m = 0 - m;
    }
    if (m < 10) {
        *p++ = static_cast<char>('0' + m);
        return p;
    }
    if (m < 100) {
        *p++ = static_cast<char>('0' + m / 10);
        *p++ = static_cast<char>('0' + m % 10);
        return p;
    }
    char digitos[20];
    char* fim = digitos + sizeof digitos;
    char* d = fim;
    do {
        *--d = static_cast<char>('0' + m % 10);
        m /= 10;
    } while (m != 0);
    return std::copy(d, fim, p);
}

// A number after another: its minus sign parts them, else a space.
char* EscreveSeguinte(char* p, long long n) {
    if (n >= 0) *p++ = ' ';
    return EscreveInteiro(p, n);
}

// The step from one pixel to another in whole pixels, after a command letter.
char* EscrevePasso(char* p, char comando, TPixel de, TPixel para) {
    *p++ = comando;
    p = EscreveInteiro(p, 0LL + para.X - de.X);
    return EscreveSeguinte(p, 0LL + para.Y - de.Y);
}

// A path's start, absolute, at the point (x, y) given in halves of a pixel.
char* EscreveInicio(char* p, long long x, long long y) {
    *p++ = 'M';
    p = EscreveMeios(p, x);
    if (y >= 0) *p++ = ' ';
    return EscreveMeios(p, y);
}

// One path of segments at p, its end returned. Each segment is a subpath of its
// own, as its caps need: a move to its start, then a line to its end. After a
// relative move, the line's step follows without a letter.
char* EscrevePath(char* p, std::span<const TParDePixels> segmentos) {
    const TParDePixels& primeiro = segmentos.front();
    p = EscreveInicio(p, 2LL * primeiro.A.X + 1, 2LL * primeiro.A.Y + 1);
    p = EscrevePasso(p, 'l', primeiro.A, primeiro.B);
    TPixel atual = primeiro.B;
    for (const TParDePixels& s : segmentos.subspan(1)) {
        p = EscrevePasso(p, 'm', atual, s.A);
        p = EscreveSeguinte(p, 0LL + s.B.X - s.A.X);
        p = EscreveSeguinte(p, 0LL + s.B.Y - s.A.Y);
        atual = s.B;
    }
    return p;
}

// One path of pixel runs at p, its end returned. A closed rectangle ends where it
// began, so the next one's step is from its corner.
char* EscrevePathDePixels(char* p, std::span<const TPixel> pixels) {
    TPixel atual = pixels.front();
    p = EscreveInicio(p, 2LL * atual.X, 2LL * atual.Y);
    for (std::size_t i = 0; i < pixels.size();) {
        const TPixel inicio = pixels[i];
        std::size_t fim = i + 1;
        while (fim < pixels.size() && pixels[fim].Y == inicio.Y && 0LL + pixels[fim].X - pixels[fim - 1].X == 1) ++fim;
        if (i > 0) p = EscrevePasso(p, 'm', atual, inicio);
        const long long largura = static_cast<long long>(fim - i);
        *p++ = 'h';
        p = EscreveInteiro(p, largura);
        p = Copia(p, "v1h-");
        p = EscreveInteiro(p, largura);
        *p++ = 'z';
        atual = inicio;
        i = fim;
    }
    return p;
}

struct TPedaco {
    std::unique_ptr<char[]> Bytes;
    std::size_t Tamanho = 0;
};

// The items as paths of at most porPath each, written by escreve (at most
// maxPorItem bytes an item, after the start) side by side and joined in order.
template <class TItem>
void EscrevePedacos(TTextoSvg& texto, std::span<const TItem> itens, std::size_t porPath, std::size_t maxPorItem,
                    char* (*escreve)(char*, std::span<const TItem>)) {
    std::vector<TPedaco> pedacos((itens.size() + porPath - 1) / porPath);
    EmParalelo(pedacos.size(), [&](std::size_t i) {
        const std::span<const TItem> parte = itens.subspan(i * porPath, std::min(porPath, itens.size() - i * porPath));
        // Room at the bound, left uninitialised: only the bytes written are touched.
        TPedaco& pedaco = pedacos[i];
        pedaco.Bytes = std::make_unique_for_overwrite<char[]>(Abertura.size() + MaxInicio + maxPorItem * parte.size() +
                                                               Fechamento.size());
        char* p = Copia(pedaco.Bytes.get(), Abertura);
        p = Copia(escreve(p, parte), Fechamento);
        pedaco.Tamanho = static_cast<std::size_t>(p - pedaco.Bytes.get());
    });
    for (const TPedaco& pedaco : pedacos) texto.Acrescenta(pedaco.Bytes.get(), pedaco.Tamanho);
}

}  // namespace

void EscrevePaths(TTextoSvg& texto, std::span<const TParDePixels> segmentos) {
    EscrevePedacos(texto, segmentos, MaxSegmentosPorPath, MaxPorSegmento, EscrevePath);
}

void EscrevePixels(TTextoSvg& texto, std::span<const TPixel> pixels) {
    EscrevePedacos(texto, pixels, MaxPixelsPorPath, MaxPorCorrida, EscrevePathDePixels);
}
