#include "history/uPassoNavegacao.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <utility>

#include "history/uFaixasDaCena.h"
#include "history/uMapaNoBloco.h"
#include "history/uVistaCena.h"
#include "viewing/uCena.h"
#include "viewing/uCoordenadas.h"

namespace {

bool MesmoValor(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// Applies the map to every point it is given and notes what the map's inverse
// would not give back, allocating nothing; Mudou says whether any value changed.
// A block of points is worked on a batch at a time, its state in locals and the
// differences to note kept aside until the batch ends, so that the loop calls
// nothing and keeps its values in registers.
template <class Mapa>
class TAplicacao {
public:
    TAplicacao(const Mapa& mapa, TCorrecoes& correcoes) : mapa_(mapa), correcoes_(correcoes) {}

    void operator()(double& x, double& y, double& z) {
        TDiferencas d;
        Um(mapa_, mudou_, x, y, z, d);
        Anota(d);
    }
    void operator()(double* p, std::size_t pontos, std::size_t passo) {
#if defined(__SSE2__) && defined(__x86_64__)
        if constexpr (MapaNoBloco::Vetorial<Mapa>) {
            if (passo == 3) {
                MapaNoBloco::DiretoENota(mapa_, p, pontos, correcoes_, posicao_, mudou_);
                posicao_ += 3 * pontos;
                return;
            }
        }
#endif
        const Mapa mapa = mapa_;
        bool mudou = mudou_;
        TDiferencas lote[Lote];
        while (pontos > 0) {
            const std::size_t n = std::min(pontos, Lote);
            std::size_t notados = 0;
            for (std::size_t i = 0; i < n; ++i, p += passo) {
                TDiferencas& d = lote[notados];
                Um(mapa, mudou, p[0], p[1], p[2], d);
                d.Ponto = i;
                notados += (d.X | d.Y | d.Z) != 0;
            }
            for (std::size_t j = 0; j < notados; ++j) {
                const TDiferencas& d = lote[j];
                const std::uint64_t posicao = posicao_ + 3 * d.Ponto;
                correcoes_.Anota(posicao, d.X);
                correcoes_.Anota(posicao + 1, d.Y);
                correcoes_.Anota(posicao + 2, d.Z);
            }
            posicao_ += 3 * n;
            pontos -= n;
        }
        mudou_ = mudou;
    }
    bool Mudou() const { return mudou_; }

private:
    static constexpr std::size_t Lote = 64;
    struct TDiferencas {
        std::uint64_t X, Y, Z, Ponto;
    };

    static void Um(const Mapa& mapa, bool& mudou, double& x, double& y, double& z, TDiferencas& d) {
        const double ax = x, ay = y, az = z;
        mapa.Direto(x, y, z);
        if (!mudou) mudou = !MesmoValor(ax, x) || !MesmoValor(ay, y) || !MesmoValor(az, z);
        double vx = x, vy = y, vz = z;
        mapa.Inverso(vx, vy, vz);
        d.X = TCorrecoes::Diferenca(ax, vx);
        d.Y = TCorrecoes::Diferenca(ay, vy);
        d.Z = TCorrecoes::Diferenca(az, vz);
    }
    void Anota(const TDiferencas& d) {
        correcoes_.Anota(posicao_, d.X);
        correcoes_.Anota(posicao_ + 1, d.Y);
        correcoes_.Anota(posicao_ + 2, d.Z);
        posicao_ += 3;
    }

    const Mapa mapa_;
    TCorrecoes& correcoes_;
    std::uint64_t posicao_ = 0;
    bool mudou_ = false;
};

// Every point of the scene given back as it was before the map: its inverse, put
// right by the notes; blocks as above.
template <class Mapa>
class TVolta {
public:
    TVolta(const Mapa& mapa, const TCorrecoes& correcoes) : mapa_(mapa), leitor_(correcoes) {}

    void operator()(double& x, double& y, double& z) { Um(mapa_, leitor_, posicao_, x, y, z); }
    void operator()(double* p, std::size_t pontos, std::size_t passo) {
        if (passo == 3) {
            MapaNoBloco::Inverso(mapa_, p, pontos, leitor_, posicao_);
            posicao_ += 3 * pontos;
            return;
        }
        const Mapa mapa = mapa_;
        TCorrecoes::TLeitor leitor = leitor_;
        std::uint64_t posicao = posicao_;
        for (std::size_t i = 0; i < pontos; ++i, p += passo) Um(mapa, leitor, posicao, p[0], p[1], p[2]);
        leitor_ = leitor;
        posicao_ = posicao;
    }

private:
    static void Um(const Mapa& mapa, TCorrecoes::TLeitor& leitor, std::uint64_t& posicao, double& x, double& y,
                   double& z) {
        mapa.Inverso(x, y, z);
        leitor.Corrige(posicao, x);
        leitor.Corrige(posicao + 1, y);
        leitor.Corrige(posicao + 2, z);
        posicao += 3;
    }

    const Mapa mapa_;
    TCorrecoes::TLeitor leitor_;
    std::uint64_t posicao_ = 0;
};

// The runs of a scene, each with the room for its corrections.
std::vector<TPassoNavegacao::TPedaco> PedacosDe(const TCena& cena) {
    const std::vector<TFaixaDaCena> faixas = FaixasDe(cena);
    std::vector<TPassoNavegacao::TPedaco> pedacos;
    pedacos.reserve(faixas.size());
    for (const TFaixaDaCena& faixa : faixas)
        pedacos.push_back({faixa.Primeiro, faixa.Ultimo, TCorrecoes(faixa.Valores)});
    return pedacos;
}

// The map applied to every point of the scene, each run in one pass with its
// corrections; whether any value changed.
bool AplicaENota(TCena& cena, const TMapaDosPontos& mapa, std::vector<TPassoNavegacao::TPedaco>& pedacos) {
    std::atomic<bool> mudou{false};
    EmCadaFaixa(pedacos, [&](TPassoNavegacao::TPedaco& pedaco) {
        mapa.Com([&](const auto& doTipo) {
            TAplicacao aplicacao(doTipo, pedaco.Correcoes);
            ParaCadaPonto(cena, pedaco.Primeiro, pedaco.Ultimo, aplicacao);
            if (aplicacao.Mudou()) mudou = true;
        });
    });
    for (TPassoNavegacao::TPedaco& pedaco : pedacos) pedaco.Correcoes.Fecha();
    return mudou;
}

void Volta(TCena& cena, const TMapaDosPontos& mapa, std::vector<TPassoNavegacao::TPedaco>& pedacos) {
    EmCadaFaixa(pedacos, [&](const TPassoNavegacao::TPedaco& pedaco) {
        mapa.Com([&](const auto& doTipo) {
            ParaCadaPonto(cena, pedaco.Primeiro, pedaco.Ultimo, TVolta(doTipo, pedaco.Correcoes));
        });
    });
}

// The map alone, a point or a block at a time.
template <class Mapa>
struct TIda {
    const Mapa mapa;
    void operator()(double& x, double& y, double& z) const { mapa.Direto(x, y, z); }
    void operator()(double* p, std::size_t pontos, std::size_t passo) const {
        if (passo == 3) return MapaNoBloco::Direto(mapa, p, pontos);
        for (std::size_t i = 0; i < pontos; ++i, p += passo) mapa.Direto(p[0], p[1], p[2]);
    }
};

void Aplica(TCena& cena, const TMapaDosPontos& mapa, std::vector<TPassoNavegacao::TPedaco>& pedacos) {
    EmCadaFaixa(pedacos, [&](const TPassoNavegacao::TPedaco& pedaco) {
        mapa.Com([&](const auto& doTipo) { ParaCadaPonto(cena, pedaco.Primeiro, pedaco.Ultimo, TIda{doTipo}); });
    });
}

bool MesmosLimites(const TRetanguloWindow& a, const TRetanguloWindow& b) {
    return a.XMin == b.XMin && a.XMax == b.XMax && a.YMin == b.YMin && a.YMax == b.YMax;
}

}  // namespace

TPassoNavegacao::TPassoNavegacao(const QString& nome, TCena& cena, TVistaCena& vista, TNavegacao navegacao,
                                 TMapaDosPontos mapa, std::vector<TPedaco> pedacos)
    : TPasso(nome, cena, vista),
      navegacao_(navegacao),
      mapa_(mapa),
      pedacos_(std::move(pedacos)),
      limites_(cena.Window().Limites()),
      perspectiva_(cena.Perspectiva),
      distancia_(cena.Distancia) {}

std::unique_ptr<TPassoNavegacao> TPassoNavegacao::Executa(const QString& nome, TCena& cena, TVistaCena& vista,
                                                          TNavegacao navegacao) {
    const TMapaDosPontos mapa = navegacao.Mapa(cena);
    const std::optional<TRetanguloWindow> limites = navegacao.Limites();
    const bool mudaWindow = limites && !MesmosLimites(*limites, cena.Window().Limites());
    // All the step needs, the room for its corrections too, is taken before the
    // first point changes: from there on nothing can run out of memory.
    std::unique_ptr<TPassoNavegacao> passo(
        new TPassoNavegacao(nome, cena, vista, navegacao, mapa, PedacosDe(cena)));
    if (!AplicaENota(cena, mapa, passo->pedacos_) && !mudaWindow && !navegacao.MudaProjecao(cena)) {
        Volta(cena, mapa, passo->pedacos_);  // the bits of a zero's sign, say, that the map flipped
        return nullptr;
    }
    passo->AplicaProjecaoEWindow();
    return passo;
}

void TPassoNavegacao::Aplica() {
    ::Aplica(Cena(), mapa_, pedacos_);
    AplicaProjecaoEWindow();
}

std::size_t TPassoNavegacao::Bytes() const {
    std::size_t bytes = sizeof(*this) + pedacos_.capacity() * sizeof(TPedaco);
    for (const TPedaco& pedaco : pedacos_) bytes += pedaco.Correcoes.Bytes();
    return bytes;
}

void TPassoNavegacao::AplicaProjecaoEWindow() {
    navegacao_.AplicaProjecao(Cena());
    if (const std::optional<TRetanguloWindow> limites = navegacao_.Limites()) Cena().Window().DefineLimites(*limites);
}

void TPassoNavegacao::Desfaz() {
    Volta(Cena(), mapa_, pedacos_);
    Cena().Window().DefineLimites(limites_);
    Cena().Perspectiva = perspectiva_;
    Cena().Distancia = distancia_;
    Vista().ProjecaoRestaurada();
}

void TPassoNavegacao::Refaz() {
    Aplica();
    Vista().ProjecaoRestaurada();
}
