#pragma once
#include <memory>

#include "history/uPasso.h"
#include "viewing/uWindow.h"
#include "viewing/uNavegacao.h"

// A zoom step: only the window's four bounds change, and the step keeps them as they
// were before and after.
class TPassoZoom : public TPasso {
public:
    // Takes the step. One that is refused at the limit shows its message and leaves the
    // bounds exactly as they were: no step then.
    static std::unique_ptr<TPassoZoom> Executa(const QString& nome, TCena& cena, TVistaCena& vista, TZoom zoom);

private:
    TPassoZoom(const QString& nome, TCena& cena, TVistaCena& vista, TRetanguloWindow antes, TRetanguloWindow depois)
        : TPasso(nome, cena, vista), antes_(antes), depois_(depois) {}

    std::size_t Bytes() const override { return sizeof(*this); }
    void Desfaz() override;
    void Refaz() override;

    TRetanguloWindow antes_, depois_;
};
