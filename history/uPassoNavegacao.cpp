#include "history/uPassoNavegacao.h"

#include <cmath>
#include <utility>

#include "history/uVistaCena.h"
#include "viewing/uCena.h"
#include "viewing/uCoordenadas.h"

namespace {

bool MesmoValor(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// What the map's inverse would not give back of the scene's points, worked out
// without touching them; mudou says whether the map changes any value.
TCorrecoes CorrecoesDe(const TCena& cena, const TMapaDosPontos& mapa, bool& mudou) {
    TCorrecoes correcoes;
    std::uint64_t posicao = 0;
    ParaCadaPonto(cena, [&](double x, double y, double z) {
        double nx = x, ny = y, nz = z;
        mapa.Direto(nx, ny, nz);
        mudou = mudou || !MesmoValor(x, nx) || !MesmoValor(y, ny) || !MesmoValor(z, nz);
        double vx = nx, vy = ny, vz = nz;
        mapa.Inverso(vx, vy, vz);
        correcoes.Anota(posicao, x, vx);
        correcoes.Anota(posicao + 1, y, vy);
        correcoes.Anota(posicao + 2, z, vz);
        posicao += 3;
    });
    correcoes.Fecha();
    return correcoes;
}

bool MesmosLimites(const TRetanguloWindow& a, const TRetanguloWindow& b) {
    return a.XMin == b.XMin && a.XMax == b.XMax && a.YMin == b.YMin && a.YMax == b.YMax;
}

}  // namespace

TPassoNavegacao::TPassoNavegacao(const QString& nome, TCena& cena, TVistaCena& vista, TNavegacao navegacao,
                                 TMapaDosPontos mapa, TCorrecoes correcoes)
    : TPasso(nome, cena, vista),
      navegacao_(navegacao),
      mapa_(mapa),
      correcoes_(std::move(correcoes)),
      limites_(cena.Window().Limites()),
      perspectiva_(cena.Perspectiva),
      distancia_(cena.Distancia) {}

std::unique_ptr<TPassoNavegacao> TPassoNavegacao::Executa(const QString& nome, TCena& cena, TVistaCena& vista,
                                                          TNavegacao navegacao) {
    const TMapaDosPontos mapa = navegacao.Mapa(cena);
    bool mudou = false;
    TCorrecoes correcoes = CorrecoesDe(cena, mapa, mudou);
    const std::optional<TRetanguloWindow> limites = navegacao.Limites();
    const bool mudaWindow = limites && !MesmosLimites(*limites, cena.Window().Limites());
    if (!mudou && !mudaWindow && !navegacao.MudaProjecao(cena)) return nullptr;
    std::unique_ptr<TPassoNavegacao> passo(
        new TPassoNavegacao(nome, cena, vista, navegacao, mapa, std::move(correcoes)));
    passo->Aplica();
    return passo;
}

void TPassoNavegacao::Aplica() {
    ParaCadaPonto(Cena(), [this](double& x, double& y, double& z) { mapa_.Direto(x, y, z); });
    navegacao_.AplicaProjecao(Cena());
    if (const std::optional<TRetanguloWindow> limites = navegacao_.Limites()) Cena().Window().DefineLimites(*limites);
}

void TPassoNavegacao::Desfaz() {
    TCorrecoes::TLeitor leitor(correcoes_);
    std::uint64_t posicao = 0;
    ParaCadaPonto(Cena(), [&](double& x, double& y, double& z) {
        mapa_.Inverso(x, y, z);
        leitor.Corrige(posicao, x);
        leitor.Corrige(posicao + 1, y);
        leitor.Corrige(posicao + 2, z);
        posicao += 3;
    });
    Cena().Window().DefineLimites(limites_);
    Cena().Perspectiva = perspectiva_;
    Cena().Distancia = distancia_;
    Vista().ProjecaoRestaurada();
}

void TPassoNavegacao::Refaz() {
    Aplica();
    Vista().ProjecaoRestaurada();
}
