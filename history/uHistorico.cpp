#include "history/uHistorico.h"

#include <QUndoCommand>
#include <vector>

#include "history/uPasso.h"

namespace {

// A step as the undo stack holds it. The step is shared so that it can outlive its
// entry: dropping the oldest steps builds the stack anew from the entries' steps.
class TEntrada : public QUndoCommand {
public:
    TEntrada(std::shared_ptr<TPasso> passo, bool feito) : QUndoCommand(passo->Nome()), passo_(std::move(passo)), feito_(feito) {}

    void undo() override { passo_->Desfazer(); }
    // The first call comes from the push, when the command has already run.
    void redo() override {
        if (feito_) {
            feito_ = false;
            return;
        }
        passo_->Refazer();
    }

    const std::shared_ptr<TPasso>& Passo() const { return passo_; }

private:
    std::shared_ptr<TPasso> passo_;
    bool feito_;
};

const TEntrada& EntradaEm(const QUndoStack& pilha, int i) { return static_cast<const TEntrada&>(*pilha.command(i)); }

}  // namespace

THistorico::THistorico() { pilha_.setUndoLimit(LimitePassos); }

THistorico::~THistorico() = default;

void THistorico::Registra(std::unique_ptr<TPasso> passo) {
    if (!passo) return;
    TPasso& feito = *passo;
    std::shared_ptr<TPasso> compartilhado;
    std::unique_ptr<TEntrada> entrada;
    try {
        compartilhado = std::move(passo);  // on failure passo keeps it
        entrada = std::make_unique<TEntrada>(compartilhado, true);
        pilha_.push(entrada.get());
        entrada.release();  // the stack owns its entries
    } catch (const std::bad_alloc&) {
        // Once in the stack the step is kept, whatever failed after (the menu's text).
        if (entrada && pilha_.count() > 0 && pilha_.command(pilha_.count() - 1) == entrada.get()) {
            entrada.release();
            return;
        }
        feito.Desfazer();  // still alive: passo or compartilhado holds it
        throw;
    }
    if (const int primeiro = PrimeiroNoOrcamento(); primeiro > 0) {
        try {
            DescartaAte(primeiro);
        } catch (const std::bad_alloc&) {
            // Not dropped: the steps stay, and the command has been done all the same.
        }
    }
}

std::size_t THistorico::Bytes() const {
    std::size_t total = 0;
    for (int i = 0; i < pilha_.count(); ++i) total += EntradaEm(pilha_, i).Passo()->Bytes();
    return total;
}

int THistorico::PrimeiroNoOrcamento() const {
    std::size_t total = 0;
    for (int i = pilha_.count() - 1; i >= 0; --i) {
        total += EntradaEm(pilha_, i).Passo()->Bytes();
        if (total > orcamento_) return i == pilha_.count() - 1 ? i : i + 1;
    }
    return 0;
}

// Called just after a push, when every step of the stack is done: the stack is built
// again from the steps kept, with the clean state where it was, or none when it was
// among the dropped.
void THistorico::DescartaAte(int primeiro) {
    const int limpo = pilha_.cleanIndex() - primeiro;
    std::vector<std::unique_ptr<TEntrada>> mantidas;
    mantidas.reserve(static_cast<std::size_t>(pilha_.count() - primeiro));
    for (int i = primeiro; i < pilha_.count(); ++i)
        mantidas.push_back(std::make_unique<TEntrada>(EntradaEm(pilha_, i).Passo(), true));
    pilha_.clear();
    if (limpo < 0) pilha_.resetClean();
    for (std::size_t i = 0; i < mantidas.size(); ++i) {
        pilha_.push(mantidas[i].release());
        if (static_cast<int>(i) + 1 == limpo) pilha_.setClean();
    }
}
