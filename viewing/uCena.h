#pragma once
#include <memory>
#include <optional>
#include <variant>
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
    int NumVisiveis() const { return numVisiveis_; }
    // A slot outside 1..NumVisiveis() throws std::out_of_range.
    const TObjeto& Visiveis(int i) const;
    // The entry's class, known without asking the object.
    TClasse ClasseVisivel(int i) const;
    // The display-file slot whose object the entry shows (a polygon's edges all
    // show the polygon's).
    int SlotVisivel(int i) const;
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
    // An entry of the visible list: made by the rebuild, or a display-file object.
    struct TReferencia {
        const TObjeto* Objeto;
        TClasse Classe;
    };
    // A filled polygon and its fill, kept in preenchimentos_.
    struct TPreenchido {
        const TObjeto* Poligono;
        std::size_t Indice;
    };
    using TVisivel = std::variant<TPonto, TReta, TReferencia, TPreenchido>;
    struct TEntrada {
        std::unique_ptr<TObjeto> Objeto;
        TClasse Classe;
    };

    void AdicionaPonto(const TPipeline& pipeline, int slot, const TPonto& ponto);
    void AdicionaReta(const TPipeline& pipeline, int slot, const TObjeto& origem, const std::string& nome, TXYZ a,
                      TXYZ b);
    void AdicionaPreenchimento(const TPipeline& pipeline, int slot, const TPoligono& poligono);
    void AdicionaArestas(const TPipeline& pipeline, int slot, const TPoligono& poligono);
    // The next entry of the visible list, showing the display-file slot, of the
    // class given, referring to the object given (none for an entry that holds its
    // own). Slots are overwritten in place, so that a rebuild of a scene that has
    // not changed reuses every name's storage and allocates nothing.
    TVisivel& ProximoVisivel(int slot, TClasse classe, const TObjeto* referido);
    void EsqueceVisiveis();

    TWindow window_;
    std::vector<TEntrada> displayFile_;
    std::vector<TVisivel> visiveis_;  // slots 1..numVisiveis_ are the list; the rest are storage
    // Beside visiveis_, entry for entry, what the drawing asks of every entry: an
    // entry is hundreds of bytes, and a large model's list is read through here
    // several times per redraw.
    struct TIndiceVisivel {
        const TObjeto* Referido;  // none when the entry holds its own object
        int Slot;
        TClasse Classe;
    };
    std::vector<TIndiceVisivel> indicesVisiveis_;
    int numVisiveis_ = 0;
    // The fills of the rebuild's filled polygons: 0..numPreenchimentos_ − 1 are in
    // use, the rest storage kept for the next rebuild.
    std::vector<std::vector<TXYZ>> preenchimentos_;
    std::size_t numPreenchimentos_ = 0;
    TRecortePoligono recortePoligono_;
    const TObjeto* rastreado_ = nullptr;
    mutable TRastro rastro_;  // filled by the drawing, which only reads the scene
};
