#pragma once
#include <cstddef>
#include <vector>

#include "platform/uEmParalelo.h"

class TCena;

// A run of slots of the display file: from Primeiro to Ultimo, holding Valores
// coordinates that start at Inicio in the scene's flat list of them.
struct TFaixaDaCena {
    int Primeiro, Ultimo;
    std::size_t Inicio, Valores;
};

// The scene cut into runs of about the same number of coordinates, to be worked
// on a thread each: as many as the threads that are worth starting, none below so
// many coordinates; none for an empty display file.
std::vector<TFaixaDaCena> FaixasDe(const TCena& cena);

// trabalho(faixa) for each of the runs, each in a thread of its own. What starting
// the threads may throw comes before any work starts, so a work that cannot fail
// is all or nothing.
template <class Faixa, class Trabalho>
void EmCadaFaixa(std::vector<Faixa>& faixas, Trabalho trabalho) {
    if (faixas.size() == 1) {
        trabalho(faixas.front());
        return;
    }
    EmParalelo(faixas.size(), [&](std::size_t k) { trabalho(faixas[k]); });
}
