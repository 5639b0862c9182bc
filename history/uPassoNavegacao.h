#pragma once
#include <memory>
#include <vector>

#include "history/uCorrecoes.h"
#include "history/uPasso.h"
#include "viewing/uNavegacao.h"
#include "viewing/uWindow.h"

// A command that changes the coordinates of every object by one map and perhaps
// the projection or the window (the moves, the drag, the window rotation, the
// projection switch, framing). Undoing applies the map's inverse to every point
// and puts right, bit for bit, the few values that its rounding does not give
// back, which are all the step keeps of the points (TCorrecoes), then puts back
// the projection and the window's bounds; redoing applies the map again, and the
// same arithmetic on the same bits gives the same bits.
class TPassoNavegacao : public TPasso {
public:
    // Carries out the command. When it would leave every coordinate, the projection
    // and the window as they are in value (an empty display file, a turn by 0), the
    // scene is left untouched and there is no step. Running out of memory while the
    // step is made leaves the scene as it was.
    static std::unique_ptr<TPassoNavegacao> Executa(const QString& nome, TCena& cena, TVistaCena& vista,
                                                    TNavegacao navegacao);

    // The step itself and the corrections it keeps.
    std::size_t Bytes() const override;

    // A run of slots of the display file and the corrections of its points. A large
    // scene is worked on a run per thread, the runs of about the same size.
    struct TPedaco {
        int Primeiro, Ultimo;
        TCorrecoes Correcoes;
    };

private:
    TPassoNavegacao(const QString& nome, TCena& cena, TVistaCena& vista, TNavegacao navegacao, TMapaDosPontos mapa,
                    std::vector<TPedaco> pedacos);

    void Desfaz() override;
    void Refaz() override;
    // The command on the scene as it is before it: the points, then the rest.
    void Aplica();
    void AplicaProjecaoEWindow();

    TNavegacao navegacao_;
    TMapaDosPontos mapa_;
    std::vector<TPedaco> pedacos_;
    TRetanguloWindow limites_;
    bool perspectiva_;
    double distancia_;
};
