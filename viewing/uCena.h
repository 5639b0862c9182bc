#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "model/uObjeto.h"
#include "model/uReta.h"
#include "viewing/uClasse.h"
#include "viewing/uPipeline.h"
#include "viewing/uRecortePoligono.h"
#include "viewing/uWindow.h"

class TPoligono;

// The scene: the display file (the objects the user works with, in the order they
// were added), the world window, the projection settings and the visible list that
// every redraw rebuilds. The viewer stands at the origin looking along +Z; the
// projection plane is Z = Distancia and only what has Z ≥ Distancia is seen.
// Slots of the display file and of the visible list are 1-based.
class TCena {
public:
    static constexpr double DistanciaPerspectiva = 50.0;

    // Keeps its own window; empty display file, parallel mode.
    explicit TCena(TWindow window);

    bool Perspectiva = false;
    double Distancia = 0.0;
    TAlgoritmoRecorte AlgoritmoRecorte = TAlgoritmoRecorte::CohenSutherland;

    // The scene's handle on the one world window. Every TWindow shares its bounds, so
    // this is the program's window, whichever instance made it.
    TWindow& Window() { return window_; }
    const TWindow& Window() const { return window_; }

    int NumObjetos() const { return static_cast<int>(displayFile_.size()); }
    // A slot outside 1..NumObjetos() throws std::out_of_range.
    TObjeto& DisplayFile(int slot);
    const TObjeto& DisplayFile(int slot) const;
    TClasse Classe(int slot) const;
    // Appends at slot NumObjetos() + 1.
    void Adicionar(std::unique_ptr<TObjeto> objeto);
    // Removes the object, closing the gap; the visible list is cleared with it.
    void Excluir(int slot);
    // As Excluir, handing the object to the caller.
    std::unique_ptr<TObjeto> Retirar(int slot);
    // Puts the object at slot 1..NumObjetos() + 1, moving the later ones up.
    void Inserir(int slot, std::unique_ptr<TObjeto> objeto);
    // Puts the object in the slot's place and hands back the one it replaces.
    std::unique_ptr<TObjeto> Substituir(int slot, std::unique_ptr<TObjeto> objeto);
    // Empties the display file and the visible list.
    void Limpar();

    // Rebuilds the visible list: points in front (projected in perspective mode) and
    // inside the window, lines and polygon edges trimmed, projected and clipped,
    // curves, surfaces and wireframes passed through as references. A polygon with
    // a Preenchimento enters first as itself, with its fill (see Preenchimento),
    // then as its edges.
    void MontaVisiveis();
    int NumVisiveis() const { return static_cast<int>(visiveis_.size()); }
    // A slot outside 1..NumVisiveis() throws std::out_of_range.
    const TObjeto& Visiveis(int i) const {
        const TVisivel& entrada = Entrada(i);
        switch (entrada.Fonte) {
            case TFonte::Ponto: return pontosFeitos_[entrada.Indice];
            case TFonte::Reta: return retasFeitas_[entrada.Indice];
            case TFonte::Objeto:
            case TFonte::Preenchido: break;
        }
        return *entrada.Objeto;
    }
    // The entry's class, known without asking the object.
    TClasse ClasseVisivel(int i) const { return Entrada(i).Classe; }
    // The display-file slot whose object the entry shows (a polygon's edges all
    // show the polygon's).
    int SlotVisivel(int i) const { return Entrada(i).Slot; }
    // The visible part of a filled polygon's entry, clipped as a polygon, in
    // projected world coordinates; a slot that is not a filled polygon's throws
    // std::out_of_range.
    const std::vector<TXYZ>& Preenchimento(int i) const;

    // The part of the line in front (see TPipeline), the end in front first; none
    // when nothing of it is in front.
    std::optional<TReta> RecortaZ(const TReta& linha) const;
    // The point projected onto Z = Distancia, named "PontoF"; Z is kept.
    TPonto ProjetaPonto(const TPonto& ponto) const;

    // How the scene is seen now; valid while the window and the projection stay.
    TPipeline Pipeline() const { return TPipeline(Perspectiva, Distancia, window_, AlgoritmoRecorte); }

    // The object whose every passage through the pipeline the rebuild and the
    // drawing record (none: nullptr, the default). It stops being traced when it
    // leaves the display file.
    void Rastreia(const TObjeto* alvo);
    const TObjeto* Rastreado() const { return rastreado_; }
    // What the last rebuild and drawing recorded of it; the rebuild starts it anew.
    const TRastro& Rastro() const { return rastro_; }
    // The pipeline that draws the traced object: Pipeline(), recording into the trace.
    TPipeline PipelineDoRastro() const { return Pipeline().Rastreando(rastro_); }

private:
    // Where an entry of the visible list is: a display-file object itself, a filled
    // polygon with its fill, or a point or line that the rebuild made.
    enum class TFonte : std::uint8_t { Objeto, Preenchido, Ponto, Reta };
    // Small and flat, so that a rebuild writes and a drawing reads the list in few
    // cache lines; what the rebuild made lives apart, in pontosFeitos_ and
    // retasFeitas_.
    struct TVisivel {
        const TObjeto* Objeto;  // an Objeto's or a Preenchido's; none for what was made
        std::uint32_t Indice;   // a Preenchido's fill, or what was made, in its store
        int Slot;               // the display-file slot it shows
        TClasse Classe;
        TFonte Fonte;
    };
    struct TEntrada {
        std::unique_ptr<TObjeto> Objeto;
        TClasse Classe;
    };

    const TVisivel& Entrada(int i) const {
        if (i < 1 || i > NumVisiveis()) VisivelForaDaLista(i);
        return visiveis_[static_cast<std::size_t>(i - 1)];
    }
    [[noreturn]] void VisivelForaDaLista(int i) const;

    // Asks the memory for what the rebuild will read of the slot's object: a large
    // scene is thousands of objects wherever the heap put them.
    void AntecipaSlot(int slot) const;
    void AdicionaPonto(const TPipeline& pipeline, int slot, const TPonto& ponto);
    void AdicionaReta(const TPipeline& pipeline, int slot, const TObjeto& origem, const std::string& nome, TXYZ a,
                      TXYZ b);
    void AdicionaPreenchimento(const TPipeline& pipeline, int slot, const TPoligono& poligono);
    void AdicionaArestas(const TPipeline& pipeline, int slot, const TPoligono& poligono);
    // The next made point or line: the stores are overwritten in place, so that a
    // rebuild of a scene that has not changed reuses every name's storage and
    // allocates nothing.
    TPonto& PontoFeito(const TXYZ& p);
    TReta& RetaFeita(const std::string& nome, const TXYZ& a, const TXYZ& b);
    void EsqueceVisiveis();

    TWindow window_;
    std::vector<TEntrada> displayFile_;
    std::vector<TVisivel> visiveis_;
    // Made points and lines: 0..numFeitos − 1 are in use, the rest storage.
    std::vector<TPonto> pontosFeitos_;
    std::size_t numPontosFeitos_ = 0;
    std::vector<TReta> retasFeitas_;
    std::size_t numRetasFeitas_ = 0;
    // The fills of the rebuild's filled polygons: 0..numPreenchimentos_ − 1 are in
    // use, the rest storage kept for the next rebuild.
    std::vector<std::vector<TXYZ>> preenchimentos_;
    std::size_t numPreenchimentos_ = 0;
    TRecortePoligono recortePoligono_;
    const TObjeto* rastreado_ = nullptr;
    mutable TRastro rastro_;  // filled by the drawing, which only reads the scene
};
