#pragma once
#include <QString>
#include <cstddef>

class TCena;
class TObjeto;
class TVistaCena;

// Roughly what an object holds in memory.
std::size_t BytesDoObjeto(const TObjeto& objeto);

// One step of the history: a command that changed the scene, kept once it has been
// carried out. Undoing it gives back exactly the state before; redoing it gives back
// exactly the state after. Either ends with one redraw. A change that runs out of
// memory leaves the scene as it was, and the exception goes on.
class TPasso {
public:
    virtual ~TPasso() = default;
    TPasso(const TPasso&) = delete;
    TPasso& operator=(const TPasso&) = delete;

    const QString& Nome() const { return nome_; }
    void Desfazer();
    void Refazer();
    // Roughly how many bytes the step keeps now, besides what the scene holds.
    virtual std::size_t Bytes() const = 0;

protected:
    TPasso(const QString& nome, TCena& cena, TVistaCena& vista) : nome_(nome), cena_(cena), vista_(vista) {}

    virtual void Desfaz() = 0;
    virtual void Refaz() = 0;

    TCena& Cena() { return cena_; }
    TVistaCena& Vista() { return vista_; }

private:
    QString nome_;
    TCena& cena_;
    TVistaCena& vista_;
};
