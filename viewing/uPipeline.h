#pragma once
#include <cmath>
#include <limits>
#include <optional>

#include "model/uXYZ.h"
#include "viewing/uClipping.h"
#include "viewing/uLiangBarsky.h"
#include "viewing/uRastro.h"
#include "viewing/uWindow.h"

// How the scene is seen at one moment: the near side, the projection and the window.
// Every segment and every point that a redraw shows goes through here: the visible
// list's lines, polygon edges and points, and every segment and marker that the
// drawing of curves, surfaces and wireframes generates. All of it works on plain
// coordinates, allocates nothing and leaves its inputs' sources alone.
//
// In front means Z ≥ Distancia − ε, where ε = 1e−9 · max(1, |Distancia| and the
// magnitudes of the coordinates at hand), the clipping's own rounding tolerance:
// a coordinate that rounding put a hair behind the plane still counts as on it. In
// perspective mode a Z that is not finite is never in front (its projection would
// land on the centre of the picture); in either mode a Z that is not a number is
// behind.
class TPipeline {
public:
    TPipeline(bool perspectiva, double distancia, const TWindow& window,
              TAlgoritmoRecorte algoritmo = TAlgoritmoRecorte::CohenSutherland);

    bool Perspectiva() const { return perspectiva_; }
    double Distancia() const { return distancia_; }
    const TRetanguloWindow& Limites() const { return limites_; }
    TAlgoritmoRecorte Algoritmo() const { return algoritmo_; }

    // Whether the point lies in front.
    bool NaFrente(const TXYZ& p) const;
    // In front with no allowance needed (and finite in perspective mode): nothing
    // of a segment between two such points is trimmed.
    bool PlenamenteNaFrente(const TXYZ& p) const {
        return p.Z >= distancia_ && (!perspectiva_ || p.Z <= MaiorFinito);
    }
    // Trims the segment to the near side: true when some of it lies in front, a
    // then holds the end in front and b the other end or the segment's crossing
    // with Z = Distancia. An end behind by at most ε is put onto the plane.
    bool RecortaZ(TXYZ& a, TXYZ& b) const;
    // NaFrente, and an end in front only by the allowance put onto the plane.
    bool PoeNaFrente(TXYZ& p) const;
    // Where the segment from an end in front to an end behind meets Z = Distancia.
    TXYZ CorteNoPlano(const TXYZ& frente, const TXYZ& atras) const;
    // X and Y scaled by Distancia / Z; Z is kept.
    TXYZ Projeta(const TXYZ& p) const {
        const double escala = p.Z / distancia_;
        return {p.X / escala, p.Y / escala, p.Z};
    }

    // The visible part of the world segment: trimmed, projected in perspective mode,
    // clipped to the window. False when nothing of it is visible.
    bool Segmento(TXYZ& a, TXYZ& b) const {
        // Inline for the common case, both ends plainly in front (and finite in
        // perspective mode): nothing to trim, the same result as the whole path.
        if (rastro_ || !PlenamenteNaFrente(a) || !PlenamenteNaFrente(b)) return SegmentoCompleto(a, b);
        if (perspectiva_) {
            a = Projeta(a);
            b = Projeta(b);
        }
        return RecortaNaWindow(a, b);
    }
    // The segment, already projected, clipped to the window by the chosen algorithm.
    bool RecortaNaWindow(TXYZ& a, TXYZ& b) const {
        if (algoritmo_ == TAlgoritmoRecorte::CohenSutherland) return TClipping::ClipSegmento(a, b, limites_);
        return RecortaLiangBarsky(a, b, limites_);
    }
    // The point as drawn, when it lies in front and, projected in perspective mode,
    // inside the window.
    bool Ponto(TXYZ& p) const;

    // Whether a segment between the point and any other such point is drawn exactly
    // as it is: the point plainly in front, projected in perspective mode, finite and
    // inside the window (no border is crossed). visto is where it is seen, the
    // answer either way; no branch on the point, so that a table of vertices is
    // tested in one straight pass.
    bool Interior(const TXYZ& p, TXYZ& visto) const {
        const bool frente = (p.Z >= distancia_) & (!perspectiva_ | (p.Z <= MaiorFinito));
        visto = perspectiva_ ? Projeta(p) : p;
        // x − x is 0 for a finite x only; strict border tests as in TClipping::Codigo.
        return frente & (visto.X - visto.X == 0) & (visto.Y - visto.Y == 0) & (visto.X >= limites_.XMin) &
               (visto.X <= limites_.XMax) & (visto.Y >= limites_.YMin) & (visto.Y <= limites_.YMax);
    }

    // Whether every passage is recorded into a trace.
    bool Rastreando() const { return rastro_ != nullptr; }

    // The same pipeline, recording every passage into the trace, which must
    // outlive it.
    TPipeline Rastreando(TRastro& rastro) const {
        TPipeline copia = *this;
        copia.rastro_ = &rastro;
        return copia;
    }

private:
    bool SegmentoCompleto(TXYZ& a, TXYZ& b) const;
    // A new passage of the traced object, or none.
    TPassagem* NovaPassagem(bool ponto, const TXYZ& a, const TXYZ& b) const;
    // Says where the passage stopped, and returns false: nothing is drawn.
    static bool Fim(TPassagem* passagem, TPassagem::TFim fim);
    static constexpr double MaiorFinito = std::numeric_limits<double>::max();

    bool perspectiva_;
    double distancia_;
    TRetanguloWindow limites_;
    TAlgoritmoRecorte algoritmo_;
    TRastro* rastro_ = nullptr;
};
