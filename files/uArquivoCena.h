#pragma once
#include <QString>
#include <memory>
#include <vector>

#include "files/uMemoriaLivre.h"
#include "model/uObjeto.h"
#include "viewing/uCena.h"

// The scene file (.qtz): a JSON document holding the whole state of a scene, the
// display file in slot order, the window and the projection, every coordinate
// kept bit for bit. docs/formato-qtz.md describes it for users.

// Everything a scene file holds.
struct TConteudoCena {
    std::vector<std::unique_ptr<TObjeto>> Objetos;  // the display file, slot order
    TRetanguloWindow Window{0, 0, 0, 0};
    bool Perspectiva = false;
    double Distancia = 0;  // the projection state
    TAlgoritmoRecorte AlgoritmoRecorte = TAlgoritmoRecorte::CohenSutherland;
};

// The whole file is read and checked before anything is made of it; a file that
// cannot be read or is not a valid scene throws TErroArquivo, naming the file and
// the place of the fault. A file whose reading could take more than memoriaLivre
// bytes is refused before it is parsed, saying how large it is.
TConteudoCena LeCena(const QString& caminho, std::size_t memoriaLivre = MemoriaLivre());
// Written whole or not at all (GravaArquivo); on failure throws TErroArquivo and any earlier file
// is left intact. A scene the reader would refuse (a wireframe with a link that
// names no vertex, or more vertices than a vertex table holds) is not written.
void GravaCena(const QString& caminho, const TCena& cena);
// Replaces the display file, the window bounds and the projection state.
void AplicaConteudo(TConteudoCena conteudo, TCena& cena);
