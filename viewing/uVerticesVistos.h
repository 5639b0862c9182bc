#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "model/uMatriz.h"
#include "model/uObjeto3d.h"
#include "model/uParesLigados.h"
#include "platform/uEmParalelo.h"
#include "viewing/uPipeline.h"
#include "viewing/uViewport.h"

class TCena;

// What a redraw onto pixels sees of a wireframe's vertices, each vertex worked out
// once for all its links: the pixel it lands on, and whether it is direct (inside,
// TPipeline::Interior, and on a pixel: its links to other direct vertices go
// straight to the painter).
enum class TVisaoDosVertices : std::uint8_t {
    Diretos,     // every vertex direct
    Misturados,  // some not, and something within their hull may be seen
    Invisivel,   // nothing within their hull is seen: none of the links is drawn
};

struct TVerticesVistos {
    const TPixel* Pixels;  // vertex k (from 0) at Pixels[k]
    const std::uint8_t* Diretos;
    TVisaoDosVertices Visao;
};

// A wireframe's links as a redraw onto pixels sees them: when every vertex is
// direct, each link as its two pixels, in the order of its pairs.
struct TLigacoesVistas {
    TVisaoDosVertices Visao;
    std::span<const TParDePixels> Pixels;  // only when Visao is Diretos
};

// Vertices a wireframe may have for its pass: as many as its link pairs can name.
inline constexpr int MaxVerticesVistos = TParesLigados::MaxVertices;

// Every vertex of the wireframe (at least three columns) in one straight pass, with
// no branch on the vertices, into pixels and diretos (room for every vertex); none
// when the box the wireframe keeps says first that nothing of it is seen. The
// wireframe's box may be worked out and kept: no other thread may use the
// wireframe meanwhile.
TVisaoDosVertices VeVertices(const TPipeline& pipeline, const TMapeamento& mapeamento, const TObjeto3d& objeto,
                             TPixel* pixels, std::uint8_t* diretos);

// The vertex pass and the links of every wireframe in the visible list, worked out
// ahead on the kept helpers while the redraw draws the list in order, and by the
// redraw itself whenever it gets to a wireframe that no helper has taken: the
// result is the same whoever works it out, so the picture does not depend on
// timing. The room for it is kept from one redraw to the next (per drawing
// thread), so that a redraw allocates nothing once it has drawn its largest scene;
// when there is no memory for it, nothing is worked out ahead.
class TVerticesDaCena {
public:
    // Every wireframe of the visible list with 1..MaxVerticesVistos vertices of at
    // least three columns and its links as pairs, but fora (the traced object,
    // drawn its own way). The scene, the pipeline and the mapping must outlive
    // this, unchanged.
    TVerticesDaCena(const TCena& cena, const TPipeline& pipeline, const TMapeamento& mapeamento, const TObjeto* fora);
    ~TVerticesDaCena();
    TVerticesDaCena(const TVerticesDaCena&) = delete;
    TVerticesDaCena& operator=(const TVerticesDaCena&) = delete;

    // The links of entry i of the visible list, asked for in increasing order of
    // i; none when the entry is not one of those wireframes.
    std::optional<TLigacoesVistas> De(int i);

private:
    struct TArmazem;
    void FazBloco(std::size_t bloco);
    void Garante(std::size_t bloco);

    const TPipeline& pipeline_;
    const TMapeamento& mapeamento_;
    TArmazem& armazem_;
    std::size_t numTrabalhos_ = 0, numBlocos_ = 0;
    std::size_t trabalho_ = 0, bloco_ = 0;  // where De has got to
    std::atomic<std::size_t> proximoBloco_{0};  // the first block nobody has taken
    std::function<void()> ajudante_;
    std::optional<TAjuda> ajuda_;
};
