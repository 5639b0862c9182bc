#pragma once
#include <optional>

#include "model/uObjeto.h"
#include "model/uXYZ.h"
#include "viewing/uWindow.h"

class TCena;

// Bringing objects into view. Fitting changes the objects themselves (an imported
// model); framing moves every object as navigation does and zooms the window.

// The box of the finite points of some objects (their vertices and control points,
// whose hull holds every curve and surface drawn from them).
struct TCaixa {
    double XMin, XMax, YMin, YMax, ZMin, ZMax;
};

class TMedidaCaixa {
public:
    void Inclui(const TObjeto& objeto);
    // None while no finite point has been seen.
    const std::optional<TCaixa>& Caixa() const { return caixa_; }

private:
    std::optional<TCaixa> caixa_;
};

// Of every object of the display file; of one slot.
std::optional<TCaixa> CaixaDaCena(const TCena& cena);
std::optional<TCaixa> CaixaDoSlot(const TCena& cena, int slot);

// How much of the window's matching side the box's larger side fills once fitted
// or framed.
inline constexpr double Preenchimento = 0.9;

// One uniform scale and a translation that put a box centred in the window, its
// nearest point at Z = 0 and its larger side filling about Preenchimento of the
// window's matching side. The scale is rounded to two significant digits, so that
// the user reads a plain number and coordinates stay simple; a box with no extent
// in X or Y keeps its size.
struct TAjuste {
    double Escala;
    double Dx, Dy, Dz;  // taken off first, from the box's centre and nearest point
    double Cx, Cy;      // put on last: the window's centre
};
TAjuste AjusteNaWindow(const TCaixa& caixa, const TRetanguloWindow& window);

// The fit applied through the object's own transformations: translated to the
// origin, scaled about it, translated to the window's centre.
void Ajusta(TObjeto& objeto, const TAjuste& ajuste);

// Framing a box: every object is moved (as the move buttons do) so that the box
// is centred on the window, its nearest point on the projection plane, and the
// window takes the zoom steps that make the box fill about Preenchimento of it,
// stopping at the zoom limit. The window's bounds are set once, with the sum of
// the steps.
void Enquadrar(TCena& cena, const TCaixa& caixa);

// What framing the box does: the move of every object and the window's bounds
// after it (the same bounds when no step is taken).
struct TEnquadramento {
    TXYZ Deslocamento;
    TRetanguloWindow Limites;
};
TEnquadramento EnquadramentoDe(const TCena& cena, const TCaixa& caixa);
