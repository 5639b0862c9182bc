#pragma once
#include "model/uClasse.h"
#include "model/uObjeto.h"

// The object's exact class; a class derived from one of the kinds is Outra.
TClasse ClasseDe(const TObjeto& objeto);
