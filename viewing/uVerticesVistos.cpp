#include "viewing/uVerticesVistos.h"

#include <atomic>
#include <limits>
#include <new>
#include <vector>

#include "model/uObjeto3d.h"
#include "viewing/uCaixaVisao.h"
#include "viewing/uCena.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

#if defined(__SSE2__)
// VeVertices with each vertex's x and y in one register: on each coordinate the
// same operations as TPipeline::Interior and CaiEmPixel, in the same order.
template <bool Perspectiva>
bool VeVerticesAosPares(const TPipeline& pipeline, const TMapeamento& mapeamento, const double* p,
                        std::ptrdiff_t passo, int n, TPixel* pixels, std::uint8_t* diretos) {
    const TRetanguloWindow& w = pipeline.Limites();
    const double d = pipeline.Distancia();
    const __m128d minimo = _mm_set_pd(w.YMin, w.XMin), maximo = _mm_set_pd(w.YMax, w.XMax);
    const __m128d menorPixel = _mm_set1_pd(-2147483648.5), alemDoPixel = _mm_set1_pd(2147483647.5);
    const __m128d zero = _mm_setzero_pd();
    int todos = 1;
    for (int i = 0; i < n; ++i, p += passo) {
        __m128d visto = _mm_loadu_pd(p);
        const double z = p[2];
        bool frente = z >= d;
        if constexpr (Perspectiva) {
            frente &= z <= std::numeric_limits<double>::max();
            visto = _mm_div_pd(visto, _mm_set1_pd(z / d));
        }
        const __m128d pixel = mapeamento.Mapeia(visto);
        const __m128d bom = _mm_and_pd(
            _mm_and_pd(_mm_cmpeq_pd(_mm_sub_pd(visto, visto), zero),
                       _mm_and_pd(_mm_cmpge_pd(visto, minimo), _mm_cmple_pd(visto, maximo))),
            _mm_and_pd(_mm_cmpge_pd(pixel, menorPixel), _mm_cmplt_pd(pixel, alemDoPixel)));
        // Rounded as ArredondaPixel rounds each coordinate.
        _mm_storel_epi64(reinterpret_cast<__m128i*>(&pixels[i]), _mm_cvtpd_epi32(pixel));
        const int direto = frente & (_mm_movemask_pd(bom) == 3);
        diretos[i] = static_cast<std::uint8_t>(direto);
        todos &= direto;
    }
    return todos != 0;
}
#endif

bool TodosDiretos(const TPipeline& pipeline, const TMapeamento& mapeamento, const TMatriz& vertices, TPixel* pixels,
                  std::uint8_t* diretos) {
    const int n = vertices.Linhas();
    if (n == 0) return true;
    const double* p = vertices.Linha(1);
    const std::ptrdiff_t passo = vertices.Colunas();
#if defined(__SSE2__)
    return pipeline.Perspectiva() ? VeVerticesAosPares<true>(pipeline, mapeamento, p, passo, n, pixels, diretos)
                                  : VeVerticesAosPares<false>(pipeline, mapeamento, p, passo, n, pixels, diretos);
#else
    unsigned todos = 1;
    for (int i = 0; i < n; ++i, p += passo) {
        TXYZ visto;
        const bool interior = pipeline.Interior({p[0], p[1], p[2]}, visto);
        const bool comPixel = CaiEmPixel(mapeamento.Mapeia(visto.X, visto.Y), pixels[i]);
        const unsigned direto = interior & comPixel;
        diretos[i] = static_cast<std::uint8_t>(direto);
        todos &= direto;
    }
    return todos != 0;
#endif
}

// A block's wireframes are as many as hold about this many links: enough that
// handing one out costs nothing beside its pass, few enough that the redraw, which
// works out the first itself, starts drawing at once.
constexpr std::size_t LigacoesPorBloco = 3072;
// Below this many vertices in all, waking the helpers costs more than they save.
constexpr std::size_t VerticesParaAjudar = 32768;
// The pass waits on memory, and a loaded machine holds some helpers back: blocks
// go to whichever helper is free, so more helpers keep ahead of the drawing.
constexpr std::size_t Ajudantes = 6;

}  // namespace

TVisaoDosVertices VeVertices(const TPipeline& pipeline, const TMapeamento& mapeamento, const TObjeto3d& objeto,
                             TPixel* pixels, std::uint8_t* diretos) {
    const TMatriz& vertices = objeto.MatrizVertices;
    // A wireframe wholly inside is never invisible: in parallel mode the box it
    // keeps comes first, and spares the pass to one that is; in perspective mode
    // (a box of the projections) it is needed only when some vertex is not direct.
    const bool caixaGuardada = !pipeline.Perspectiva();
    const auto invisivel = [&] {
        TCaixaVisao caixa(pipeline);
        if (caixaGuardada) {
            caixa.IncluiEmParalelo(objeto.Caixa());
        } else {
            for (int i = 1; i <= vertices.Linhas(); ++i) {
                const double* linha = vertices.Linha(i);
                caixa.Inclui({linha[0], linha[1], linha[2]});
            }
        }
        return caixa.Invisivel();
    };
    if (caixaGuardada && invisivel()) return TVisaoDosVertices::Invisivel;
    if (TodosDiretos(pipeline, mapeamento, vertices, pixels, diretos)) return TVisaoDosVertices::Diretos;
    return !caixaGuardada && invisivel() ? TVisaoDosVertices::Invisivel : TVisaoDosVertices::Misturados;
}

// A wireframe to work out: its vertices, its links and where its results go.
struct TTrabalho {
    const TObjeto3d* Objeto;
    std::span<const TParLigado> Pares;
    std::size_t Inicio;  // of its links in the room for all of them
    int Entrada;         // in the visible list
    TVisaoDosVertices Visao;
};

struct TVerticesDaCena::TArmazem {
    std::vector<TParDePixels> Ligacoes;
    std::vector<TTrabalho> Trabalhos;
    std::vector<std::size_t> Blocos;  // block b is Trabalhos[Blocos[b]] up to Trabalhos[Blocos[b + 1]]
    std::vector<std::uint8_t> Prontos;  // per block, 1 once its results are all written
};

namespace {

std::atomic_ref<std::uint8_t> Pronto(std::vector<std::uint8_t>& prontos, std::size_t bloco) {
    return std::atomic_ref<std::uint8_t>(prontos[bloco]);
}

}  // namespace

TVerticesDaCena::TVerticesDaCena(const TCena& cena, const TPipeline& pipeline, const TMapeamento& mapeamento,
                                 const TObjeto* fora)
    : pipeline_(pipeline), mapeamento_(mapeamento), armazem_([]() -> TArmazem& {
          thread_local TArmazem armazem;
          return armazem;
      }()) {
    TArmazem& a = armazem_;
    std::size_t vertices = 0, ligacoes = 0;
    try {
        a.Trabalhos.clear();
        a.Blocos.clear();
        std::size_t noBloco = 0;
        for (int i = 1; i <= cena.NumVisiveis(); ++i) {
            if (cena.ClasseVisivel(i) != TClasse::WireFrame) continue;
            const auto& objeto = static_cast<const TObjeto3d&>(cena.Visiveis(i));
            const TMatriz& matriz = objeto.MatrizVertices;
            const int n = matriz.Linhas();
            if (&objeto == fora || n < 1 || n > MaxVerticesVistos || matriz.Colunas() < 3) continue;
            // Worked out here, on the drawing's thread, where the drawing asks for
            // them again: kept by the object, they are then only read.
            const std::optional<std::span<const TParLigado>> pares = objeto.ParesLigados();
            if (!pares) continue;
            if (a.Trabalhos.empty() || noBloco >= LigacoesPorBloco) {
                a.Blocos.push_back(a.Trabalhos.size());
                noBloco = 0;
            }
            a.Trabalhos.push_back({&objeto, *pares, ligacoes, i, TVisaoDosVertices::Diretos});
            vertices += static_cast<std::size_t>(n);
            ligacoes += pares->size();
            noBloco += pares->size();
        }
        a.Blocos.push_back(a.Trabalhos.size());
        if (a.Ligacoes.size() < ligacoes) a.Ligacoes.resize(ligacoes);
        a.Prontos.assign(a.Blocos.size() - 1, 0);
    } catch (const std::bad_alloc&) {
        return;  // nothing worked out ahead: each wireframe is worked out where it is drawn
    }
    numTrabalhos_ = a.Trabalhos.size();
    numBlocos_ = a.Blocos.size() - 1;
    if (vertices < VerticesParaAjudar) return;
    // One reference captured, which the function holds in place.
    ajudante_ = [this] {
        for (std::size_t b; (b = proximoBloco_.fetch_add(1)) < numBlocos_;) FazBloco(b);
    };
    ajuda_.emplace(Ajudantes, ajudante_);
}

TVerticesDaCena::~TVerticesDaCena() {
    // What nobody has taken is not needed any more.
    proximoBloco_.store(numBlocos_);
}

void TVerticesDaCena::FazBloco(std::size_t bloco) {
    TArmazem& a = armazem_;
    const std::size_t fim = a.Blocos[bloco + 1];
    for (std::size_t k = a.Blocos[bloco]; k < fim; ++k) {
        TTrabalho& t = a.Trabalhos[k];
        // A large model is thousands of wireframes, each a few kilobytes wherever
        // the heap put it: the next one's vertices are asked for during this pass.
        if (k + 1 < numTrabalhos_) AntecipaElementos(a.Trabalhos[k + 1].Objeto->MatrizVertices);
        TPixel pixels[MaxVerticesVistos];
        std::uint8_t diretos[MaxVerticesVistos];
        t.Visao = VeVertices(pipeline_, mapeamento_, *t.Objeto, pixels, diretos);
        // Only a wireframe wholly direct is handed over ready: the others cross a
        // border, and the drawing takes them link by link.
        if (t.Visao != TVisaoDosVertices::Diretos) continue;
        TParDePixels* ligacao = a.Ligacoes.data() + t.Inicio;
        for (const TParLigado& par : t.Pares) *ligacao++ = {pixels[par.A], pixels[par.B]};
    }
    Pronto(a.Prontos, bloco).store(1, std::memory_order_release);
}

void TVerticesDaCena::Garante(std::size_t bloco) {
    while (!Pronto(armazem_.Prontos, bloco).load(std::memory_order_acquire)) {
        if (proximoBloco_.load(std::memory_order_relaxed) <= bloco) {
            // Not taken yet: the drawing does it (or the next one nobody has) itself.
            const std::size_t b = proximoBloco_.fetch_add(1);
            if (b < numBlocos_) FazBloco(b);
        } else {
            // A helper has it; it is a few microseconds of work.
#if defined(__SSE2__)
            _mm_pause();
#endif
        }
    }
}

std::optional<TLigacoesVistas> TVerticesDaCena::De(int i) {
    TArmazem& a = armazem_;
    while (trabalho_ < numTrabalhos_ && a.Trabalhos[trabalho_].Entrada < i) ++trabalho_;
    if (trabalho_ == numTrabalhos_ || a.Trabalhos[trabalho_].Entrada != i) return std::nullopt;
    while (a.Blocos[bloco_ + 1] <= trabalho_) ++bloco_;
    Garante(bloco_);
    const TTrabalho& t = a.Trabalhos[trabalho_];
    // data(): a wireframe with no links may start at the end of the room.
    return TLigacoesVistas{t.Visao, std::span(a.Ligacoes.data() + t.Inicio, t.Pares.size())};
}
