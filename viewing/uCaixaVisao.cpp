#include "viewing/uCaixaVisao.h"

#include <algorithm>
#include <cmath>

namespace {

// The samples of a curve differ from the exact curve by a few roundings of the
// magnitudes involved; a box must clear a border by far more than that.
constexpr double MargemRelativa = 1e-7;

}  // namespace

void TCaixaVisao::IncluiProjetado(const TXYZ& p) {
    naFrente_ = naFrente_ && pipeline_.NaFrente(p);
    if (!naFrente_) return;
    const TXYZ visto = pipeline_.Projeta(p);
    Estende(x_, visto.X);
    Estende(y_, visto.Y);
}

bool TCaixaVisao::Invisivel() const {
    if (finitude_ != 0 || z_.Min > z_.Max) return false;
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
