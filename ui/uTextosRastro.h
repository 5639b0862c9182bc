#pragma once
#include <QString>

#include "viewing/uRastro.h"
#include "viewing/uViewport.h"

class TCena;

// The texts of the trace window: every number as the fields read it back (all its
// digits, the user's decimal separator, no grouping).
namespace TextosRastro {

QString Numero(double valor);
QString Coordenadas(const TXYZ& p);
// The passage's two ends (a point's one).
QString Extremos(const TPassagem& passagem, const TXYZ (&extremos)[2]);
// The region code with the borders it names: "5 (esquerda, abaixo)", "0 (dentro)".
QString Codigo(int codigo);
// The pixel the point lands on, or "nenhum".
QString Pixel(const TMapeamento& mapeamento, const TXYZ& p);
// How far the passage got and why it stopped.
QString Motivo(const TPassagem& passagem, const TCena& cena);

// The border k of Liang–Barsky's numbers and of the region code's bits (0 left,
// 1 right, 2 bottom, 3 top).
QString Borda(int k);
// One of Liang–Barsky's numbers: a zero without its sign (p = −dx gives −0), a
// NaN (no crossing: the segment runs along the border) as "—".
QString NumeroDeBorda(double valor);
// What border k's numbers make of it: a candidate for t0 or for t1, or a
// parallel border with the segment inside or outside it.
QString Papel(const TPassosLiangBarsky& passos, int k);
// What Liang–Barsky concluded from its numbers about the projected segment a → b.
QString Veredito(const TPassosLiangBarsky& passos, const TXYZ (&projetada)[2]);

}  // namespace TextosRastro
