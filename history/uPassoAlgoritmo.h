#pragma once
#include <memory>

#include "history/uPasso.h"
#include "viewing/uClipping.h"

// The choice of the line-clipping algorithm: the step keeps the choice before it.
class TPassoAlgoritmo : public TPasso {
public:
    // Makes the choice; none when the scene has it already (no step then).
    static std::unique_ptr<TPassoAlgoritmo> Executa(const QString& nome, TCena& cena, TVistaCena& vista,
                                                    TAlgoritmoRecorte algoritmo);
    std::size_t Bytes() const override { return sizeof(*this); }

private:
    TPassoAlgoritmo(const QString& nome, TCena& cena, TVistaCena& vista, TAlgoritmoRecorte antes,
                    TAlgoritmoRecorte depois)
        : TPasso(nome, cena, vista), antes_(antes), depois_(depois) {}

    void Desfaz() override;
    void Refaz() override;

    TAlgoritmoRecorte antes_, depois_;
};
