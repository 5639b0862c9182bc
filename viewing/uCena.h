#pragma once
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "model/uObjeto.h"
#include "model/uReta.h"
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

    TWindow& Window() { return window_; }
    const TWindow& Window() const { return window_; }

    int NumObjetos() const { return static_cast<int>(displayFile_.size()); }
    // A slot outside 1..NumObjetos() throws std::out_of_range.
    TObjeto& DisplayFile(int slot);
    const TObjeto& DisplayFile(int slot) const;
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
    // curves, surfaces and wireframes passed through as references.
    void MontaVisiveis();
    int NumVisiveis() const { return static_cast<int>(visiveis_.size()); }
    // A slot outside 1..NumVisiveis() throws std::out_of_range.
    const TObjeto& Visiveis(int i) const;

    // The part of the line with Z ≥ Distancia, the end in front first; none when
    // nothing of it is in front.
    std::optional<TReta> RecortaZ(const TReta& linha) const;
    // The point projected onto Z = Distancia, named "PontoF"; Z is kept.
    TPonto ProjetaPonto(const TPonto& ponto) const;

private:
    // An entry of the visible list: made by the rebuild, or a display-file object.
    using TVisivel = std::variant<TPonto, TReta, const TObjeto*>;

    void AdicionaPonto(const TPonto& ponto);
    void AdicionaReta(const TReta& linha);
    void AdicionaArestas(const TPoligono& poligono);

    TWindow window_;
    std::vector<std::unique_ptr<TObjeto>> displayFile_;
    std::vector<TVisivel> visiveis_;
};
