#include "files/uEstimativaObj.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <tiny_obj_loader.h>

#include "files/uArquivoDisco.h"
#include "platform/uEmParalelo.h"
#include "files/uMemoriaLivre.h"
#include "model/UPonto.h"
#include "model/uObjeto3d.h"

namespace {

// What the allocator hands out for a request of n bytes: a header's word more,
// rounded to 16, never under 24.
constexpr std::size_t Bloco(std::size_t n) { return std::max<std::size_t>(24, (n + 8 + 15) / 16 * 16 - 8); }

// A name's own allocation, when it is too long to be kept inside the string.
constexpr std::size_t Nome(std::size_t n) { return n < 16 ? 0 : Bloco(n + 1); }

// The reader's shape while it is read, per vertex number and per element: the
// element with its numbers (in a list grown by doubling), the shape's lists grown
// by doubling, and the shape's copy in the reader's result.
constexpr std::size_t PorReferenciaLida = 12 + 12 * 2 + 12, PorElementoLido = 32 * 2 + 24 + 9 * 2 + 9;
// The reader's result, per vertex number and per element (a face's vertex count,
// material and smoothing group); per shape, the shape, held twice while the
// blocks' results are put together, with its lists.
constexpr std::size_t PorReferencia = 12, PorElemento = 9, PorForma = sizeof(tinyobj::shape_t) + 2 * 24;

}  // namespace

std::size_t MemoriaDaImportacao(const TTextoObj& texto) {
    const std::size_t v = texto.NumVertices(), rp = texto.ReferenciasDePontos, rl = texto.Referencias - rp;
    const std::size_t grupos = texto.GruposDoModelo.size();
    const std::size_t formas = texto.Grupos + texto.ParaOLeitor.size();
    std::size_t tabelas = grupos * sizeof(TTextoObj::TGrupo) * 2;
    for (const std::string& nome : texto.Nomes) tabelas += sizeof(std::string) * 2 + Nome(nome.size());
    for (const std::string& nome : texto.Materiais) tabelas += sizeof(std::string) * 2 + Nome(nome.size()) + 8;
    const std::size_t base = texto.Coordenadas.capacity() * sizeof(double) + tabelas;

    // Reading: every block's text and result, and the shapes being read.
    const std::size_t lidas = LinhasDeTrabalho(texto.ParaOLeitor.size());
    const std::size_t resultado = texto.Referencias * PorReferencia + texto.Elementos * PorElemento + formas * PorForma;
    const std::size_t leitura = base + texto.BytesDoTexto() + resultado + formas * sizeof(tinyobj::shape_t) +
                                lidas * (texto.MaximoDeReferenciasNumBloco * PorReferenciaLida +
                                         texto.MaximoDeElementosNumBloco * PorElementoLido);
    // The edges and points of every group, with the shapes still held: per vertex
    // its last group as a point, per edge its ends and group, per group where its
    // edges and points start (lists grown by doubling).
    const std::size_t elementos = v * 4 + rl * (8 + 4) + rp * 4 + grupos * 16 * 3;
    const std::size_t porGrupo = grupos * Bloco(8) + formas * 8 * 2 + grupos * sizeof(std::vector<void*>);
    const std::size_t arestas = base + resultado + porGrupo + elementos;
    // Repeated edges found: the edges counted by their lower end, a mark per edge
    // and three tables per vertex.
    const std::size_t unicos = base + elementos + rl * (4 + 1) + v * 4 * 5;
    return std::max({leitura, arestas, unicos});
}

std::size_t MemoriaDaDivisao(std::size_t arestas, std::size_t grupos, std::size_t numVertices, std::size_t emUso) {
    // At most two wireframe vertices per edge (its number and six links in bytes,
    // lists grown by doubling), a wireframe closed for every six edges at least and
    // one more per group, and a table per vertex.
    return emUso + 2 * arestas * (4 + 6) * 2 + (arestas / 6 + grupos) * 8 * 2 + numVertices * 4;
}

std::size_t MemoriaDosObjetos(const TObjetosDoModelo& objetos, std::size_t emUso) {
    const std::size_t nome = Nome(objetos.MaiorNome), total = objetos.WireFrames + objetos.Pontos;
    // A wireframe: itself, its name and its two matrices (with what the allocator
    // adds to each, measured), a vertex's coordinates and its links' columns; a
    // point: itself and its name; per object its place in the list and its count
    // for the numbering.
    const std::size_t wireframes =
        objetos.WireFrames * (Bloco(sizeof(TObjeto3d)) + nome + 5 * Bloco(0)) +
        objetos.VerticesDosWireFrames * (3 + TObjeto3d::MaxLigacoes + 1) * sizeof(double);
    const std::size_t pontos = objetos.Pontos * (Bloco(sizeof(TPonto)) + nome);
    const std::size_t objetosELista = wireframes + pontos + total * (8 + 4) + (nome > 0 ? Bloco(objetos.MaiorNome + 1) : 0);
    // A thirty-second more for what the allocator rounds beyond what is counted.
    return emUso + objetosELista + objetosELista / 32;
}

void RecusaSeNaoCouber(const QString& caminho, const TTextoObj& texto, std::size_t precisa, std::size_t memoriaLivre) {
    // Edges are counted in 32 bits.
    if (precisa <= memoriaLivre && texto.Referencias < std::numeric_limits<std::uint32_t>::max()) return;
    RecusaLeitura(caminho, QStringLiteral("o modelo tem %1 vértices e %2 elementos e precisaria de cerca de %3 de "
                                          "memória para ser importado, mas este computador tem só %4 livres")
                               .arg(texto.NumVertices())
                               .arg(texto.Elementos)
                               .arg(TextoDeMemoria(precisa), TextoDeMemoria(memoriaLivre)));
}
