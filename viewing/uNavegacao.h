#pragma once
#include "model/uRotacao.h"
#include "viewing/uCena.h"

// The navigation commands as they change the scene. Only the zoom changes the
// window; the moves and the window rotation transform every object of the display
// file by the opposite amount, so the window stays centred on the origin.

enum class TMovimento { Direita, Esquerda, Cima, Baixo, Aproximar, Afastar };
enum class TZoom { Mais, Menos };  // "Zoom +" narrows the window, "Zoom -" widens it
// The projection as a control picks it; the scene keeps it as TCena::Perspectiva.
enum class TProjecao { Paralela, Perspectiva };
inline TProjecao ProjecaoDe(const TCena& cena) {
    return cena.Perspectiva ? TProjecao::Perspectiva : TProjecao::Paralela;
}

inline constexpr double PassoMovimento = 10.0;
inline constexpr double PassoZoom = 20.0;

// Moves the view: every object is translated by 10 the other way.
void Mover(TCena& cena, TMovimento movimento);

// Pans the view with the cursor: every object is translated by (dx, dy, 0), the
// world distance the cursor moved on the projection plane.
void Arrastar(TCena& cena, double dx, double dy);

// Turns the window by angulo degrees about the axis: every object turns by −angulo
// about the origin (by (−angulo) mod 360 when −angulo does not fit).
void RotacionarWindow(TCena& cena, TEixo eixo, int angulo);

// One zoom step: each bound moves by 20. When the window would become too small,
// shows "Limite já alcançado" and takes the opposite step, which never falls back
// again. Returns false when the step was refused.
bool Zoom(TCena& cena, TZoom zoom);

// Whether that step would leave the window too small (and so be refused), told
// without taking it.
bool ZoomNoLimite(const TWindow& window, TZoom zoom);

// How many of so many steps can be taken in a row from these bounds before the
// limit refuses one.
int PassosAteOLimite(TRetanguloWindow limites, TZoom zoom, int passos);

// Zooms about the world point (x, y) instead of the window's centre: the window
// takes the steps (as many as the limit allows), then every object moves by the
// difference between (x, y) and the point that now lies where it lay in the window,
// so that what was at (x, y) stays under the same pixel.
void ZoomNoPonto(TCena& cena, TZoom zoom, int passos, double x, double y);

// Switches between parallel and perspective projection; entering perspective moves
// every object 50 along +Z, leaving it moves them back. Returns false when the
// scene was already in that mode (nothing changes then).
bool DefinirProjecao(TCena& cena, bool perspectiva);
