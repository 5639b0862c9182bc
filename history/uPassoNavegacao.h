#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "history/uPasso.h"
#include "viewing/uWindow.h"

// A command that changes the coordinates of every object and perhaps the projection
// or the window (the moves, the window rotation, the projection switch, framing).
// The step keeps only the state before; redoing runs the command again on it, and
// the same arithmetic on the same bits gives the same bits.
class TPassoNavegacao : public TPasso {
public:
    using TComando = std::function<void(TCena&)>;

    // Runs comando on the scene. When it left every coordinate, the projection and
    // the window as they were in value (an empty display file, a turn by 0), the
    // scene is put back bit for bit and there is no step.
    static std::unique_ptr<TPassoNavegacao> Executa(const QString& nome, TCena& cena, TVistaCena& vista,
                                                    TComando comando);

private:
    TPassoNavegacao(const QString& nome, TCena& cena, TVistaCena& vista, TComando comando);

    std::size_t Bytes() const override;
    void Desfaz() override;
    // Runs the command again; one that throws leaves the state before.
    void Refaz() override;
    bool MudouACena();
    void RestauraAntes();

    std::vector<double> coordenadas_;
    TRetanguloWindow limites_;
    bool perspectiva_;
    double distancia_;
    TComando comando_;
};
