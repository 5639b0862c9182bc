#pragma once
#include <memory>

#include "history/uPasso.h"

class TObjeto;

// An object put in another's slot (an edited object): the two change places, and
// the one out of the display file is held by the step.
class TPassoSubstituicao : public TPasso {
public:
    // Puts novo in the slot and keeps the object it replaces.
    static std::unique_ptr<TPassoSubstituicao> Executa(const QString& nome, TCena& cena, TVistaCena& vista, int slot,
                                                       std::unique_ptr<TObjeto> novo);
    ~TPassoSubstituicao() override;

    std::size_t Bytes() const override;

private:
    TPassoSubstituicao(const QString& nome, TCena& cena, TVistaCena& vista, int slot);

    void Desfaz() override { Troca(); }
    void Refaz() override { Troca(); }
    void Troca();

    int slot_;
    std::unique_ptr<TObjeto> fora_;
};
