#pragma once
#include <memory>
#include <vector>

#include "history/uPasso.h"

class TObjeto;

// Objects joining or leaving the display file at consecutive slots: an added object,
// an imported model, a deleted entry. The objects themselves move in and out; while
// they are out of the display file the step holds them.
class TPassoDisplayFile : public TPasso {
public:
    // The objects that have just been put in slots slot to slot + quantidade − 1.
    static std::unique_ptr<TPassoDisplayFile> Inclusao(const QString& nome, TCena& cena, TVistaCena& vista, int slot,
                                                       int quantidade);
    // Takes the object out of slot; out of memory, it stays there.
    static std::unique_ptr<TPassoDisplayFile> Exclusao(const QString& nome, TCena& cena, TVistaCena& vista, int slot);
    ~TPassoDisplayFile() override;

    std::size_t Bytes() const override;

private:
    TPassoDisplayFile(const QString& nome, TCena& cena, TVistaCena& vista, int slot, int quantidade, bool incluidos);

    void Desfaz() override;
    void Refaz() override;
    void Insere();
    void Retira();

    int slot_, quantidade_;
    bool incluidos_;  // whether the step, done, has the objects in the display file
    std::vector<std::unique_ptr<TObjeto>> fora_;
    std::size_t bytesFora_ = 0;  // what the objects of fora_ hold
};
