#pragma once

// What shows the scene to the user: the list of the display file, the projection
// choice and the picture. A step of the history tells it what it has just changed,
// so that the list changes by the entries concerned instead of being refilled.
class TVistaCena {
public:
    // Display-file slots slot to slot + quantidade − 1 have just received objects,
    // the later ones moving up.
    virtual void EntradasIncluidas(int slot, int quantidade) = 0;
    // The objects of those slots have just left the display file.
    virtual void EntradasRetiradas(int slot, int quantidade) = 0;
    // The projection mode may have changed: the choice shown follows the scene's.
    virtual void ProjecaoRestaurada() = 0;
    // Rebuilds the visible list and redraws the whole picture.
    virtual void Redesenha() = 0;

protected:
    ~TVistaCena() = default;
};
