#include "model/uPoligono.h"

TPoligono::TPoligono(std::string Nome) : TObjetoPontos(std::move(Nome), "Poligono") {}
