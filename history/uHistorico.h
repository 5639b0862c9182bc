#pragma once
#include <QUndoStack>
#include <cstddef>
#include <memory>

class TPasso;

// The history of a scene: Qt's undo stack of its steps, holding at most the latest
// LimitePassos of them and, in all, about Orcamento() bytes. A new step that takes
// the history past its budget drops the oldest steps, never the new one: a command
// fails for want of memory only when memory really runs out.
class THistorico {
public:
    static constexpr int LimitePassos = 100;
    static constexpr std::size_t OrcamentoPadrao = std::size_t{1} << 30;

    THistorico();
    ~THistorico();

    // What the "Editar" menu's actions and the tests look at.
    QUndoStack& Pilha() { return pilha_; }
    const QUndoStack& Pilha() const { return pilha_; }

    // Keeps a step that has been carried out as the newest one; none, nothing. When
    // keeping it runs out of memory, the step is undone and the exception goes on.
    void Registra(std::unique_ptr<TPasso> passo);
    void Desfaz() { pilha_.undo(); }
    void Refaz() { pilha_.redo(); }
    // Drops every step: the scene as it now is begins a new history, unmodified.
    void Limpa() { pilha_.clear(); }

    std::size_t Orcamento() const { return orcamento_; }
    void DefineOrcamento(std::size_t bytes) { orcamento_ = bytes; }
    // What the steps now keep, together.
    std::size_t Bytes() const;

private:
    // The first step that the budget can keep, the newest always included.
    int PrimeiroNoOrcamento() const;
    void DescartaAte(int primeiro);

    QUndoStack pilha_;
    std::size_t orcamento_ = OrcamentoPadrao;
};
