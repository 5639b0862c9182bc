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
    caixa_.X.Estende(visto.X);
    caixa_.Y.Estende(visto.Y);
}

bool TCaixaVisao::Invisivel() const {
    const TFaixa &x = caixa_.X, &y = caixa_.Y, &z = caixa_.Z;
    if (caixa_.Finitude != 0 || z.Min > z.Max) return false;
    const TRetanguloWindow& w = pipeline_.Limites();
    const double magnitude =
        std::max({1.0, std::abs(pipeline_.Distancia()), std::abs(w.XMin), std::abs(w.XMax), std::abs(w.YMin),
                  std::abs(w.YMax), std::abs(x.Min), std::abs(x.Max), std::abs(y.Min), std::abs(y.Max),
                  std::abs(z.Min), std::abs(z.Max)});
    const double margem = MargemRelativa * magnitude;
    if (z.Max < pipeline_.Distancia() - margem) return true;
    if (pipeline_.Perspectiva() && !naFrente_) return false;
    return x.Max < w.XMin - margem || x.Min > w.XMax + margem || y.Max < w.YMin - margem ||
           y.Min > w.YMax + margem;
}
