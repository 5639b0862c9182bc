#include "viewing/uRecortePoligono.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "model/uPoligono.h"
#include "viewing/uInterpolacao.h"

namespace {

// One pass of Sutherland–Hodgman: the vertices inside the half-plane in order, and
// where an edge crosses its border, the crossing. A crossing is always worked out
// from the end inside towards the end outside, so both directions of an edge give
// the same point.
template <class Dentro, class Corte>
void RecortaContra(const std::vector<TXYZ>& entrada, std::vector<TXYZ>& saida, Dentro dentro, Corte corte) {
    saida.clear();
    const std::size_t n = entrada.size();
    for (std::size_t i = 0; i < n; ++i) {
        const TXYZ& atual = entrada[i];
        const TXYZ& anterior = entrada[(i + n - 1) % n];
        const bool atualDentro = dentro(atual);
        if (atualDentro != dentro(anterior)) saida.push_back(atualDentro ? corte(atual, anterior) : corte(anterior, atual));
        if (atualDentro) saida.push_back(atual);
    }
}

// The fraction of the way from de to ate at which a coordinate reaches borda; in
// halves when the difference overflows.
double Fracao(double de, double ate, double borda) {
    const double diferenca = ate - de;
    if (std::isfinite(diferenca)) return (borda - de) / diferenca;
    return (borda / 2 - de / 2) / (ate / 2 - de / 2);
}

// The crossing of the edge from dentro to fora with the vertical line x = borda.
TXYZ NaVertical(const TXYZ& dentro, const TXYZ& fora, double borda) {
    const double t = Fracao(dentro.X, fora.X, borda);
    return {borda, Interpola(dentro.Y, fora.Y, t), Interpola(dentro.Z, fora.Z, t)};
}

// The crossing with the horizontal line y = borda.
TXYZ NaHorizontal(const TXYZ& dentro, const TXYZ& fora, double borda) {
    const double t = Fracao(dentro.Y, fora.Y, borda);
    return {Interpola(dentro.X, fora.X, t), borda, Interpola(dentro.Z, fora.Z, t)};
}

bool Finitos(const std::vector<TXYZ>& vertices) {
    return std::all_of(vertices.begin(), vertices.end(),
                       [](const TXYZ& p) { return std::isfinite(p.X) && std::isfinite(p.Y); });
}

void Registra(std::vector<std::vector<TXYZ>>* etapas, TRecortePoligono::TEtapa etapa, const std::vector<TXYZ>& vertices) {
    if (etapas) (*etapas)[etapa] = vertices;
}

}  // namespace

const std::vector<TXYZ>& TRecortePoligono::Recorta(const TPipeline& pipeline, std::span<const TXYZ> vertices,
                                                   std::vector<std::vector<TXYZ>>* etapas) {
    entrada_.assign(vertices.begin(), vertices.end());
    return RecortaEntrada(pipeline, etapas);
}

const std::vector<TXYZ>& TRecortePoligono::Recorta(const TPipeline& pipeline, const TPoligono& poligono,
                                                   std::vector<std::vector<TXYZ>>* etapas) {
    entrada_.clear();
    for (int i = 1; i <= poligono.NumPontos(); ++i) {
        const TPonto& p = poligono.ObterPonto(i);
        entrada_.push_back({p.X, p.Y, p.Z});
    }
    return RecortaEntrada(pipeline, etapas);
}

const std::vector<TXYZ>& TRecortePoligono::RecortaEntrada(const TPipeline& pipeline,
                                                          std::vector<std::vector<TXYZ>>* etapas) {
    if (etapas) etapas->assign(NumEtapas, {});
    saida_.clear();
    if (entrada_.size() < 3) return saida_;

    RecortaContra(entrada_, saida_, [&](const TXYZ& p) { return pipeline.NaFrente(p); },
                  [&](const TXYZ& frente, const TXYZ& atras) { return pipeline.CorteNoPlano(frente, atras); });
    for (TXYZ& p : saida_) pipeline.PoeNaFrente(p);
    Registra(etapas, NaFrente, saida_);
    if (pipeline.Perspectiva())
        for (TXYZ& p : saida_) p = pipeline.Projeta(p);
    Registra(etapas, Projetado, saida_);
    if (!Finitos(saida_)) {
        saida_.clear();
        return saida_;
    }

    const TRetanguloWindow& w = pipeline.Limites();
    std::swap(entrada_, saida_);
    RecortaContra(entrada_, saida_, [&](const TXYZ& p) { return p.X >= w.XMin; },
                  [&](const TXYZ& d, const TXYZ& f) { return NaVertical(d, f, w.XMin); });
    Registra(etapas, Esquerda, saida_);
    std::swap(entrada_, saida_);
    RecortaContra(entrada_, saida_, [&](const TXYZ& p) { return p.X <= w.XMax; },
                  [&](const TXYZ& d, const TXYZ& f) { return NaVertical(d, f, w.XMax); });
    Registra(etapas, Direita, saida_);
    std::swap(entrada_, saida_);
    RecortaContra(entrada_, saida_, [&](const TXYZ& p) { return p.Y >= w.YMin; },
                  [&](const TXYZ& d, const TXYZ& f) { return NaHorizontal(d, f, w.YMin); });
    Registra(etapas, Abaixo, saida_);
    std::swap(entrada_, saida_);
    RecortaContra(entrada_, saida_, [&](const TXYZ& p) { return p.Y <= w.YMax; },
                  [&](const TXYZ& d, const TXYZ& f) { return NaHorizontal(d, f, w.YMax); });
    // A crossing of a later border may round a hair past an earlier one.
    for (TXYZ& p : saida_) {
        p.X = std::clamp(p.X, w.XMin, w.XMax);
        p.Y = std::clamp(p.Y, w.YMin, w.YMax);
    }
    Registra(etapas, Acima, saida_);
    if (saida_.size() < 3) saida_.clear();
    return saida_;
}
