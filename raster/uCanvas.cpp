#include "raster/uCanvas.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

// Exact arithmetic for the start of a clipped segment: the products of two
// differences of 32-bit ends need more than 64 bits.
using Largo = __int128;

// A segment along its major axis u (the one it spans more of) and its minor axis v.
// The pixel at u has the v nearest to the ideal line, halves away from the end with
// the lower u. ua < ub, 0 ≤ adv ≤ du.
struct TReta2d {
    long long ua, va, du, adv;
    int passoV;  // +1 or −1

    // v(u) = va ± floor(((u − ua)·2·adv + du) / (2·du))
    long long V(long long u) const {
        const Largo numerador = Largo(u - ua) * 2 * adv + du;
        return va + passoV * static_cast<long long>(numerador / (Largo(2) * du));
    }
};

// A segment between two pixels as Segmento walks it: along its major axis, from
// the end with the lower u, so that both orders of the ends give the same pixels.
// A single pixel has du = 0, and V is not to be asked.
struct TPercurso {
    bool XMaior;
    long long ub, vb;
    TReta2d Reta;
};

TPercurso Percurso(long long x1, long long y1, long long x2, long long y2) {
    const long long dx = x2 - x1, dy = y2 - y1;
    const bool xMaior = std::llabs(dx) >= std::llabs(dy);
    long long ua = xMaior ? x1 : y1, va = xMaior ? y1 : x1;
    long long ub = xMaior ? x2 : y2, vb = xMaior ? y2 : x2;
    if (ua > ub) {
        std::swap(ua, ub);
        std::swap(va, vb);
    }
    return {xMaior, ub, vb, {ua, va, ub - ua, std::llabs(vb - va), vb >= va ? 1 : -1}};
}

// ⌈numerador / denominador⌉ for a denominador > 0.
long long Teto(Largo numerador, Largo denominador) {
    Largo quociente = numerador / denominador;  // towards zero: already the ceiling below 0
    if (numerador % denominador != 0 && numerador > 0) ++quociente;
    return static_cast<long long>(quociente);
}

// A run of pixels of one colour, eight at a time: a fixed count the compiler turns
// into wide stores, where a plain loop stores one pixel at a time. The clearing
// of every redraw and every fill run through here.
void Pinta(QRgb* de, QRgb* ate, QRgb cor) {
    for (; ate - de >= 8; de += 8)
        for (int k = 0; k < 8; ++k) de[k] = cor;
    std::fill(de, ate, cor);
}

// The first u in [de, ate] for which dentro(u) holds, when dentro is false and then
// true along u; ate + 1 when it never holds.
template <class Predicado>
long long PrimeiroU(long long de, long long ate, Predicado dentro) {
    long long baixo = de, alto = ate + 1;
    while (baixo < alto) {
        const long long meio = baixo + (alto - baixo) / 2;
        if (dentro(meio))
            alto = meio;
        else
            baixo = meio + 1;
    }
    return baixo;
}

}  // namespace

TCanvas::TCanvas(QImage& imagem) {
    if (imagem.format() != QImage::Format_RGB32) throw std::invalid_argument("TCanvas needs a Format_RGB32 image");
    bits_ = imagem.bits();  // detaches the image once, not per segment
    bytesPorLinha_ = imagem.bytesPerLine();
    largura_ = imagem.width();
    altura_ = imagem.height();
    const std::ptrdiff_t pixelsPorLinha = bytesPorLinha_ / static_cast<std::ptrdiff_t>(sizeof(QRgb));
    for (int dy = -Curto; dy <= Curto; ++dy)
        for (int dx = -Curto; dx <= Curto; ++dx) {
            const TPercurso percurso = Percurso(0, 0, dx, dy);
            const TReta2d& reta = percurso.Reta;
            auto& pixels = curtos_[static_cast<std::size_t>((dy + Curto) * LadoCurto + dx + Curto)];
            for (int k = 0; k <= Curto; ++k) {
                const long long u = reta.ua + std::min<long long>(k, reta.du);
                const long long v = reta.du == 0 ? reta.va : reta.V(u);
                pixels[static_cast<std::size_t>(k)] =
                    static_cast<std::int32_t>(percurso.XMaior ? v * pixelsPorLinha + u : u * pixelsPorLinha + v);
            }
        }
}

void TCanvas::Preenche(long long x1, long long y1, long long x2, long long y2, QRgb cor) {
    x1 = std::max(x1, 0LL);
    y1 = std::max(y1, 0LL);
    x2 = std::min(x2, largura_ - 1);
    y2 = std::min(y2, altura_ - 1);
    if (x1 > x2 || y1 > y2) return;
    for (long long y = y1; y <= y2; ++y) {
        auto* linha = reinterpret_cast<QRgb*>(bits_ + y * bytesPorLinha_);
        Pinta(linha + x1, linha + x2 + 1, cor);
    }
}

void TCanvas::PreencheRetangulo(int x1, int y1, int x2, int y2) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    Preenche(x1, y1, x2 - 1LL, y2 - 1LL, pincel_);
}

void TCanvas::Retangulo(int x1, int y1, int x2, int y2) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    const long long direita = x2 - 1LL, baixo = y2 - 1LL;
    if (direita < x1 || baixo < y1) return;
    Preenche(x1 + 1LL, y1 + 1LL, direita - 1, baixo - 1, pincel_);
    Preenche(x1, y1, direita, y1, caneta_);
    Preenche(x1, baixo, direita, baixo, caneta_);
    Preenche(x1, y1, x1, baixo, caneta_);
    Preenche(direita, y1, direita, baixo, caneta_);
}

void TCanvas::Marcador(int x1, int y1, int x2, int y2) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    const long long esquerda = x1, topo = y1, direita = x2, baixo = y2;
    Preenche(esquerda + 1, topo + 1, direita - 1, baixo - 1, pincel_);
    Preenche(esquerda + 1, topo, direita - 1, topo, caneta_);
    Preenche(esquerda + 1, baixo, direita - 1, baixo, caneta_);
    Preenche(esquerda, topo + 1, esquerda, baixo - 1, caneta_);
    Preenche(direita, topo + 1, direita, baixo - 1, caneta_);
}

void TCanvas::Segmento(int x1, int y1, int x2, int y2) {
    const TPercurso percurso = Percurso(x1, y1, x2, y2);
    const TReta2d& reta = percurso.Reta;
    if (reta.du == 0) {  // a single pixel
        Preenche(x1, y1, x1, y1, caneta_);
        return;
    }
    const bool xMaior = percurso.XMaior;
    const long long ua = reta.ua, va = reta.va, ub = percurso.ub, vb = percurso.vb;
    const long long limiteU = xMaior ? largura_ : altura_;
    const long long limiteV = xMaior ? altura_ : largura_;

    // The pixels inside the image form one run of u: inside along u, and with v(u)
    // inside, which is monotonic in u. Only when an end's v lies outside must that
    // run be searched for.
    long long de = std::max(ua, 0LL), ate = std::min(ub, limiteU - 1);
    if (de > ate) return;
    if (std::min(va, vb) < 0 || std::max(va, vb) >= limiteV) {
        const auto jaEntrou = [&](long long u) {
            const long long v = reta.V(u);
            return reta.passoV > 0 ? v >= 0 : v < limiteV;
        };
        const auto jaSaiu = [&](long long u) {
            const long long v = reta.V(u);
            return reta.passoV > 0 ? v >= limiteV : v < 0;
        };
        de = PrimeiroU(de, ate, jaEntrou);
        ate = PrimeiroU(de, ate, jaSaiu) - 1;
        if (de > ate) return;
    }

    // Incremental from the first pixel inside: v and the remainder of the division
    // in V, the exact arithmetic only needed when the run starts after the end.
    const long long denominador = 2 * reta.du;
    long long v = va, resto = reta.du;
    if (de > ua) {
        const Largo numerador = Largo(de - ua) * 2 * reta.adv + reta.du;
        v = reta.V(de);
        resto = static_cast<long long>(numerador % denominador);
    }
    // Along the run a pixel pointer moves one step along u each time and one step
    // along v when the remainder overflows.
    const long long x = xMaior ? de : v, y = xMaior ? v : de;
    QRgb* pixel = reinterpret_cast<QRgb*>(bits_ + y * bytesPorLinha_) + x;
    const std::ptrdiff_t pixelsPorLinha = bytesPorLinha_ / static_cast<std::ptrdiff_t>(sizeof(QRgb));
    const std::ptrdiff_t passoU = xMaior ? 1 : pixelsPorLinha;
    const std::ptrdiff_t passoV = (xMaior ? pixelsPorLinha : 1) * reta.passoV;
    const long long incremento = 2 * reta.adv;
    const QRgb cor = caneta_;
    // The step along v is taken without a branch: for most slopes it comes at no
    // predictable rhythm, and a mispredicted branch costs more than the pixel.
    for (long long u = de; u <= ate; ++u) {
        *pixel = cor;
        resto += incremento;
        const bool sobe = resto >= denominador;
        resto -= sobe ? denominador : 0;
        pixel += passoU + (sobe ? passoV : 0);
    }
}

void TCanvas::Segmentos(std::span<const TParDePixels> segmentos) {
    const auto largura = static_cast<unsigned>(largura_), altura = static_cast<unsigned>(altura_);
    auto* const origem = reinterpret_cast<QRgb*>(bits_);
    const std::ptrdiff_t pixelsPorLinha = bytesPorLinha_ / static_cast<std::ptrdiff_t>(sizeof(QRgb));
    const QRgb cor = caneta_;
    for (const TParDePixels& s : segmentos) {
        // In unsigned arithmetic, which wraps: a coordinate below 0 is a large one.
        const auto x1 = static_cast<unsigned>(s.A.X), y1 = static_cast<unsigned>(s.A.Y);
        const auto x2 = static_cast<unsigned>(s.B.X), y2 = static_cast<unsigned>(s.B.Y);
        const unsigned dx = x2 - x1 + Curto, dy = y2 - y1 + Curto;
        const bool curto = (x1 < largura) & (y1 < altura) & (x2 < largura) & (y2 < altura) & (dx < LadoCurto) &
                           (dy < LadoCurto);
        if (!curto) {
            Segmento(s.A.X, s.A.Y, s.B.X, s.B.Y);
            continue;
        }
        // Both ends inside the image, and so every pixel between them.
        QRgb* const inicio = origem + static_cast<std::ptrdiff_t>(y1) * pixelsPorLinha + x1;
        // The offsets read before the first pixel is written, so that no read waits
        // behind a write it might have overlapped.
        const auto pixels = curtos_[dy * LadoCurto + dx];
        for (const std::int32_t deslocamento : pixels) inicio[deslocamento] = cor;
    }
}

namespace {

// An edge walked down the scan lines from its upper end: its crossing column is a
// whole part and a remainder that each row advances by a fixed step, so that no
// row divides. Crossing at row y: a.X + ⌈(y − a.Y)·dx / dy⌉, dy > 0.
struct TArestaDePreenchimento {
    long long primeira, ultima;  // the rows it crosses within the box
    long long x;                 // the crossing column at the current row
    long long falta;             // ⌈…⌉·dy − (y − a.Y)·dx, in [0, dy)
    long long passo, restoPasso, dy;  // dx = passo·dy + restoPasso, 0 ≤ restoPasso < dy

    long long Avanca() {
        const long long atual = x;
        x += passo;
        falta -= restoPasso;
        if (falta < 0) {
            falta += dy;
            ++x;
        }
        return atual;
    }
};

// ⌊numerador / denominador⌋ for a denominador > 0.
long long Piso(long long numerador, long long denominador) {
    const long long quociente = numerador / denominador;
    return quociente - (numerador % denominador < 0 ? 1 : 0);
}

// A scan line has few crossings, mostly two: sorting them by insertion costs less
// than a general sort's set-up, which would otherwise weigh on every row.
void Ordena(long long* cortes, std::size_t n) {
    if (n > 16) {
        std::sort(cortes, cortes + n);
        return;
    }
    // One crossing at a time: a swap of neighbours would read back both as one
    // wide load just after they were stored, which the processor cannot forward.
    for (std::size_t i = 1; i < n; ++i) {
        const long long valor = cortes[i];
        std::size_t j = i;
        for (; j > 0 && cortes[j - 1] > valor; --j) cortes[j] = cortes[j - 1];
        cortes[j] = valor;
    }
}

}  // namespace

void TCanvas::PreenchePoligono(std::span<const TPixel> vertices, QRgb cor, int x1, int y1, int x2, int y2) {
    if (vertices.size() < 3) return;
    const auto [menor, maior] =
        std::minmax_element(vertices.begin(), vertices.end(), [](TPixel a, TPixel b) { return a.Y < b.Y; });
    // An edge holds the rows from its upper end down to just above its lower end.
    const long long primeira = std::max({static_cast<long long>(menor->Y), static_cast<long long>(std::min(y1, y2)), 0LL});
    const long long ultima = std::min({maior->Y - 1LL, static_cast<long long>(std::max(y1, y2)), altura_ - 1});
    const long long esquerda = std::max(static_cast<long long>(std::min(x1, x2)), 0LL);
    const long long direita = std::min(static_cast<long long>(std::max(x1, x2)), largura_ - 1);
    if (primeira > ultima || esquerda > direita) return;

    // The edges and the scan line's crossings, kept from one fill to the next so
    // that a redraw allocates nothing once it has drawn its largest polygon.
    thread_local std::vector<TArestaDePreenchimento> arestas;
    thread_local std::vector<long long> cortes;
    arestas.clear();
    const std::size_t n = vertices.size();
    for (std::size_t i = 0; i < n; ++i) {
        TPixel a = vertices[i], b = vertices[(i + 1) % n];
        if (a.Y == b.Y) continue;
        if (a.Y > b.Y) std::swap(a, b);
        const long long de = std::max<long long>(a.Y, primeira), ate = std::min(b.Y - 1LL, ultima);
        if (de > ate) continue;
        const long long dx = static_cast<long long>(b.X) - a.X, dy = static_cast<long long>(b.Y) - a.Y;
        const Largo numerador = Largo(de - a.Y) * dx;
        const long long teto = Teto(numerador, dy);
        const long long passo = Piso(dx, dy);
        arestas.push_back({de, ate, a.X + teto, static_cast<long long>(Largo(teto) * dy - numerador), passo,
                           dx - passo * dy, dy});
    }
    // Every row has at most one crossing per edge: the crossings live in a buffer
    // of that size, addressed directly.
    cortes.resize(arestas.size());
    TArestaDePreenchimento* const primeiraAresta = arestas.data();
    TArestaDePreenchimento* const fimArestas = primeiraAresta + arestas.size();
    long long* const corte = cortes.data();
    for (long long y = primeira; y <= ultima; ++y) {
        std::size_t numCortes = 0;
        for (TArestaDePreenchimento* aresta = primeiraAresta; aresta != fimArestas; ++aresta)
            if (y >= aresta->primeira && y <= aresta->ultima) corte[numCortes++] = aresta->Avanca();
        Ordena(corte, numCortes);
        auto* linha = reinterpret_cast<QRgb*>(bits_ + y * bytesPorLinha_);
        for (std::size_t k = 0; k + 1 < numCortes; k += 2) {
            const long long de = std::max(corte[k], esquerda), ate = std::min(corte[k + 1] - 1, direita);
            if (de <= ate) Pinta(linha + de, linha + ate + 1, cor);
        }
    }
}
