#pragma once
#include <QString>
#include <memory>
#include <vector>

#include "model/uObjeto.h"
#include "files/uMemoriaLivre.h"
#include "viewing/uCena.h"

// Wavefront OBJ models, read with Debian's tinyobjloader.

// The objects a model holds, coordinates as in the file. The lines and faces of
// each object or group ("o", "g"; groups of one name and one material are one)
// become wireframes named after it, every edge once; one that needs more vertices
// or links than a wireframe holds is split into several, numbered after the name.
// Points ("p") become points; a file of vertices and no elements gives every vertex
// as a point. What a material makes takes its colour ("Kd" in a library of the
// model's folder, uMaterialObj.h) as its line colour.
// Coordinates are read correctly rounded. A file that is not an OBJ model, is
// empty, holds a number that is none or names a vertex that does not exist throws
// TErroArquivo, naming the line, and nothing is made; so does a model that would
// not fit in memoriaLivre bytes, found before anything is built. Time and memory
// grow linearly with the file (docs/modelos-obj.md says by how much).
std::vector<std::unique_ptr<TObjeto>> LeObj(const QString& caminho, std::size_t memoriaLivre = MemoriaLivre());

// The display file as a standard OBJ: an "o" per object with its name, its points
// as "v" at full precision, and "p" for a point, "l" for a line and for each link
// of a wireframe, "f" for a polygon; Bézier curves, B-splines and surfaces as their
// control points with the free-form statements. Z is written less Distancia, so
// that a model exported in perspective mode and imported again (which pushes it
// back by Distancia) lands where it was. When any object has a colour, each colour
// is a material "cor_RRGGBB" of a library beside the model, of its name ("cena.mtl"
// for "cena.obj"), named before the objects of that colour. Writes through
// GravaArquivos, the model and its library together; a coordinate that is not finite,
// which OBJ cannot write, or a failed write throws TErroArquivo, and the earlier
// files are left intact.
void GravaObj(const QString& caminho, const TCena& cena);
