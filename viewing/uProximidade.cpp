/*
 * Finds the object at a viewport position in two ways. For nearness, each visible entry goes
 * through the usual drawing routine with a drawer that paints nothing and keeps the shortest
 * distance in pixels; the nearest entry within reach is chosen. For polygon interiors, the
 * position is turned into a world point and tested against the projected edges by counting
 * crossings.
 */
#include "viewing/uProximidade.h"

#include <algorithm>
#include <cmath>

#include "model/uPoligono.h"
#include "viewing/uDesenho.h"

namespace {

// Measures, instead of drawing, how near each drawn segment and marker comes to the
// pixel, with the roundings the canvas's drawer makes.
class TDesenhistaProximidade final : public TDesenhistaPixels {
public:
    TDesenhistaProximidade(const TViewport& viewport, const TWindow& window, double xv, double yv, int raioMarcador)
        : TDesenhistaPixels(viewport, window), xv_(xv), yv_(yv), raioMarcador_(raioMarcador) {}

    double Distancia() const { return distancia_; }
    // Has to run before each entry is measured, or the entry would inherit the distance of an
    // earlier one.
    void Recomeca() { distancia_ = INFINITY; }

    void CorCaneta(TCor) override {}
    void DesenhaPonto(double x, double y) override {
        const TPontoViewport centro = Mapeamento().Mapeia(x, y);
        const auto cx = Pixel(centro.X), cy = Pixel(centro.Y);
        if (!cx || !cy) return;
        // Measured to the marker's rim: 5 pixels from the centre with a radius of 3 gives 2.
        // Inside the marker the result is negative and is raised to 0.
        const double ate = std::hypot(xv_ - *cx, yv_ - *cy) - raioMarcador_;
        distancia_ = std::min(distancia_, std::max(ate, 0.0));
    }
    void DesenhaSegmento(TPixel a, TPixel b) override {
        distancia_ = std::min(distancia_, AteSegmento(a.X, a.Y, b.X, b.Y));
    }

private:
    double AteSegmento(double xa, double ya, double xb, double yb) const {
        const double dx = xb - xa, dy = yb - ya;
        const double comprimento2 = dx * dx + dy * dy;
        // A segment of zero length is measured as a point, which avoids 0/0. The clamp keeps the
        // nearest point between the ends: from (0,0) to (10,0), a cursor at (13,4) gives t = 1.3,
        // cut to 1, and a distance of 5.
        const double t = comprimento2 == 0 ? 0 : std::clamp(((xv_ - xa) * dx + (yv_ - ya) * dy) / comprimento2, 0.0, 1.0);
        return std::hypot(xv_ - (xa + t * dx), yv_ - (ya + t * dy));
    }

    double xv_, yv_;
    int raioMarcador_;
    double distancia_ = INFINITY;
};

}  // namespace

std::optional<int> SlotMaisProximo(const TCena& cena, const TViewport& viewport, double xv, double yv,
                                   double alcance, int raioMarcador) {
    TDesenhistaProximidade medidor(viewport, cena.Window(), xv, yv, raioMarcador);
    std::optional<int> escolhido;
    double melhor = alcance;
    for (int i = 1; i <= cena.NumVisiveis(); ++i) {
        medidor.Recomeca();
        DesenhaVisivel(cena, i, medidor);
        // An equal distance replaces the earlier choice, so the later entry in the visible list
        // wins a tie.
        if (medidor.Distancia() <= melhor) {
            melhor = medidor.Distancia();
            escolhido = cena.SlotVisivel(i);
        }
    }
    return escolhido;
}

std::optional<int> PoligonoSob(const TCena& cena, const TViewport& viewport, double xv, double yv) {
    const TPontoMundo p = PontoDoMundo(viewport, cena.Window(), xv, yv);
    const TPipeline pipeline = cena.Pipeline();
    // Runs from the highest slot down, so where polygons overlap the highest slot is returned.
    for (int slot = cena.NumObjetos(); slot >= 1; --slot) {
        if (cena.Classe(slot) != TClasse::Poligono) continue;
        const auto& poligono = static_cast<const TPoligono&>(cena.DisplayFile(slot));
        const int n = poligono.NumPontos();
        bool dentro = false, visto = n >= 3;
        // j trails i and starts at n, so the first edge is the one that closes the polygon.
        for (int i = 1, j = n; visto && i <= n; j = i++) {
            const TPonto& a = poligono.ObterPonto(i);
            const TPonto& b = poligono.ObterPonto(j);
            const TXYZ pa{a.X, a.Y, a.Z}, pb{b.X, b.Y, b.Z};
            // One vertex behind the plane rules out the whole polygon; its edges are not trimmed
            // here.
            visto = pipeline.NaFrente(pa) && pipeline.NaFrente(pb);
            if (!visto) break;
            const TXYZ va = cena.Perspectiva ? pipeline.Projeta(pa) : pa;
            const TXYZ vb = cena.Perspectiva ? pipeline.Projeta(pb) : pb;
            // The edge crosses the horizontal through p to its right.
            if ((va.Y > p.Y) != (vb.Y > p.Y) && p.X < (vb.X - va.X) * (p.Y - va.Y) / (vb.Y - va.Y) + va.X)
                dentro = !dentro;
        }
        if (visto && dentro) return slot;
    }
    return std::nullopt;
}
