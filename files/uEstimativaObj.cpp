#include "files/uEstimativaObj.h"

#include <cstdint>
#include <limits>

#include "files/uArquivoDisco.h"
#include "files/uMemoriaLivre.h"

namespace {

// Bytes per thing counted, each a bound for what the import keeps of it at its
// peak, vectors at twice their size and every allocation with its header.
// tinyobjloader: its copy of the text; per vertex number, its record (12 bytes)
// in the element being read, in the shape and in the shape's copy in its result;
// per element, the element with its vector and the per-face counts; per object
// statement, a shape and its copy.
constexpr std::size_t PorByteDoLeitor = 2, PorReferenciaNoLeitor = 12 * 2 + 12 * 2 + 12,
                      PorElementoNoLeitor = 32 * 2 + 32 + 16 + 9 * 3, PorGrupoNoLeitor = 224 * 3 + 64;
// The import: per vertex its coordinates (24 bytes, the vector grown) and five
// tables of 4 bytes; per vertex number an edge with its group, its bucket and its
// mark; per vertex number of a face or line at most one wireframe vertex (9
// doubles) and a share of its wireframe; per point a TPonto with its name.
constexpr std::size_t PorVertice = 24 * 2 + 5 * 4, PorReferencia = 8 * 2 + 4 * 2 + 4 + 1,
                      PorVerticeDeWireFrame = 72 + 32, PorPonto = 96 + 48 + 16 + 8;

}  // namespace

std::size_t MemoriaDaImportacao(const TTextoObj& texto) {
    std::size_t bytes = 0;
    for (const std::string& bloco : texto.ParaOLeitor) bytes += bloco.size();
    const std::size_t leitor = bytes * PorByteDoLeitor + texto.Referencias * PorReferenciaNoLeitor +
                               texto.Elementos * PorElementoNoLeitor + texto.Grupos * PorGrupoNoLeitor;
    const std::size_t pontos = texto.Elementos == 0 ? texto.NumVertices() : texto.ReferenciasDePontos;
    const std::size_t objetos = (texto.Referencias - texto.ReferenciasDePontos) * PorVerticeDeWireFrame +
                                pontos * PorPonto;
    return leitor + texto.NumVertices() * PorVertice + texto.Referencias * PorReferencia + objetos;
}

void RecusaSeNaoCouber(const QString& caminho, const TTextoObj& texto, std::size_t memoriaLivre) {
    const std::size_t precisa = MemoriaDaImportacao(texto);
    // Edges are counted in 32 bits.
    if (precisa <= memoriaLivre && texto.Referencias < std::numeric_limits<std::uint32_t>::max()) return;
    RecusaLeitura(caminho, QStringLiteral("o modelo tem %1 vértices e %2 elementos e precisaria de cerca de %3 de "
                                          "memória para ser importado, mas este computador tem só %4 livres")
                               .arg(texto.NumVertices())
                               .arg(texto.Elementos)
                               .arg(TextoDeMemoria(precisa), TextoDeMemoria(memoriaLivre)));
}
