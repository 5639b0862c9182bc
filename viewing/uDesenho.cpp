#include "viewing/uDesenho.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "viewing/uClasse.h"
#include "viewing/uClipping.h"

namespace {

// Every generated segment is seen like a line of the display file: trimmed to the
// near side, projected in perspective mode, clipped to the window.
void DesenhaSegmento(const TCena& cena, const TPonto& a, const TPonto& b, TDesenhista& desenhista) {
    std::optional<TReta> segmento = cena.RecortaZ(TReta("", a, b));
    if (!segmento) return;
    if (cena.Perspectiva) {
        segmento->PontoInicial = cena.ProjetaPonto(segmento->PontoInicial);
        segmento->PontoFinal = cena.ProjetaPonto(segmento->PontoFinal);
    }
    const std::optional<TReta> visivel = TClipping::ClipReta(*segmento, cena.Window());
    if (visivel)
        desenhista.DesenhaReta(visivel->PontoInicial.X, visivel->PontoInicial.Y, visivel->PontoFinal.X,
                               visivel->PontoFinal.Y);
}

TPonto ColunaDoSegmento(const TMatriz& segmento, int k) {
    return TPonto("", segmento.ObterElemento(1, k), segmento.ObterElemento(2, k), segmento.ObterElemento(3, k));
}

// The vertex that a wireframe link names, when it names one.
std::optional<int> VerticeLigado(double ligacao, int numVertices) {
    const double v = std::trunc(ligacao);
    if (!(v >= 1 && v <= numVertices)) return std::nullopt;
    return static_cast<int>(v);
}

bool NomeDeEixo(const std::string& nome) { return std::string_view(nome).substr(0, 4) == "Eixo"; }

}  // namespace

void DesenhaBezier(const TCena& cena, const TBezier& curva, TDesenhista& desenhista) {
    if (curva.NumPontos() < 4) return;
    desenhista.CorCaneta(Cores::Roxo);
    DesenhaSegmento(cena, curva.ObterPonto(1), curva.ObterPonto(2), desenhista);
    DesenhaSegmento(cena, curva.ObterPonto(3), curva.ObterPonto(4), desenhista);
    // The step follows the window's width, so a segment keeps its length on the
    // screen; a window narrower than any zoom allows is sampled as the narrowest.
    const TWindow& window = cena.Window();
    const double largura = window.GetXwMax() - window.GetXwMin();
    if (std::isnan(largura)) return;
    const double dt = std::max(largura, TWindow::MenorExtensao) * 0.00005;
    TPonto anterior = curva.Avaliar(0);
    for (double t = 0; t < 1; t += dt) {
        TPonto proximo = curva.Avaliar(t + dt);
        DesenhaSegmento(cena, anterior, proximo, desenhista);
        anterior = proximo;
    }
}

void DesenhaSpline(const TCena& cena, const TSpline& curva, TDesenhista& desenhista) {
    desenhista.CorCaneta(Cores::Marrom);
    for (int i = 1; i <= curva.NumPontos(); ++i) {
        TPonto p = curva.ObterPonto(i);
        if (!(p.Z >= cena.Distancia)) continue;
        if (cena.Perspectiva) p = cena.ProjetaPonto(p);
        if (TClipping::ClipPonto(p, cena.Window())) desenhista.DesenhaPonto(p.X, p.Y);
    }
    desenhista.CorCaneta(Cores::AzulCeu);
    constexpr int Passos = 50;
    for (int j = 1; j <= curva.NumSegmentos(); ++j) {
        const TMatriz segmento = curva.GerarSegmento(j, Passos);
        for (int k = 1; k <= Passos; ++k)
            DesenhaSegmento(cena, ColunaDoSegmento(segmento, k), ColunaDoSegmento(segmento, k + 1), desenhista);
    }
}

void DesenhaSuperficie(const TCena& cena, const TSuperficie& superficie, TDesenhista& desenhista) {
    for (const std::vector<TPonto>& linha : superficie.GerarMalha(10, 10, 50))
        for (std::size_t k = 1; k < linha.size(); ++k) DesenhaSegmento(cena, linha[k - 1], linha[k], desenhista);
}

void DesenhaWireFrame(const TCena& cena, const TObjeto3d& objeto, TDesenhista& desenhista) {
    const int n = objeto.QuantidadeVertices();
    for (int i = 1; i <= n; ++i) {
        const TPonto p = objeto.ObterVertice(i);
        const TMatriz ligacoes = objeto.ObterLigacoes(i);
        for (int j = 1; j <= ligacoes.Colunas(); ++j)
            if (const std::optional<int> v = VerticeLigado(ligacoes.ObterElemento(1, j), n))
                DesenhaSegmento(cena, p, objeto.ObterVertice(*v), desenhista);
    }
}

void DesenhaVisiveis(const TCena& cena, TDesenhista& desenhista) {
    for (int i = 1; i <= cena.NumVisiveis(); ++i) {
        const TObjeto& o = cena.Visiveis(i);
        desenhista.CorCaneta(NomeDeEixo(o.Nome) ? Cores::Verde : Cores::Preto);
        switch (ClasseDe(o)) {
            case TClasse::Ponto: {
                const auto& ponto = static_cast<const TPonto&>(o);
                desenhista.CorCaneta(Cores::Vermelho);
                desenhista.DesenhaPonto(ponto.X, ponto.Y);
                break;
            }
            case TClasse::Reta: {
                const auto& reta = static_cast<const TReta&>(o);
                desenhista.DesenhaReta(reta.PontoInicial.X, reta.PontoInicial.Y, reta.PontoFinal.X, reta.PontoFinal.Y);
                break;
            }
            case TClasse::Bezier: DesenhaBezier(cena, static_cast<const TBezier&>(o), desenhista); break;
            case TClasse::Spline: DesenhaSpline(cena, static_cast<const TSpline&>(o), desenhista); break;
            case TClasse::WireFrame: DesenhaWireFrame(cena, static_cast<const TObjeto3d&>(o), desenhista); break;
            case TClasse::Superficie: DesenhaSuperficie(cena, static_cast<const TSuperficie&>(o), desenhista); break;
            // The visible list holds no polygon (its edges are lines) and nothing else.
            case TClasse::Poligono:
            case TClasse::Outra: break;
        }
    }
}
