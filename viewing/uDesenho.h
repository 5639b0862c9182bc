#pragma once
#include <cstdint>
#include <span>

#include "curves/uBezier.h"
#include "curves/uSpline.h"
#include "curves/uSuperficie.h"
#include "model/uObjeto3d.h"
#include "viewing/uCena.h"
#include "viewing/uViewport.h"

// Drawing the visible list. The scene says what to draw in world X and Y (after
// projection); a TDesenhista maps that onto a surface. Curves, surfaces and
// wireframes are turned into segments here, and every segment goes through the
// same steps as a line of the display file: trimmed to the near side, projected in
// perspective mode, clipped to the window.

struct TCor {
    int R, G, B;
    friend bool operator==(const TCor&, const TCor&) = default;
    // From 0xRRGGBB.
    static constexpr TCor De(std::uint32_t rgb) {
        return {static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF), static_cast<int>(rgb & 0xFF)};
    }
};

namespace Cores {
inline constexpr TCor Preto{0, 0, 0};
inline constexpr TCor Verde{0, 128, 0};
inline constexpr TCor Vermelho{255, 0, 0};
inline constexpr TCor Azul{0, 0, 255};
inline constexpr TCor Branco{255, 255, 255};
inline constexpr TCor Marrom{128, 0, 0};
inline constexpr TCor AzulCeu{166, 202, 240};
inline constexpr TCor Roxo{128, 0, 128};
}  // namespace Cores

class TDesenhista {
public:
    virtual ~TDesenhista() = default;
    virtual void CorCaneta(TCor cor) = 0;
    // A point's marker at world (x, y).
    virtual void DesenhaPonto(double x, double y) = 0;
    // The segment from world (x1, y1) to world (x2, y2).
    virtual void DesenhaReta(double x1, double y1, double x2, double y2) = 0;
    // The inside of the closed polygon with these vertices, world X and Y, by the
    // even–odd rule. A drawer that shows only strokes leaves it out.
    virtual void PreenchePoligono(std::span<const TXYZ> vertices, TCor cor) {
        (void)vertices;
        (void)cor;
    }
};

// A painter onto pixels: world coordinates are mapped through the window as it is
// when the painter is made (the one window whose bounds every TWindow shares; the
// painter keeps its mapping, not the window), then go to the nearest pixel, halves
// to even. A segment with an end that is not finite or does not land on an int is
// not drawn. Ends that many segments share are mapped once (PixelDe) and their
// segments drawn between the pixels.
class TDesenhistaPixels : public TDesenhista {
public:
    std::optional<TPixel> PixelDe(double x, double y) const { return ::PixelDe(mapeamento_.Mapeia(x, y)); }
    // The same without a branch: whether the point lands on a pixel, with that pixel
    // in pixel (some pixel when it does not).
    bool CaiEmPixel(double x, double y, TPixel& pixel) const { return ::CaiEmPixel(mapeamento_.Mapeia(x, y), pixel); }
    void DesenhaReta(double x1, double y1, double x2, double y2) final {
        const std::optional<TPixel> a = PixelDe(x1, y1), b = PixelDe(x2, y2);
        if (a && b) DesenhaSegmento(*a, *b);
    }
    // The segment between two pixels, both included.
    virtual void DesenhaSegmento(TPixel a, TPixel b) = 0;
    const TMapeamento& Mapeamento() const { return mapeamento_; }
    // Segments all in the pen's colour, in any order: the same as one at a time.
    virtual void DesenhaSegmentos(std::span<const TParDePixels> segmentos) {
        for (const TParDePixels& s : segmentos) DesenhaSegmento(s.A, s.B);
    }

protected:
    TDesenhistaPixels(const TViewport& viewport, const TWindow& window) : mapeamento_(viewport, window) {}

private:
    TMapeamento mapeamento_;
};

// Draws the visible list in order, each entry over the earlier ones: green for
// names beginning with "Eixo", black otherwise, red for points, each curve in its
// own pens; an object's Aparencia.Traco, when chosen, replaces every one of its
// pens, and a filled polygon's fill comes before its edges.
void DesenhaVisiveis(const TCena& cena, TDesenhista& desenhista);
// Entry i of the visible list alone, as DesenhaVisiveis draws it, with nothing
// recorded for the traced object.
void DesenhaVisivel(const TCena& cena, int i, TDesenhista& desenhista);

void DesenhaBezier(const TCena& cena, const TBezier& curva, TDesenhista& desenhista);
void DesenhaSpline(const TCena& cena, const TSpline& curva, TDesenhista& desenhista);
void DesenhaSuperficie(const TCena& cena, const TSuperficie& superficie, TDesenhista& desenhista);
void DesenhaWireFrame(const TCena& cena, const TObjeto3d& objeto, TDesenhista& desenhista);
