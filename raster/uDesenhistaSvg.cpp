#include "raster/uDesenhistaSvg.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "raster/uPathSvg.h"
#include "raster/uRedesenho.h"

namespace {

// A pixel's centre, in half pixels.
long long Centro(int x) { return 2LL * x + 1; }

// " x,y" of a pixel's centre, the separator first.
char* EscreveCentro(char* p, char separador, TPixel pixel) {
    *p++ = separador;
    p = EscreveMeios(p, Centro(pixel.X));
    *p++ = ',';
    return EscreveMeios(p, Centro(pixel.Y));
}

// The pixels by rows, then by columns, each once. Those within a box not much
// larger than their count (a model seen whole) are marked in a map of bits of the
// box and read back in order, in a time that grows only with the count; others are
// sorted.
void PorLinhas(std::vector<TPixel>& pixels) {
    if (pixels.empty()) return;
    const auto x = std::minmax_element(pixels.begin(), pixels.end(), [](TPixel a, TPixel b) { return a.X < b.X; });
    const auto y = std::minmax_element(pixels.begin(), pixels.end(), [](TPixel a, TPixel b) { return a.Y < b.Y; });
    const long long x0 = x.first->X, y0 = y.first->Y;
    const auto largura = static_cast<unsigned long long>(x.second->X - x0 + 1);
    const auto altura = static_cast<unsigned long long>(y.second->Y - y0 + 1);
    if (altura > 64 * pixels.size() / largura) {
        const auto antes = [](TPixel a, TPixel b) { return a.Y != b.Y ? a.Y < b.Y : a.X < b.X; };
        const auto mesmo = [](TPixel a, TPixel b) { return a.X == b.X && a.Y == b.Y; };
        std::sort(pixels.begin(), pixels.end(), antes);
        pixels.erase(std::unique(pixels.begin(), pixels.end(), mesmo), pixels.end());
        return;
    }
    // Bit i of the map is the pixel i % largura to the right of the box's corner
    // and i / largura below it.
    std::vector<std::uint64_t> mapa((largura * altura + 63) / 64);
    for (const TPixel& p : pixels) {
        const auto i = static_cast<unsigned long long>(p.Y - y0) * largura + static_cast<unsigned long long>(p.X - x0);
        mapa[i / 64] |= std::uint64_t{1} << (i % 64);
    }
    pixels.clear();
    for (std::size_t k = 0; k < mapa.size(); ++k)
        for (std::uint64_t palavra = mapa[k]; palavra != 0; palavra &= palavra - 1) {
            const unsigned long long i = 64 * k + static_cast<unsigned>(std::countr_zero(palavra));
            pixels.push_back({static_cast<int>(x0 + static_cast<long long>(i % largura)),
                              static_cast<int>(y0 + static_cast<long long>(i / largura))});
        }
}

}  // namespace

TDesenhistaSvg::TDesenhistaSvg(TTextoSvg& texto, TViewport viewport, const TWindow& window)
    : TDesenhistaPixels(viewport, window), texto_(texto), viewport_(viewport) {}

void TDesenhistaSvg::CorCaneta(TCor cor) {
    if (cor == cor_) return;
    Conclui();
    cor_ = cor;
}

void TDesenhistaSvg::Conclui() {
    // A stroke of no length shows nothing in most viewers: the pixel itself.
    const auto semComprimento = [this](const TParDePixels& s) {
        const bool ponto = s.A.X == s.B.X && s.A.Y == s.B.Y;
        if (ponto) pixels_.push_back(s.A);
        return ponto;
    };
    segmentos_.erase(std::remove_if(segmentos_.begin(), segmentos_.end(), semComprimento), segmentos_.end());
    if (!segmentos_.empty()) {
        texto_.AbreGrupo(cor_, std::nullopt);
        EscrevePaths(texto_, segmentos_);
        texto_.FechaGrupo();
        segmentos_.clear();
    }
    if (!pixels_.empty()) {
        // Squares on whole pixels in one colour: the same one twice adds nothing and
        // their order changes nothing, so they go by rows, where neighbours are one run.
        PorLinhas(pixels_);
        texto_.AbreGrupo(std::nullopt, cor_);
        EscrevePixels(texto_, pixels_);
        texto_.FechaGrupo();
        pixels_.clear();
    }
}

void TDesenhistaSvg::DesenhaPonto(double x, double y) {
    const TPontoViewport centro = Mapeamento().Mapeia(x, y);
    const auto x1 = Pixel(centro.X - RaioMarcador), y1 = Pixel(centro.Y - RaioMarcador);
    const auto x2 = Pixel(centro.X + RaioMarcador), y2 = Pixel(centro.Y + RaioMarcador);
    if (!(x1 && y1 && x2 && y2)) return;
    Conclui();  // its white inside covers what came before it
    texto_.AbreGrupo(cor_, Cores::Branco);
    // The circle through the centres of its box's sides.
    texto_.Circulo(1LL + *x1 + *x2, 1LL + *y1 + *y2, std::abs(0LL + *x2 - *x1));
    texto_.FechaGrupo();
}

void TDesenhistaSvg::DesenhaSegmento(TPixel a, TPixel b) { segmentos_.push_back({a, b}); }

void TDesenhistaSvg::DesenhaSegmentos(std::span<const TParDePixels> segmentos) {
    segmentos_.insert(segmentos_.end(), segmentos.begin(), segmentos.end());
}

void TDesenhistaSvg::Moldura(TCor cor) {
    Conclui();
    texto_.AbreGrupo(cor, std::nullopt, true);
    texto_.Retangulo(Centro(viewport_.XvMin), Centro(viewport_.YvMin), 2LL * (viewport_.XvMax - 1 - viewport_.XvMin),
                     2LL * (viewport_.YvMax - 1 - viewport_.YvMin));
    texto_.FechaGrupo();
}

void TDesenhistaSvg::PreenchePoligono(std::span<const TXYZ> vertices, TCor cor) {
    if (viewport_.XvMax - viewport_.XvMin < 3 || viewport_.YvMax - viewport_.YvMin < 3) return;  // no inside
    if (vertices.size() < 3) return;
    std::string pontos;
    for (const TXYZ& v : vertices) {
        const std::optional<TPixel> p = PixelDe(v.X, v.Y);
        if (!p) return;
        // The polygon lies within the window: inside the frame it is only nudged off it.
        const TPixel dentro{std::clamp(p->X, viewport_.XvMin + 1, viewport_.XvMax - 2),
                            std::clamp(p->Y, viewport_.YvMin + 1, viewport_.YvMax - 2)};
        char texto[50];
        pontos.append(texto, EscreveCentro(texto, ' ', dentro));
    }
    Conclui();
    texto_.AbreGrupo(std::nullopt, cor);
    texto_.AbrePoligono();
    texto_.Acrescenta(pontos.data() + 1, pontos.size() - 1);  // without the first separator
    texto_.FechaForma();
    texto_.FechaGrupo();
}
