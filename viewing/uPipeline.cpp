#include "viewing/uPipeline.h"

#include <algorithm>
#include <cmath>

#include "viewing/uInterpolacao.h"

namespace {

constexpr double ToleranciaRelativa = 1e-9;

double Magnitude(double v) { return std::isfinite(v) ? std::abs(v) : 0.0; }

double MaiorMagnitude(const TXYZ& p) { return std::max({Magnitude(p.X), Magnitude(p.Y), Magnitude(p.Z)}); }

// Where the segment from the end in front to the end behind meets the plane Z = d.
TXYZ Corte(const TXYZ& frente, const TXYZ& atras, double d) {
    const double profundidade = frente.Z - atras.Z;
    const double t = std::isfinite(profundidade) ? (frente.Z - d) / profundidade
                                                 : (frente.Z / 2 - d / 2) / (frente.Z / 2 - atras.Z / 2);
    return {Interpola(frente.X, atras.X, t), Interpola(frente.Y, atras.Y, t), d};
}

}  // namespace

TPipeline::TPipeline(bool perspectiva, double distancia, const TWindow& window, TAlgoritmoRecorte algoritmo)
    : perspectiva_(perspectiva), distancia_(distancia), limites_(window.Limites()), algoritmo_(algoritmo) {}

TXYZ TPipeline::CorteNoPlano(const TXYZ& frente, const TXYZ& atras) const { return Corte(frente, atras, distancia_); }

bool TPipeline::NaFrente(const TXYZ& p) const {
    if (perspectiva_ && !std::isfinite(p.Z)) return false;
    if (p.Z >= distancia_) return true;  // the common case needs no tolerance
    // Each point's own magnitudes: a huge coordinate elsewhere must not carry an
    // end far behind the plane into view.
    const double epsilon = ToleranciaRelativa * std::max({1.0, Magnitude(distancia_), MaiorMagnitude(p)});
    return p.Z >= distancia_ - epsilon;  // false for a Z that is not a number
}

bool TPipeline::RecortaZ(TXYZ& a, TXYZ& b) const {
    if (perspectiva_ && !(std::isfinite(a.Z) && std::isfinite(b.Z))) return false;
    const bool aNaFrente = NaFrente(a);
    const bool bNaFrente = NaFrente(b);
    if (!aNaFrente && !bNaFrente) return false;
    // An end that counts as in front only by the allowance is put onto the plane, so
    // that nothing drawn keeps a depth behind it.
    if (aNaFrente) PoeNaFrente(a);
    if (bNaFrente) PoeNaFrente(b);
    if (!bNaFrente) b = Corte(a, b, distancia_);
    if (!aNaFrente) {
        a = Corte(b, a, distancia_);
        std::swap(a, b);
    }
    return true;
}

bool TPipeline::PoeNaFrente(TXYZ& p) const {
    if (!NaFrente(p)) return false;
    p.Z = std::max(p.Z, distancia_);  // on the plane when only the allowance puts it in front
    return true;
}

TPassagem* TPipeline::NovaPassagem(bool ponto, const TXYZ& a, const TXYZ& b) const {
    if (!rastro_) return nullptr;
    TPassagem& passagem = rastro_->Passagens.emplace_back();
    passagem.Ponto = ponto;
    passagem.Mundo[0] = a;
    passagem.Mundo[1] = b;
    return &passagem;
}

// Each step as Segmento takes it; for the traced object each result is also kept
// as it is made.
bool TPipeline::SegmentoCompleto(TXYZ& a, TXYZ& b) const {
    TPassagem* passagem = NovaPassagem(false, a, b);
    const bool naoFinito = perspectiva_ && !(std::isfinite(a.Z) && std::isfinite(b.Z));
    if (!RecortaZ(a, b)) return Fim(passagem, naoFinito ? TPassagem::TFim::ZNaoFinito : TPassagem::TFim::Atras);
    if (passagem) {
        auto igual = [](const TXYZ& p, const TXYZ& q) { return p.X == q.X && p.Y == q.Y && p.Z == q.Z; };
        const TXYZ(&mundo)[2] = passagem->Mundo;
        passagem->Recortada =
            !((igual(a, mundo[0]) && igual(b, mundo[1])) || (igual(a, mundo[1]) && igual(b, mundo[0])));
        passagem->NaFrente[0] = a;
        passagem->NaFrente[1] = b;
    }
    if (perspectiva_) {
        a = Projeta(a);
        b = Projeta(b);
    }
    if (passagem) {
        passagem->Projetada[0] = a;
        passagem->Projetada[1] = b;
        passagem->Codigos[0] = TClipping::Codigo(a, limites_);
        passagem->Codigos[1] = TClipping::Codigo(b, limites_);
    }
    if (passagem) passagem->Algoritmo = algoritmo_;
    const bool visivel = algoritmo_ == TAlgoritmoRecorte::CohenSutherland || !passagem
                             ? RecortaNaWindow(a, b)
                             : RecortaLiangBarsky(a, b, limites_, &passagem->LiangBarsky);
    if (!visivel) return Fim(passagem, TPassagem::TFim::Fora);
    if (passagem) {
        passagem->Visivel[0] = a;
        passagem->Visivel[1] = b;
    }
    return true;
}

bool TPipeline::Ponto(TXYZ& p) const {
    TPassagem* passagem = NovaPassagem(true, p, p);
    const bool naoFinito = perspectiva_ && !std::isfinite(p.Z);
    if (!PoeNaFrente(p)) return Fim(passagem, naoFinito ? TPassagem::TFim::ZNaoFinito : TPassagem::TFim::Atras);
    if (passagem) passagem->NaFrente[0] = p;
    if (perspectiva_) p = Projeta(p);
    if (passagem) {
        passagem->Projetada[0] = p;
        passagem->Codigos[0] = TClipping::Codigo(p, limites_);
    }
    if (!TClipping::ClipPonto(p.X, p.Y, limites_)) return Fim(passagem, TPassagem::TFim::Fora);
    if (passagem) passagem->Visivel[0] = p;
    return true;
}

bool TPipeline::Fim(TPassagem* passagem, TPassagem::TFim fim) {
    if (passagem) passagem->Fim = fim;
    return false;
}
