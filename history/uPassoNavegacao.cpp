#include "history/uPassoNavegacao.h"

#include "history/uVistaCena.h"
#include "viewing/uCena.h"
#include "viewing/uCoordenadas.h"

TPassoNavegacao::TPassoNavegacao(const QString& nome, TCena& cena, TVistaCena& vista, TComando comando)
    : TPasso(nome, cena, vista),
      coordenadas_(CoordenadasDe(cena)),
      limites_(cena.Window().Limites()),
      perspectiva_(cena.Perspectiva),
      distancia_(cena.Distancia),
      comando_(std::move(comando)) {}

std::unique_ptr<TPassoNavegacao> TPassoNavegacao::Executa(const QString& nome, TCena& cena, TVistaCena& vista,
                                                          TComando comando) {
    std::unique_ptr<TPassoNavegacao> passo(new TPassoNavegacao(nome, cena, vista, std::move(comando)));
    try {
        passo->comando_(cena);
        if (passo->MudouACena()) return passo;
    } catch (...) {
        passo->RestauraAntes();
        throw;
    }
    passo->Desfaz();
    return nullptr;
}

std::size_t TPassoNavegacao::Bytes() const { return sizeof(*this) + coordenadas_.capacity() * sizeof(double); }

bool TPassoNavegacao::MudouACena() {
    const TRetanguloWindow agora = Cena().Window().Limites();
    return Cena().Perspectiva != perspectiva_ || Cena().Distancia != distancia_ || agora.XMin != limites_.XMin ||
           agora.XMax != limites_.XMax || agora.YMin != limites_.YMin || agora.YMax != limites_.YMax ||
           !MesmosValores(CoordenadasDe(Cena()), coordenadas_);
}

void TPassoNavegacao::RestauraAntes() {
    RestauraCoordenadas(Cena(), coordenadas_);
    Cena().Window().DefineLimites(limites_);
    Cena().Perspectiva = perspectiva_;
    Cena().Distancia = distancia_;
}

void TPassoNavegacao::Desfaz() {
    RestauraAntes();
    Vista().ProjecaoRestaurada();
}

void TPassoNavegacao::Refaz() {
    try {
        comando_(Cena());
    } catch (...) {
        RestauraAntes();
        throw;
    }
    Vista().ProjecaoRestaurada();
}
