#include "ui/uArraste.h"

#include "ui/uComandosVista.h"
#include "history/uPassoNavegacao.h"
#include "viewing/uCena.h"
#include "viewing/uCoordenadas.h"
#include "viewing/uNavegacao.h"

TArraste::TArraste(TCena& cena, const TViewport& viewport, double xv, double yv)
    : cena_(cena),
      viewport_(viewport),
      inicio_(PontoDoMundo(viewport, cena.Window(), xv, yv)),
      antes_(CoordenadasDe(cena)) {}

TPontoMundo TArraste::Deslocamento(double xv, double yv) const {
    const TPontoMundo agora = PontoDoMundo(viewport_, cena_.Window(), xv, yv);
    return {agora.X - inicio_.X, agora.Y - inicio_.Y};
}

bool TArraste::Desloca(double xv, double yv) {
    const TPontoMundo deslocamento = Deslocamento(xv, yv);
    if (deslocamento.X == aplicado_.X && deslocamento.Y == aplicado_.Y) return false;
    // From the scene of the press each time, so that no rounding piles up.
    RestauraCoordenadas(cena_, antes_);
    Arrastar(cena_, deslocamento.X, deslocamento.Y);
    aplicado_ = deslocamento;
    return true;
}

void TArraste::Conclui(TComandosVista& comandos) {
    RestauraCoordenadas(cena_, antes_);
    comandos.Registra(TPassoNavegacao::Executa(QStringLiteral("Arrastar"), cena_, comandos,
                                               TNavegacao::Arraste(aplicado_.X, aplicado_.Y)));
}
