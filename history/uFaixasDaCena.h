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
// side by side: a few for each thread, so that a thread the machine holds back
// holds back only a small part of the work while the others take the rest; none
// below so many coordinates, and none for an empty display file.
std::vector<TFaixaDaCena> FaixasDe(const TCena& cena);

// trabalho(faixa) for each of the runs, side by side on the kept helper threads
// (NosAjudantes): trabalho must neither throw nor allocate, which also makes it
// all or nothing, since the call itself cannot fail.
template <class Faixa, class Trabalho>
void EmCadaFaixa(std::vector<Faixa>& faixas, Trabalho trabalho) {
    if (faixas.size() == 1) {
        trabalho(faixas.front());
        return;
    }
    const auto cada = [&](std::size_t k) { trabalho(faixas[k]); };
    // One reference captured, which the function holds without allocating.
    NosAjudantes(faixas.size(), [&cada](std::size_t k) { cada(k); });
}
