#include "history/uFaixasDaCena.h"

#include <algorithm>

#include "viewing/uCena.h"
#include "viewing/uCoordenadas.h"

std::vector<TFaixaDaCena> FaixasDe(const TCena& cena) {
    constexpr std::size_t MaximoDeFaixas = 32, MinimoDeValores = 1 << 16;
    constexpr int Adiante = 8;
    // Each object asked once, a few slots ahead of its count: the objects of a large
    // scene lie apart in memory, and their counts are then cut from a list in order.
    const int objetos = cena.NumObjetos();
    std::vector<std::size_t> valores(static_cast<std::size_t>(objetos));
    std::size_t total = 0;
    for (int slot = 1; slot <= objetos; ++slot) {
        if (slot + Adiante <= objetos) PedeCabecalho(cena.DisplayFile(slot + Adiante));
        total += valores[slot - 1] = NumCoordenadas(cena, slot);
    }
    const std::size_t porFaixa = std::max(MinimoDeValores, total / MaximoDeFaixas + 1);
    std::vector<TFaixaDaCena> faixas;
    std::size_t inicio = 0, naFaixa = 0;
    for (int slot = 1, primeiro = 1; slot <= objetos; ++slot) {
        naFaixa += valores[slot - 1];
        if (naFaixa < porFaixa && slot < objetos) continue;
        faixas.push_back({primeiro, slot, inicio, naFaixa});
        primeiro = slot + 1;
        inicio += naFaixa;
        naFaixa = 0;
    }
    return faixas;
}
