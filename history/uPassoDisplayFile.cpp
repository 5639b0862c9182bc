#include "history/uPassoDisplayFile.h"

#include "history/uVistaCena.h"
#include "viewing/uCena.h"

TPassoDisplayFile::TPassoDisplayFile(const QString& nome, TCena& cena, TVistaCena& vista, int slot, int quantidade,
                                     bool incluidos)
    : TPasso(nome, cena, vista), slot_(slot), quantidade_(quantidade), incluidos_(incluidos) {}

TPassoDisplayFile::~TPassoDisplayFile() = default;

std::unique_ptr<TPassoDisplayFile> TPassoDisplayFile::Inclusao(const QString& nome, TCena& cena, TVistaCena& vista,
                                                               int slot, int quantidade) {
    return std::unique_ptr<TPassoDisplayFile>(new TPassoDisplayFile(nome, cena, vista, slot, quantidade, true));
}

std::unique_ptr<TPassoDisplayFile> TPassoDisplayFile::Exclusao(const QString& nome, TCena& cena, TVistaCena& vista,
                                                               int slot, std::unique_ptr<TObjeto> objeto) {
    std::unique_ptr<TPassoDisplayFile> passo(new TPassoDisplayFile(nome, cena, vista, slot, 1, false));
    passo->fora_.push_back(std::move(objeto));
    return passo;
}

void TPassoDisplayFile::Desfaz() { incluidos_ ? Retira() : Insere(); }

void TPassoDisplayFile::Refaz() { incluidos_ ? Insere() : Retira(); }

void TPassoDisplayFile::Insere() {
    for (int i = 0; i < quantidade_; ++i) Cena().Inserir(slot_ + i, std::move(fora_[static_cast<std::size_t>(i)]));
    fora_.clear();
    Vista().EntradasIncluidas(slot_, quantidade_);
}

void TPassoDisplayFile::Retira() {
    fora_.resize(static_cast<std::size_t>(quantidade_));
    // From the last, so that no slot moves while the others are taken.
    for (int i = quantidade_ - 1; i >= 0; --i) fora_[static_cast<std::size_t>(i)] = Cena().Retirar(slot_ + i);
    Vista().EntradasRetiradas(slot_, quantidade_);
}
