#pragma once
#include "model/uObjeto.h"

// The kinds of object a display file holds, told apart by exact class. Code that
// treats the kinds differently switches on this without a default, so that the
// compiler names every place a new kind must be handled.
enum class TClasse { Ponto, Reta, Poligono, Bezier, Spline, WireFrame, Superficie, Outra };

// The object's exact class; a class derived from one of the kinds is Outra.
TClasse ClasseDe(const TObjeto& objeto);
