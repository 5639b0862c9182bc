#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "history/uPasso.h"

class TObjeto;

// A transformation of one object through the transformation dialog. The step keeps
// that object's coordinates before and after: the dialog's fields may have changed
// by the time the step is redone.
class TPassoTransformacao : public TPasso {
public:
    using TTransformacao = std::function<void(TObjeto&)>;

    // Transforms the object of the slot. A transformation that throws (or runs out of
    // memory) leaves the object exactly as it was and the exception goes on; one that leaves every
    // coordinate as it was in value puts back its bits and makes no step.
    static std::unique_ptr<TPassoTransformacao> Executa(const QString& nome, TCena& cena, TVistaCena& vista, int slot,
                                                        const TTransformacao& transformacao);

private:
    TPassoTransformacao(const QString& nome, TCena& cena, TVistaCena& vista, int slot, std::vector<double> antes,
                        std::vector<double> depois);

    std::size_t Bytes() const override;
    void Desfaz() override;
    void Refaz() override;

    int slot_;
    std::vector<double> antes_, depois_;
};
