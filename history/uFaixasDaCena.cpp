#include "history/uFaixasDaCena.h"

#include <algorithm>

#include "viewing/uCena.h"
#include "viewing/uCoordenadas.h"

std::vector<TFaixaDaCena> FaixasDe(const TCena& cena) {
    constexpr std::size_t MaximoDeFaixas = 8, MinimoDeValores = 1 << 16;
    const std::size_t porFaixa = std::max(MinimoDeValores, NumCoordenadas(cena) / MaximoDeFaixas + 1);
    std::vector<TFaixaDaCena> faixas;
    std::size_t inicio = 0, valores = 0;
    for (int slot = 1, primeiro = 1; slot <= cena.NumObjetos(); ++slot) {
        valores += NumCoordenadas(cena, slot);
        if (valores < porFaixa && slot < cena.NumObjetos()) continue;
        faixas.push_back({primeiro, slot, inicio, valores});
        primeiro = slot + 1;
        inicio += valores;
        valores = 0;
    }
    return faixas;
}
