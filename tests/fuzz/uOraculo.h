#pragma once
#include <algorithm>
#include <cmath>
#include <optional>

// What a segment must show, worked out apart from the pipeline, in long double
// (whose range holds every product of two doubles): the near-side trimming at the
// segment's crossing with the plane, the perspective projection, and whether the
// result passes through the window's interior by a clear margin.
namespace Oraculo {

using Real = long double;

struct TPonto3 {
    Real X, Y, Z;
};

struct TRetangulo {
    Real XMin, XMax, YMin, YMax;
};

// The rounding allowance around the near plane for the values at hand.
inline Real Epsilon(Real d, const TPonto3& p) {
    return 1e-9L * std::max({Real{1}, std::fabs(d), std::fabs(p.X), std::fabs(p.Y), std::fabs(p.Z)});
}

// Where the segment from the end in front f to the end behind b meets Z = d.
inline TPonto3 Corte(const TPonto3& f, const TPonto3& b, Real d) {
    const Real t = (f.Z - d) / (f.Z - b.Z);
    return {f.X + t * (b.X - f.X), f.Y + t * (b.Y - f.Y), d};
}

// The part with Z ≥ d, the end in front first; none when both ends are behind.
inline std::optional<std::pair<TPonto3, TPonto3>> Recorta(const TPonto3& a, const TPonto3& b, Real d) {
    const bool aNaFrente = a.Z >= d, bNaFrente = b.Z >= d;
    if (aNaFrente && bNaFrente) return std::pair{a, b};
    if (aNaFrente) return std::pair{a, Corte(a, b, d)};
    if (bNaFrente) return std::pair{b, Corte(b, a, d)};
    return std::nullopt;
}

inline TPonto3 Projeta(const TPonto3& p, Real d) { return {p.X / (p.Z / d), p.Y / (p.Z / d), p.Z}; }

// Whether the segment from a to b (X and Y) meets the rectangle shrunk by margem on
// every side (Liang–Barsky on the parameter of the segment).
inline bool Atravessa(const TPonto3& a, const TPonto3& b, const TRetangulo& r, Real margem) {
    const Real xMin = r.XMin + margem, xMax = r.XMax - margem, yMin = r.YMin + margem, yMax = r.YMax - margem;
    if (!(xMin < xMax && yMin < yMax)) return false;
    Real t0 = 0, t1 = 1;
    const Real dx = b.X - a.X, dy = b.Y - a.Y;
    const Real p[4] = {-dx, dx, -dy, dy};
    const Real q[4] = {a.X - xMin, xMax - a.X, a.Y - yMin, yMax - a.Y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const Real t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    return true;
}

}  // namespace Oraculo
