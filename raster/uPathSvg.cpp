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
// "M" and a centre in halves, with its space.
constexpr std::size_t MaxInicio = 1 + 2 * 23 + 1;

std::size_t MaxBytes(std::size_t segmentos) {
    return Abertura.size() + MaxInicio + MaxPorSegmento * segmentos + Fechamento.size();
}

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

// One path of at most MaxBytes(segmentos.size()) bytes at p; returns its end. Each
// segment is a subpath of its own, as its caps need: a move to its start, then a
// line to its end. After a relative move, the line's step follows without a letter.
char* EscrevePath(char* p, std::span<const TParDePixels> segmentos) {
    p = Copia(p, Abertura);
    const TParDePixels& primeiro = segmentos.front();
    *p++ = 'M';
    p = EscreveMeios(p, 2LL * primeiro.A.X + 1);
    if (primeiro.A.Y >= 0) *p++ = ' ';
    p = EscreveMeios(p, 2LL * primeiro.A.Y + 1);
    p = EscrevePasso(p, 'l', primeiro.A, primeiro.B);
    TPixel atual = primeiro.B;
    for (const TParDePixels& s : segmentos.subspan(1)) {
        p = EscrevePasso(p, 'm', atual, s.A);
        p = EscreveSeguinte(p, 0LL + s.B.X - s.A.X);
        p = EscreveSeguinte(p, 0LL + s.B.Y - s.A.Y);
        atual = s.B;
    }
    return Copia(p, Fechamento);
}

struct TPedaco {
    std::unique_ptr<char[]> Bytes;
    std::size_t Tamanho = 0;
};

}  // namespace

void EscrevePaths(TTextoSvg& texto, std::span<const TParDePixels> segmentos) {
    const std::size_t porPath = MaxSegmentosPorPath;
    std::vector<TPedaco> pedacos((segmentos.size() + porPath - 1) / porPath);
    EmParalelo(pedacos.size(), [&](std::size_t i) {
        const std::span<const TParDePixels> parte = segmentos.subspan(i * porPath, std::min(porPath, segmentos.size() - i * porPath));
        // Room at the bound, left uninitialised: only the bytes written are touched.
        pedacos[i].Bytes = std::make_unique_for_overwrite<char[]>(MaxBytes(parte.size()));
        pedacos[i].Tamanho = static_cast<std::size_t>(EscrevePath(pedacos[i].Bytes.get(), parte) - pedacos[i].Bytes.get());
    });
    for (const TPedaco& pedaco : pedacos) texto.Acrescenta(pedaco.Bytes.get(), pedaco.Tamanho);
}
