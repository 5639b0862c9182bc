#include "history/uPasso.h"

#include "history/uVistaCena.h"
#include "viewing/uCoordenadas.h"

void TPasso::Desfazer() {
    Desfaz();
    vista_.Redesenha();
}

void TPasso::Refazer() {
    Refaz();
    vista_.Redesenha();
}

std::size_t BytesDoObjeto(const TObjeto& objeto) {
    // Each point an object of its own, with its name and kind: some 32 bytes a coordinate.
    constexpr std::size_t PorObjeto = 128, PorCoordenada = 32;
    return PorObjeto + PorCoordenada * NumCoordenadas(objeto);
}
