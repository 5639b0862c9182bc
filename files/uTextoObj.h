#pragma once
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

// The first pass of an OBJ import, one look at each line of the file: what the
// import uses is checked and taken, everything else is left out, so that what
// tinyobjloader is given is small, exact and cannot lead it wrong.
// - A UTF-8 byte-order mark before the first line is skipped.
// - Vertices ("v x y z") are read here, correctly rounded (std::from_chars): the
//   reader never sees them. A coordinate that is not a number, is not finite or is
//   beyond the range of a double refuses the file, naming its line; one too small
//   for a double is 0 with its sign.
// - Faces, lines and points ("f", "l", "p") keep only their vertex numbers, each
//   written as the absolute number it stands for (a relative "-1" as the vertex
//   before). A number that is not one, is 0, or names a vertex the file does not
//   have refuses the file, naming its line, however many digits it has. A face of
//   two vertices is its one edge ("l"), of one vertex that point ("p").
// - Objects and groups ("o", "g", the name the rest of the line) and the material in
//   use ("usemtl", its name the rest of the line, kept from one group to the next)
//   make the model's groups: the elements of one name and one material, wherever
//   they are in the file. The reader is given "o k" for group k, so that each of
//   its shapes names its group.
// - The names after "mtllib" are kept as written, for the caller to look up.
// - Comments ("#", at the start of a line or after the numbers of a statement),
//   normals, texture coordinates, tags, free-form geometry and every other
//   statement are left out.
struct TTextoObj {
    static constexpr std::uint32_t SemMaterial = std::numeric_limits<std::uint32_t>::max();
    struct TGrupo {
        std::uint32_t Nome = 0;                // in Nomes
        std::uint32_t Material = SemMaterial;  // in Materiais
    };

    // "o k" and element statements, one per line, in blocks that the reader can
    // take each on its own: a block begins with the "o k" in force there.
    std::vector<std::string> ParaOLeitor;
    std::vector<std::string> Nomes;   // as NomeDoModelo gives them, each once; the first is ""
    std::vector<std::string> Materiais;    // after "usemtl", each once
    std::vector<std::string> Bibliotecas;  // after "mtllib", as written, each once
    std::vector<TGrupo> GruposDoModelo;    // the first, of no name and no material, before any statement
    std::vector<double> Coordenadas;  // X, Y, Z of every vertex in turn
    std::size_t Referencias = 0;      // vertex numbers in the elements
    std::size_t ReferenciasDePontos = 0;  // of them, in point statements
    std::size_t Elementos = 0;        // element statements
    std::size_t Grupos = 0;           // "o" statements given to the reader
    // The most vertex numbers and element statements in any one block.
    std::size_t MaximoDeReferenciasNumBloco = 0, MaximoDeElementosNumBloco = 0;
    std::size_t BytesDoTexto() const;  // of the blocks, as they are held

    std::size_t NumVertices() const { return Coordenadas.size() / 3; }
};

// The pass over the bytes of the file at caminho (which only the messages name);
// a fault throws TErroArquivo.
TTextoObj PreparaTexto(const QByteArray& arquivo, const QString& caminho);

// A name as the file writes it: UTF-8, or else Latin-1, as older tools write,
// without the spaces around.
std::string NomeDoModelo(std::string_view bruto);
