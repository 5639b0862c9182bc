#include "ui/uArraste.h"

#include "document/uDocumento.h"
#include "history/uMapaNoBloco.h"
#include "viewing/uCena.h"
#include "viewing/uCoordenadas.h"
#include "viewing/uNavegacao.h"

namespace {

// Each point put back from the press's values and panned, a point or a block at a time.
template <class Mapa>
struct TRestauraEMove {
    const Mapa mapa;
    const double* valor;
    void operator()(double& x, double& y, double& z) {
        x = valor[0], y = valor[1], z = valor[2];
        valor += 3;
        mapa.Direto(x, y, z);
    }
    void operator()(double* p, std::size_t pontos, std::size_t passo) {
        if (passo == 3) {
            MapaNoBloco::DiretoDe(mapa, valor, p, pontos);
            valor += 3 * pontos;
            return;
        }
        for (std::size_t i = 0; i < pontos; ++i, p += passo) (*this)(p[0], p[1], p[2]);
    }
};

}  // namespace

TArraste::TArraste(TDocumento& documento, double xv, double yv)
    : documento_(documento),
      inicio_(PontoDoMundo(documento.Viewport(), documento.Cena().Window(), xv, yv)),
      antes_(CoordenadasDe(documento.Cena())),
      faixas_(FaixasDe(documento.Cena())) {}

TPontoMundo TArraste::Deslocamento(double xv, double yv) const {
    const TPontoMundo agora = PontoDoMundo(documento_.Viewport(), documento_.Cena().Window(), xv, yv);
    return {agora.X - inicio_.X, agora.Y - inicio_.Y};
}

bool TArraste::Desloca(double xv, double yv) {
    const TPontoMundo deslocamento = Deslocamento(xv, yv);
    if (deslocamento.X == aplicado_.X && deslocamento.Y == aplicado_.Y) return false;
    // From the scene of the press each time, so that no rounding piles up: each
    // point is put back and panned in one pass, by the map the step will keep; a
    // run of the scene per thread, as the step does.
    TCena& cena = documento_.Cena();
    VerificaNumCoordenadas(cena, antes_);
    TNavegacao::Arraste(deslocamento.X, deslocamento.Y).Mapa(cena).Com([&](const auto& mapa) {
        EmCadaFaixa(faixas_, [&](const TFaixaDaCena& faixa) {
            ParaCadaPonto(cena, faixa.Primeiro, faixa.Ultimo, TRestauraEMove{mapa, antes_.data() + faixa.Inicio});
        });
    });
    aplicado_ = deslocamento;
    return true;
}

void TArraste::Conclui() {
    RestauraCoordenadas(documento_.Cena(), antes_);
    documento_.Arrasta(aplicado_.X, aplicado_.Y);
}
