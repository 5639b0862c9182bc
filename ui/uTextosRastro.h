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

// One number per border of a Liang–Barsky cut (left; right; bottom; top); a zero
// is written without its sign, and a NaN (no crossing) as "—".
QString PorBorda(const double (&valores)[TPassosLiangBarsky::NumBordas]);
// What Liang–Barsky concluded from its numbers about the projected segment a → b.
QString Veredito(const TPassosLiangBarsky& passos, const TXYZ (&projetada)[2]);

}  // namespace TextosRastro
