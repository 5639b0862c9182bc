#include "viewing/uCaixaVisao.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The samples of a curve differ from the exact curve by a few roundings of the
// magnitudes involved; a box must clear a border by far more than that.
constexpr double MargemRelativa = 1e-7;

constexpr double Infinito = std::numeric_limits<double>::infinity();

}  // namespace

TCaixaVisao::TCaixaVisao(const TPipeline& pipeline)
    : pipeline_(pipeline), x_{Infinito, -Infinito}, y_{Infinito, -Infinito}, z_{Infinito, -Infinito} {}

void TCaixaVisao::Estende(TFaixa& faixa, double v) {
    faixa.Min = std::min(faixa.Min, v);
    faixa.Max = std::max(faixa.Max, v);
}

void TCaixaVisao::Inclui(const TXYZ& p) {
    if (!(std::isfinite(p.X) && std::isfinite(p.Y) && std::isfinite(p.Z))) {
        finita_ = false;
        return;
    }
    Estende(z_, p.Z);
    TXYZ visto = p;
    if (pipeline_.Perspectiva()) {
        // The box is of what is drawn: the projected points. When a point is not in
        // front the box is not used for the borders.
        naFrente_ = naFrente_ && pipeline_.NaFrente(p);
        if (naFrente_) visto = pipeline_.Projeta(p);
    }
    Estende(x_, visto.X);
    Estende(y_, visto.Y);
}

bool TCaixaVisao::Invisivel() const {
    if (!finita_ || z_.Min > z_.Max) return false;
    const TRetanguloWindow& w = pipeline_.Limites();
    const double magnitude =
        std::max({1.0, std::abs(pipeline_.Distancia()), std::abs(w.XMin), std::abs(w.XMax), std::abs(w.YMin),
                  std::abs(w.YMax), std::abs(x_.Min), std::abs(x_.Max), std::abs(y_.Min), std::abs(y_.Max),
                  std::abs(z_.Min), std::abs(z_.Max)});
    const double margem = MargemRelativa * magnitude;
    if (z_.Max < pipeline_.Distancia() - margem) return true;
    if (pipeline_.Perspectiva() && !naFrente_) return false;
    return x_.Max < w.XMin - margem || x_.Min > w.XMax + margem || y_.Max < w.YMin - margem ||
           y_.Min > w.YMax + margem;
}
