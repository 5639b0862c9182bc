#include "viewing/uDesenho.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string_view>
#include <tuple>

#include "viewing/uCaixaVisao.h"
#include "viewing/uVerticesVistos.h"

namespace {

TXYZ Coordenadas(const TPonto& p) { return {p.X, p.Y, p.Z}; }

// An object's pen: the colour its user chose, else its kind's own.
TCor Caneta(const TObjeto& objeto, TCor propria) {
    return objeto.Aparencia.Traco ? TCor::De(*objeto.Aparencia.Traco) : propria;
}

TXYZ Linha(const TMatriz& matriz, int i) {
    const double* linha = matriz.Linha(i);
    return {linha[0], linha[1], linha[2]};
}

// One redraw's drawing: how the scene is seen and where it is drawn. Every
// generated segment is seen like a line of the display file, through the pipeline.
struct TDesenho {
    TDesenho(TPipeline pipeline, TDesenhista& desenhista)
        : Pipeline(pipeline), Desenhista(desenhista), Pixels(dynamic_cast<TDesenhistaPixels*>(&desenhista)) {}

    TPipeline Pipeline;
    TDesenhista& Desenhista;
    TDesenhistaPixels* Pixels;  // the same painter when it draws onto pixels
    TVerticesDaCena* Adiantados = nullptr;  // the wireframes' vertices, when worked out ahead

    void Segmento(TXYZ a, TXYZ b) const {
        if (Pipeline.Segmento(a, b)) Desenhista.DesenhaReta(a.X, a.Y, b.X, b.Y);
    }
    void Marcador(TXYZ p) const {
        if (Pipeline.Ponto(p)) Desenhista.DesenhaPonto(p.X, p.Y);
    }
};

// The Bézier's step follows the window's width, so that a segment keeps its length
// on the screen; a window narrower than any zoom allows is sampled as the narrowest.
// None when the width is not a number.
std::optional<double> PassoBezier(const TRetanguloWindow& window) {
    const double largura = window.XMax - window.XMin;
    if (std::isnan(largura)) return std::nullopt;
    return std::max(largura, TWindow::MenorExtensao) * 0.00005;
}

TXYZ Em(const TXYZ& a, const TXYZ& b, double t) { return {a.X + t * (b.X - a.X), a.Y + t * (b.Y - a.Y), a.Z + t * (b.Z - a.Z)}; }

// The curve's samples run from t = 0 to just past 1: the last lies below 1 + dt.
// Its shape over [0, T] is the Bézier curve whose control points de Casteljau's
// construction at T gives, so their hull, with the original points for the legs,
// holds everything drawn of it.
bool BezierInvisivel(const TPipeline& pipeline, const TXYZ (&p)[4], double dt) {
    const double T = 1 + dt * (1 + 1e-9);
    const TXYZ a01 = Em(p[0], p[1], T), a12 = Em(p[1], p[2], T), a23 = Em(p[2], p[3], T);
    const TXYZ b012 = Em(a01, a12, T), b123 = Em(a12, a23, T);
    TCaixaVisao caixa(pipeline);
    for (const TXYZ& q : {p[0], p[1], p[2], p[3], a01, b012, Em(b012, b123, T)}) caixa.Inclui(q);
    return caixa.Invisivel();
}

// The control points of the same cubic over [a, b]: its blossoms (a, a, a),
// (a, a, b), (a, b, b) and (b, b, b), by de Casteljau's construction with a
// parameter per level.
TXYZ Blossom(const TXYZ (&p)[4], double u, double v, double w) {
    const TXYZ a01 = Em(p[0], p[1], u), a12 = Em(p[1], p[2], u), a23 = Em(p[2], p[3], u);
    return Em(Em(a01, a12, v), Em(a12, a23, v), w);
}

bool TrechoInvisivel(const TPipeline& pipeline, const TXYZ (&p)[4], double a, double b) {
    TCaixaVisao caixa(pipeline);
    for (const TXYZ& q : {Blossom(p, a, a, a), Blossom(p, a, a, b), Blossom(p, a, b, b), Blossom(p, b, b, b)})
        caixa.Inclui(q);
    return caixa.Invisivel();
}

// The samples at t = 0, dt, 2·dt, … (t accumulated step by step) up to the first at
// or past 1, each joined to the next. They are taken a run at a time: a run whose
// piece of curve lies where nothing within its hull is seen (a small window on a
// large curve) is stepped over, its segments not even worked out, since none of
// them would be drawn; the others give exactly the samples of one long loop. A
// traced curve records every segment.
void AmostrasBezier(const TDesenho& desenho, const TBezier& curva, const TXYZ (&p)[4], double dt) {
    constexpr int SegmentosPorTrecho = 64;
    const bool poda = !desenho.Pipeline.Rastreando();
    double t = 0;
    std::optional<TXYZ> anterior;
    while (t < 1) {
        double fim = t;
        for (int k = 0; k < SegmentosPorTrecho && fim < 1; ++k) fim += dt;
        if (poda && TrechoInvisivel(desenho.Pipeline, p, t, fim)) {
            t = fim;
            anterior.reset();
            continue;
        }
        if (!anterior) anterior = curva.AvaliarCoordenadas(t);
        for (; t < fim; t += dt) {
            const TXYZ proximo = curva.AvaliarCoordenadas(t + dt);
            desenho.Segmento(*anterior, proximo);
            anterior = proximo;
        }
    }
}

void Bezier(const TDesenho& desenho, const TBezier& curva) {
    if (curva.NumPontos() < 4) return;
    desenho.Desenhista.CorCaneta(Caneta(curva, Cores::Roxo));
    const TXYZ p[4] = {Coordenadas(curva.ObterPonto(1)), Coordenadas(curva.ObterPonto(2)),
                       Coordenadas(curva.ObterPonto(3)), Coordenadas(curva.ObterPonto(4))};
    const std::optional<double> dt = PassoBezier(desenho.Pipeline.Limites());
    if (dt && BezierInvisivel(desenho.Pipeline, p, *dt)) return;
    desenho.Segmento(p[0], p[1]);
    desenho.Segmento(p[2], p[3]);
    if (dt) AmostrasBezier(desenho, curva, p, *dt);
}

// The points first to last lie where nothing within their hull is seen: a spline
// segment lies within the hull of its four control points, the whole curve within
// that of all of them.
bool PontosInvisiveis(const TPipeline& pipeline, const TSpline& curva, int primeiro, int ultimo) {
    TCaixaVisao caixa(pipeline);
    for (int k = primeiro; k <= ultimo; ++k) caixa.Inclui(Coordenadas(curva.ObterPonto(k)));
    return caixa.Invisivel();
}

void Spline(const TDesenho& desenho, const TSpline& curva) {
    desenho.Desenhista.CorCaneta(Caneta(curva, Cores::Marrom));
    // The markers are the control points themselves.
    if (curva.NumPontos() > 0 && PontosInvisiveis(desenho.Pipeline, curva, 1, curva.NumPontos())) return;
    for (int i = 1; i <= curva.NumPontos(); ++i) desenho.Marcador(Coordenadas(curva.ObterPonto(i)));
    desenho.Desenhista.CorCaneta(Caneta(curva, Cores::AzulCeu));
    constexpr int Passos = 50;
    for (int j = 1; j <= curva.NumSegmentos(); ++j) {
        if (PontosInvisiveis(desenho.Pipeline, curva, j, j + 3)) continue;
        bool primeira = true;
        TXYZ anterior{};
        curva.ParaCadaAmostra(j, Passos, [&](const TXYZ& p) {
            if (!primeira) desenho.Segmento(anterior, p);
            primeira = false;
            anterior = p;
        });
    }
}

// Nothing within the hull of the first rows of an object's point matrix is seen: in
// parallel mode the box the object keeps of them answers, in perspective mode (a
// box of the projected points) every row is read.
template <class Objeto>
bool LinhasInvisiveis(const TPipeline& pipeline, const Objeto& objeto, const TMatriz& pontos, int linhas) {
    TCaixaVisao caixa(pipeline);
    if (!pipeline.Perspectiva() && pontos.Colunas() >= 3)
        caixa.IncluiEmParalelo(objeto.Caixa());
    else
        for (int i = 1; i <= linhas; ++i) caixa.Inclui(Linha(pontos, i));
    return caixa.Invisivel();
}

// The patch lies within the hull of its control points (the blending functions are
// weights that sum to 1 on the sampled range).
void Superficie(const TDesenho& desenho, const TSuperficie& superficie) {
    if (LinhasInvisiveis(desenho.Pipeline, superficie, superficie.MatrizPontos, TSuperficie::NumPontosControle)) return;
    TXYZ anterior{};
    superficie.PercorreMalha(10, 10, 50, [&](const TXYZ& p, bool primeiroDaPolilinha) {
        if (!primeiroDaPolilinha) desenho.Segmento(anterior, p);
        anterior = p;
    });
}

// The vertex that a wireframe link names, when it names one.
std::optional<int> VerticeLigado(double ligacao, int numVertices) {
    const double v = std::trunc(ligacao);
    if (!(v >= 1 && v <= numVertices)) return std::nullopt;
    return static_cast<int>(v);
}

// What the pipeline and the painter would do to every link, with each vertex worked
// out once: a link between two direct vertices goes straight to the painter (the
// pipeline would hand it on unchanged), any other through the whole pipeline. The
// links between pixels are handed over together at the end: in the object's one
// pen, their order changes nothing.
void LigacoesVistas(const TDesenho& desenho, const TObjeto3d& objeto, std::span<const TParLigado> pares,
                    const TVerticesVistos& vistos) {
    if (vistos.Visao == TVisaoDosVertices::Invisivel) return;
    TParDePixels diretos[MaxVerticesVistos * TObjeto3d::MaxLigacoes];
    std::size_t numDiretos = 0;
    // Each end copied as one value: built as a pair, the pixels were taken apart and
    // put together again a coordinate at a time.
    const auto copia = [&](std::size_t k, const TParLigado& par) {
        diretos[k].A = vistos.Pixels[par.A];
        diretos[k].B = vistos.Pixels[par.B];
    };
    if (vistos.Visao == TVisaoDosVertices::Diretos) {
        for (const TParLigado& par : pares) copia(numDiretos++, par);
    } else {
        for (const TParLigado& par : pares) {
            copia(numDiretos, par);
            const bool direto = vistos.Diretos[par.A] & vistos.Diretos[par.B];
            numDiretos += direto;
            if (!direto) desenho.Segmento(Linha(objeto.MatrizVertices, par.A + 1), Linha(objeto.MatrizVertices, par.B + 1));
        }
    }
    if (numDiretos > 0) desenho.Pixels->DesenhaSegmentos(std::span(diretos, numDiretos));
}

// Entry entrada of the visible list (0 for none): its vertices may have been
// worked out ahead.
void WireFrame(const TDesenho& desenho, const TObjeto3d& objeto, int entrada = 0) {
    // A traced object records every link; a painter onto pixels can be handed the
    // links between pixels.
    if (desenho.Pixels && !desenho.Pipeline.Rastreando() && objeto.MatrizVertices.Colunas() >= 3) {
        std::optional<TLigacoesVistas> adiantadas;
        if (desenho.Adiantados && entrada > 0) adiantadas = desenho.Adiantados->De(entrada);
        if (adiantadas && adiantadas->Visao == TVisaoDosVertices::Invisivel) return;
        if (adiantadas && adiantadas->Visao == TVisaoDosVertices::Diretos) {
            if (!adiantadas->Pixels.empty()) desenho.Pixels->DesenhaSegmentos(adiantadas->Pixels);
            return;
        }
        if (const std::optional<std::span<const TParLigado>> pares = objeto.ParesLigados()) {
            TPixel pixels[MaxVerticesVistos];
            std::uint8_t diretosDoVertice[MaxVerticesVistos];
            const TVisaoDosVertices visao =
                VeVertices(desenho.Pipeline, desenho.Pixels->Mapeamento(), objeto, pixels, diretosDoVertice);
            LigacoesVistas(desenho, objeto, *pares, {pixels, diretosDoVertice, visao});
            return;
        }
    }
    const int n = objeto.QuantidadeVertices();
    const int colunas = std::min(objeto.MatrizLigacoes.Colunas(), TObjeto3d::MaxLigacoes);
    if (LinhasInvisiveis(desenho.Pipeline, objeto, objeto.MatrizVertices, n)) return;
    for (int i = 1; i <= n; ++i) {
        const TXYZ p = Linha(objeto.MatrizVertices, i);
        const double* ligacoes = objeto.MatrizLigacoes.Linha(i);
        // The links run up to the first 0.
        for (int j = 0; j < colunas && ligacoes[j] != 0.0; ++j)
            if (const std::optional<int> v = VerticeLigado(ligacoes[j], n))
                desenho.Segmento(p, Linha(objeto.MatrizVertices, *v));
    }
}

bool NomeDeEixo(const std::string& nome) { return std::string_view(nome).substr(0, 4) == "Eixo"; }

}  // namespace

void DesenhaBezier(const TCena& cena, const TBezier& curva, TDesenhista& desenhista) {
    Bezier(TDesenho{cena.Pipeline(), desenhista}, curva);
}

void DesenhaSpline(const TCena& cena, const TSpline& curva, TDesenhista& desenhista) {
    Spline(TDesenho{cena.Pipeline(), desenhista}, curva);
}

void DesenhaSuperficie(const TCena& cena, const TSuperficie& superficie, TDesenhista& desenhista) {
    Superficie(TDesenho{cena.Pipeline(), desenhista}, superficie);
}

void DesenhaWireFrame(const TCena& cena, const TObjeto3d& objeto, TDesenhista& desenhista) {
    WireFrame(TDesenho{cena.Pipeline(), desenhista}, objeto);
}

namespace {

// The traced object is drawn through rastreando, which records its passages; with
// none, nothing is recorded.
void DesenhaEntrada(const TCena& cena, const TDesenho& desenho, const TDesenho* rastreando, int i) {
    TDesenhista& desenhista = desenho.Desenhista;
    const TObjeto& o = cena.Visiveis(i);
    desenhista.CorCaneta(Caneta(o, NomeDeEixo(o.Nome) ? Cores::Verde : Cores::Preto));
    const TDesenho& desenhoDoObjeto = rastreando && &o == cena.Rastreado() ? *rastreando : desenho;
    switch (cena.ClasseVisivel(i)) {
        case TClasse::Ponto: {
            const auto& ponto = static_cast<const TPonto&>(o);
            desenhista.CorCaneta(Caneta(o, Cores::Vermelho));
            desenhista.DesenhaPonto(ponto.X, ponto.Y);
            break;
        }
        case TClasse::Reta: {
            const auto& reta = static_cast<const TReta&>(o);
            desenhista.DesenhaReta(reta.PontoInicial.X, reta.PontoInicial.Y, reta.PontoFinal.X, reta.PontoFinal.Y);
            break;
        }
        case TClasse::Bezier: Bezier(desenhoDoObjeto, static_cast<const TBezier&>(o)); break;
        case TClasse::Spline: Spline(desenhoDoObjeto, static_cast<const TSpline&>(o)); break;
        case TClasse::WireFrame: WireFrame(desenhoDoObjeto, static_cast<const TObjeto3d&>(o), i); break;
        case TClasse::Superficie: Superficie(desenhoDoObjeto, static_cast<const TSuperficie&>(o)); break;
        // A polygon's entry is its fill (its edges are lines of their own).
        case TClasse::Poligono:
            if (o.Aparencia.Preenchimento)
                desenhista.PreenchePoligono(cena.Preenchimento(i), TCor::De(*o.Aparencia.Preenchimento));
            break;
        case TClasse::Outra: break;
    }
}

}  // namespace

namespace {

// A large model is thousands of wireframes, each a few kilobytes of its own
// wherever the heap put it: the next one's object and vertices are asked for while
// this one is drawn, so that its pass does not wait on memory. So are a curve's
// control points, a block of their own as well, which its box reads first.
// Vertices worked out ahead (TVerticesDaCena) are not read by the drawing.
void AntecipaEntrada(const TCena& cena, int i, bool comVertices) {
    if (i + 1 <= cena.NumVisiveis()) Antecipa(&cena.Visiveis(i + 1), sizeof(TObjeto3d));
    const TClasse classe = cena.ClasseVisivel(i);
    if (classe == TClasse::Bezier || classe == TClasse::Spline) {
        const auto& curva = static_cast<const TObjetoPontos&>(cena.Visiveis(i));
        if (curva.NumPontos() > 0)
            Antecipa(&curva.ObterPonto(1), sizeof(TPonto) * static_cast<std::size_t>(curva.NumPontos()));
    }
    if (comVertices && classe == TClasse::WireFrame)
        AntecipaElementos(static_cast<const TObjeto3d&>(cena.Visiveis(i)).MatrizVertices);
}

}  // namespace

void DesenhaVisiveis(const TCena& cena, TDesenhista& desenhista) {
    TDesenho desenho{cena.Pipeline(), desenhista};
    const TDesenho rastreando{cena.PipelineDoRastro(), desenhista};
    std::optional<TVerticesDaCena> adiantados;
    if (desenho.Pixels) {
        adiantados.emplace(cena, desenho.Pipeline, desenho.Pixels->Mapeamento(), cena.Rastreado());
        desenho.Adiantados = &*adiantados;
    }
    for (int i = 1; i <= cena.NumVisiveis(); ++i) {
        if (i < cena.NumVisiveis()) AntecipaEntrada(cena, i + 1, !desenho.Adiantados);
        DesenhaEntrada(cena, desenho, &rastreando, i);
    }
}

void DesenhaVisivel(const TCena& cena, int i, TDesenhista& desenhista) {
    DesenhaEntrada(cena, TDesenho{cena.Pipeline(), desenhista}, nullptr, i);
}
