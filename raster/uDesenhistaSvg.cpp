#include "raster/uDesenhistaSvg.h"

#include <algorithm>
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
        // Squares on whole pixels in one colour: the same one twice adds nothing, and
        // their order changes nothing.
        const auto antes = [](TPixel a, TPixel b) { return a.Y != b.Y ? a.Y < b.Y : a.X < b.X; };
        const auto mesmo = [](TPixel a, TPixel b) { return a.X == b.X && a.Y == b.Y; };
        std::sort(pixels_.begin(), pixels_.end(), antes);
        pixels_.erase(std::unique(pixels_.begin(), pixels_.end(), mesmo), pixels_.end());
        texto_.AbreGrupo(std::nullopt, cor_);
        for (const TPixel& p : pixels_) texto_.Retangulo(2LL * p.X, 2LL * p.Y, 2, 2);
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
