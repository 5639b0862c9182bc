/*
 * One exchange serves doing, undoing and redoing: the held object and the one in the slot change
 * places, so two exchanges bring the first back.
 */
#include "history/uPassoSubstituicao.h"

#include "history/uVistaCena.h"
#include "viewing/uCena.h"

TPassoSubstituicao::TPassoSubstituicao(const QString& nome, TCena& cena, TVistaCena& vista, int slot)
    : TPasso(nome, cena, vista), slot_(slot) {}

// Defined here because deleting through the unique_ptr needs TObjeto complete; the header only
// declares it.
TPassoSubstituicao::~TPassoSubstituicao() = default;

std::unique_ptr<TPassoSubstituicao> TPassoSubstituicao::Executa(const QString& nome, TCena& cena, TVistaCena& vista,
                                                                int slot, std::unique_ptr<TObjeto> novo) {
    std::unique_ptr<TPassoSubstituicao> passo(new TPassoSubstituicao(nome, cena, vista, slot));
    passo->fora_ = std::move(novo);
    passo->Troca();
    return passo;
}

// Dereferences fora_, so it needs an object there.
std::size_t TPassoSubstituicao::Bytes() const { return sizeof(*this) + BytesDoObjeto(*fora_); }

void TPassoSubstituicao::Troca() {
    fora_ = Cena().Substituir(slot_, std::move(fora_));
    // The line shows the kind and the name, which may have changed.
    Vista().EntradasRetiradas(slot_, 1);
    // Same slot after the removal, so the list keeps its length.
    Vista().EntradasIncluidas(slot_, 1);
}
