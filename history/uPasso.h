#pragma once
#include <QUndoCommand>

class TCena;
class TVistaCena;

// One step of the history: a command that changed the scene, pushed once it has
// been carried out. Undoing it gives back exactly the state before; redoing it
// gives back exactly the state after. Either ends with one redraw.
class TPasso : public QUndoCommand {
public:
    void undo() final;
    // The first call comes from the push, when the command has already run.
    void redo() final;

protected:
    TPasso(const QString& nome, TCena& cena, TVistaCena& vista) : QUndoCommand(nome), cena_(cena), vista_(vista) {}

    virtual void Desfaz() = 0;
    virtual void Refaz() = 0;

    TCena& Cena() { return cena_; }
    TVistaCena& Vista() { return vista_; }

private:
    TCena& cena_;
    TVistaCena& vista_;
    bool jaFeito_ = true;
};
