#include "history/uPassoDisplayFile.h"

#include "history/uVistaCena.h"
#include "viewing/uCena.h"
#include "viewing/uCoordenadas.h"

TPassoDisplayFile::TPassoDisplayFile(const QString& nome, TCena& cena, TVistaCena& vista, int slot, int quantidade,
                                     bool incluidos)
    : TPasso(nome, cena, vista), slot_(slot), quantidade_(quantidade), incluidos_(incluidos) {}

TPassoDisplayFile::~TPassoDisplayFile() = default;

std::unique_ptr<TPassoDisplayFile> TPassoDisplayFile::Inclusao(const QString& nome, TCena& cena, TVistaCena& vista,
                                                               int slot, int quantidade) {
    std::unique_ptr<TPassoDisplayFile> passo(new TPassoDisplayFile(nome, cena, vista, slot, quantidade, true));
    // Room for taking the objects out again, so that undoing cannot fail half way.
    passo->fora_.reserve(static_cast<std::size_t>(quantidade));
    return passo;
}

std::unique_ptr<TPassoDisplayFile> TPassoDisplayFile::Exclusao(const QString& nome, TCena& cena, TVistaCena& vista,
                                                               int slot) {
    std::unique_ptr<TPassoDisplayFile> passo(new TPassoDisplayFile(nome, cena, vista, slot, 1, false));
    passo->fora_.reserve(1);  // so that taking the object out cannot fail once it has left the scene
    passo->bytesFora_ = BytesDoObjeto(cena.DisplayFile(slot));
    passo->fora_.push_back(cena.Retirar(slot));
    return passo;
}

std::size_t TPassoDisplayFile::Bytes() const {
    return sizeof(*this) + fora_.capacity() * sizeof(fora_.front()) + bytesFora_;
}

void TPassoDisplayFile::Desfaz() { incluidos_ ? Retira() : Insere(); }

void TPassoDisplayFile::Refaz() { incluidos_ ? Insere() : Retira(); }

// The display file had room for these objects before they left it: putting them back
// allocates nothing.
void TPassoDisplayFile::Insere() {
    for (int i = 0; i < quantidade_; ++i) Cena().Inserir(slot_ + i, std::move(fora_[static_cast<std::size_t>(i)]));
    fora_.clear();
    bytesFora_ = 0;
    Vista().EntradasIncluidas(slot_, quantidade_);
}

void TPassoDisplayFile::Retira() {
    fora_.resize(static_cast<std::size_t>(quantidade_));  // before anything leaves the scene
    std::size_t bytes = 0;
    // From the last, so that no slot moves while the others are taken.
    for (int i = quantidade_ - 1; i >= 0; --i) {
        bytes += BytesDoObjeto(Cena().DisplayFile(slot_ + i));
        fora_[static_cast<std::size_t>(i)] = Cena().Retirar(slot_ + i);
    }
    bytesFora_ = bytes;
    Vista().EntradasRetiradas(slot_, quantidade_);
}
