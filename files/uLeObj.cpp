// Reading an OBJ model into objects of the display file.
#include <QFileInfo>
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <istream>
#include <iterator>
#include <optional>
#include <streambuf>
#include <utility>
#include <tiny_obj_loader.h>

#include "model/UPonto.h"
#include "files/uArquivoDisco.h"
#include "files/uArquivoObj.h"
#include "files/uDivisaoWireFrame.h"
#include "platform/uEmParalelo.h"
#include "files/uEstimativaObj.h"
#include "files/uMaterialObj.h"
#include "files/uTextoObj.h"

namespace {

// The objects made of one name: a single one takes the name, several are numbered.
std::string Numerado(const std::string& nome, std::size_t k, std::size_t total) {
    return total == 1 ? nome : nome + " " + std::to_string(k);
}

// The edges of every group, each group's in turn and in the file's order, and each
// group's points; then each edge and point once per group.
class TElementos {
public:
    // At most maxArestas edges and maxPontos points are added: room is made once.
    TElementos(std::size_t numVertices, std::size_t maxArestas, std::size_t maxPontos)
        : numVertices_(numVertices), grupoDoPonto_(numVertices, std::numeric_limits<std::uint32_t>::max()) {
        arestas_.reserve(maxArestas);
        grupoDe_.reserve(maxArestas);
        pontos_.reserve(maxPontos);
    }

    void ComecaGrupo() { inicioDoGrupo_.push_back(arestas_.size()); inicioDosPontos_.push_back(pontos_.size()); }

    void AdicionaAresta(int a, int b) {
        if (a == b) return;  // a segment of no length
        arestas_.push_back({a, b});
        grupoDe_.push_back(static_cast<std::uint32_t>(inicioDoGrupo_.size() - 1));
    }
    // A point that the group names again is left out.
    void AdicionaPonto(int v) {
        std::uint32_t& grupo = grupoDoPonto_[static_cast<std::size_t>(v)];
        if (grupo == inicioDosPontos_.size() - 1) return;
        grupo = static_cast<std::uint32_t>(inicioDosPontos_.size() - 1);
        pontos_.push_back(v);
    }

    // Leaves the first of each edge that a group repeats. Edges are
    // counted into buckets by their lower end, in the file's order: a repeat is an
    // edge whose bucket holds the same other end earlier in its group. Work and
    // memory grow with the edges and the vertices, never with a group's count.
    void Unicos() {
        const std::size_t n = arestas_.size();
        std::vector<std::uint32_t> inicio(numVertices_ + 1, 0);
        for (const TAresta& aresta : arestas_) ++inicio[Menor(aresta) + 1];
        for (std::size_t v = 0; v < numVertices_; ++v) inicio[v + 1] += inicio[v];
        std::vector<std::uint32_t> porMenor(n);
        {
            std::vector<std::uint32_t> proximo(inicio.begin(), inicio.end() - 1);
            for (std::size_t k = 0; k < n; ++k) porMenor[proximo[Menor(arestas_[k])]++] = static_cast<std::uint32_t>(k);
        }
        std::vector<char> repetida(n, 0);
        // Per vertex, the bucket and the edge where it was last seen as the upper end.
        std::vector<std::uint32_t> vistoEm(numVertices_, std::numeric_limits<std::uint32_t>::max()), ultima(numVertices_);
        for (std::size_t menor = 0; menor < numVertices_; ++menor)
            for (std::uint32_t i = inicio[menor]; i < inicio[menor + 1]; ++i) {
                const std::uint32_t k = porMenor[i];
                const std::size_t maior = Maior(arestas_[k]);
                repetida[k] = vistoEm[maior] == menor && grupoDe_[ultima[maior]] == grupoDe_[k];
                vistoEm[maior] = static_cast<std::uint32_t>(menor);
                ultima[maior] = k;
            }
        Compacta(repetida);
        std::exchange(grupoDe_, {});  // assigning {} would keep the room
    }

    std::span<const TAresta> Arestas(std::size_t grupo) const { return Parte(arestas_, inicioDoGrupo_, grupo); }
    // Once the wireframes are laid out.
    void SoltaArestas() { std::exchange(arestas_, {}); }
    std::size_t NumPontos() const { return pontos_.size(); }
    std::size_t NumArestas() const { return arestas_.size(); }
    // What the lists hold, as they are now.
    std::size_t Bytes() const {
        return arestas_.capacity() * sizeof(TAresta) + inicioDoGrupo_.capacity() * sizeof(std::size_t) +
               grupoDoPonto_.capacity() * sizeof(std::uint32_t) + pontos_.capacity() * sizeof(int) +
               inicioDosPontos_.capacity() * sizeof(std::size_t);
    }
    std::span<const int> Pontos(std::size_t grupo) const { return Parte(pontos_, inicioDosPontos_, grupo); }

private:
    static std::size_t Menor(const TAresta& aresta) { return static_cast<std::size_t>(std::min(aresta.A, aresta.B)); }
    static std::size_t Maior(const TAresta& aresta) { return static_cast<std::size_t>(std::max(aresta.A, aresta.B)); }

    // Drops the repeated edges, keeping the order, and moves each group's start.
    void Compacta(const std::vector<char>& repetida) {
        std::size_t mantidas = 0, grupo = 0;
        for (std::size_t k = 0; k < arestas_.size(); ++k) {
            while (grupo < inicioDoGrupo_.size() && inicioDoGrupo_[grupo] == k) inicioDoGrupo_[grupo++] = mantidas;
            if (!repetida[k]) arestas_[mantidas++] = arestas_[k];
        }
        for (; grupo < inicioDoGrupo_.size(); ++grupo) inicioDoGrupo_[grupo] = mantidas;
        arestas_.resize(mantidas);
    }

    template <class T>
    static std::span<const T> Parte(const std::vector<T>& elementos, const std::vector<std::size_t>& inicios,
                                    std::size_t grupo) {
        const std::size_t fim = grupo + 1 < inicios.size() ? inicios[grupo + 1] : elementos.size();
        return std::span<const T>(elementos).subspan(inicios[grupo], fim - inicios[grupo]);
    }

    std::size_t numVertices_;
    std::vector<TAresta> arestas_;
    std::vector<std::uint32_t> grupoDe_;
    std::vector<std::size_t> inicioDoGrupo_;
    std::vector<std::uint32_t> grupoDoPonto_;  // per vertex, the last group that named it as a point
    std::vector<int> pontos_;
    std::vector<std::size_t> inicioDosPontos_;
};

class TLeitorObj {
public:
    TLeitorObj(const QString& caminho, const TTextoObj& texto, std::size_t memoriaLivre)
        : caminho_(caminho), memoriaLivre_(memoriaLivre), texto_(texto), coordenadas_(texto.Coordenadas), numVertices_(texto.NumVertices()),
          cores_(CoresDosMateriais(caminho, texto.Bibliotecas, texto.Materiais)) {}

    // The shapes are let go once their edges and points are taken.
    std::vector<std::unique_ptr<TObjeto>> Objetos(std::vector<tinyobj::shape_t> formas) {
        // The reader's shapes of each group; the shape before any statement is the first group's.
        std::vector<std::vector<const tinyobj::shape_t*>> grupos(texto_.GruposDoModelo.size());
        for (const tinyobj::shape_t& forma : formas) {
            std::uint32_t grupo = 0;
            std::from_chars(forma.name.data(), forma.name.data() + forma.name.size(), grupo);
            grupos[grupo].push_back(&forma);
        }

        // A face's n vertex numbers make n edges, a line's n - 1.
        TElementos elementos(numVertices_, texto_.Referencias - texto_.ReferenciasDePontos,
                             texto_.ReferenciasDePontos);
        for (const std::vector<const tinyobj::shape_t*>& grupo : grupos) {
            elementos.ComecaGrupo();
            for (const tinyobj::shape_t* forma : grupo) {
                AdicionaFaces(elementos, forma->mesh);
                AdicionaLinhas(elementos, forma->lines);
                for (const tinyobj::index_t& indice : forma->points.indices) elementos.AdicionaPonto(indice.vertex_index);
            }
        }
        std::exchange(grupos, {});
        std::exchange(formas, {});
        elementos.Unicos();

        std::vector<std::unique_ptr<TObjeto>> objetos;
        std::vector<std::uint32_t> contagens;  // per object, the count it is numbered in
        // Per name, the wireframes and, after them, the points that it names.
        std::vector<std::size_t> totais(texto_.Nomes.size() * 2);
        RecusaSeNaoCouber(caminho_, texto_,
                          MemoriaDaDivisao(elementos.NumArestas(), texto_.GruposDoModelo.size(), numVertices_,
                                           elementos.Bytes() + texto_.Coordenadas.capacity() * sizeof(double)),
                          memoriaLivre_);
        TDivisaoWireFrame divisao(coordenadas_);
        std::vector<std::size_t> wireframesAte{0};  // per group, the wireframes laid out up to its end
        for (std::size_t g = 0; g < texto_.GruposDoModelo.size(); ++g)
            wireframesAte.push_back(divisao.Divide(elementos.Arestas(g)));
        elementos.SoltaArestas();
        RecusaSeNaoCouberem(TObjetosDoModelo{divisao.WireFrames(), divisao.Vertices(), elementos.NumPontos(), 0},
                            elementos.Bytes() + divisao.Bytes());
        objetos.reserve(divisao.WireFrames() + elementos.NumPontos());
        contagens.reserve(objetos.capacity());
        for (std::size_t g = 0; g < texto_.GruposDoModelo.size(); ++g) {
            const std::uint32_t nome = texto_.GruposDoModelo[g].Nome;
            const std::string texto = NomeOuArquivo(texto_.Nomes[nome]);
            const std::size_t primeiro = objetos.size();
            for (std::size_t k = wireframesAte[g]; k < wireframesAte[g + 1]; ++k) {
                objetos.push_back(divisao.WireFrame(k, texto));
                contagens.push_back(nome * 2);
            }
            for (const int ponto : elementos.Pontos(g)) {
                objetos.push_back(Ponto(texto, ponto));
                contagens.push_back(nome * 2 + 1);
            }
            const std::optional<std::uint32_t> cor = Cor(texto_.GruposDoModelo[g].Material);
            for (std::size_t k = primeiro; k < objetos.size(); ++k) objetos[k]->Aparencia.Traco = cor;
        }
        if (objetos.empty())
            RecusaLeitura(caminho_, QStringLiteral("nenhum dos seus elementos forma uma aresta ou um ponto"));
        Numera(objetos, contagens, totais);
        return objetos;
    }

    std::vector<std::unique_ptr<TObjeto>> TodosComoPontos() const {
        RecusaSeNaoCouberem(TObjetosDoModelo{0, 0, numVertices_, 0}, 0);
        const std::string nome = NomeOuArquivo({});
        std::vector<std::unique_ptr<TObjeto>> pontos;
        pontos.reserve(numVertices_);
        for (std::size_t v = 0; v < numVertices_; ++v)
            pontos.push_back(Ponto(Numerado(nome, v + 1, numVertices_), static_cast<int>(v)));
        return pontos;
    }

private:
    // Each face is closed: its last vertex is joined back to its first.
    static void AdicionaFaces(TElementos& elementos, const tinyobj::mesh_t& malha) {
        const tinyobj::index_t* face = malha.indices.data();
        for (const unsigned char n : malha.num_face_vertices) {
            if (n == 0) continue;
            for (std::size_t k = 0; k + 1 < n; ++k) elementos.AdicionaAresta(face[k].vertex_index, face[k + 1].vertex_index);
            elementos.AdicionaAresta(face[n - 1].vertex_index, face[0].vertex_index);
            face += n;
        }
    }

    // A line statement is a polyline: each vertex joined to the next.
    static void AdicionaLinhas(TElementos& elementos, const tinyobj::lines_t& linhas) {
        std::size_t inicio = 0;
        for (const int n : linhas.num_line_vertices) {
            for (std::size_t k = 0; k + 1 < static_cast<std::size_t>(n); ++k)
                elementos.AdicionaAresta(linhas.indices[inicio + k].vertex_index,
                                         linhas.indices[inicio + k + 1].vertex_index);
            inicio += static_cast<std::size_t>(n);
        }
    }

    // The objects of one name are numbered when it has several, wherever in the
    // file its groups are: no two objects of a model share a name.
    static void Numera(std::vector<std::unique_ptr<TObjeto>>& objetos, const std::vector<std::uint32_t>& contagens,
                       std::vector<std::size_t>& totais) {
        for (const std::uint32_t contagem : contagens) ++totais[contagem];
        std::vector<std::size_t> vistos(totais.size());
        for (std::size_t k = 0; k < objetos.size(); ++k)
            objetos[k]->Nome = Numerado(objetos[k]->Nome, ++vistos[contagens[k]], totais[contagens[k]]);
    }

    // A material's colour is the line colour of what its elements make.
    std::optional<std::uint32_t> Cor(std::uint32_t material) const {
        return material == TTextoObj::SemMaterial ? std::nullopt : cores_[material];
    }

    // Refuses the model when the objects about to be made, besides what is held
    // now (the coordinates and emUso), would not fit.
    void RecusaSeNaoCouberem(TObjetosDoModelo objetos, std::size_t emUso) const {
        std::size_t maiorNome = NomeOuArquivo({}).size();
        for (const std::string& nome : texto_.Nomes) maiorNome = std::max(maiorNome, nome.size());
        objetos.MaiorNome = maiorNome + 1 + std::to_string(objetos.WireFrames + objetos.Pontos).size();
        const std::size_t precisa =
            MemoriaDosObjetos(objetos, emUso + texto_.Coordenadas.capacity() * sizeof(double) + texto_.BytesDoTexto());
        RecusaSeNaoCouber(caminho_, texto_, precisa, memoriaLivre_);
    }

    std::string NomeOuArquivo(const std::string& nome) const {
        return nome.empty() ? QFileInfo(caminho_).completeBaseName().toStdString() : nome;
    }

    std::unique_ptr<TPonto> Ponto(const std::string& nome, int v) const {
        const std::size_t i = static_cast<std::size_t>(v) * 3;
        return std::make_unique<TPonto>(nome, coordenadas_[i], coordenadas_[i + 1], coordenadas_[i + 2]);
    }

    const QString& caminho_;
    std::size_t memoriaLivre_;
    const TTextoObj& texto_;
    const std::vector<double>& coordenadas_;
    std::size_t numVertices_;
    std::vector<std::optional<std::uint32_t>> cores_;  // per material
};

// A block of the text as the reader's stream, read where it is.
class TFluxoDoBloco : public std::streambuf {
public:
    explicit TFluxoDoBloco(std::string& bloco) { setg(bloco.data(), bloco.data(), bloco.data() + bloco.size()); }
};

// The structure of the model, from the blocks of a text that the first pass has
// checked: each block read on its own, side by side, its text let go once read,
// and the shapes put together in the blocks' order, as one reading would give.
std::vector<tinyobj::shape_t> Formas(const QString& caminho, std::vector<std::string> blocos) {
    std::vector<std::vector<tinyobj::shape_t>> formasDoBloco(blocos.size());
    std::vector<std::optional<std::string>> recusas(blocos.size());
    EmParalelo(blocos.size(), [&](std::size_t k) {
        TFluxoDoBloco fluxo(blocos[k]);
        std::istream entrada(&fluxo);
        tinyobj::attrib_t atributos;
        std::vector<tinyobj::material_t> materiais;
        std::string erro;
        // From text, so that no material library is looked for beside the model; a
        // face's edges are its outline, so faces are kept whole.
        if (!tinyobj::LoadObj(&atributos, &formasDoBloco[k], &materiais, nullptr, &erro, &entrada, nullptr,
                              /*triangulate=*/false, /*default_vcols_fallback=*/false))
            recusas[k] = std::move(erro);
        std::exchange(blocos[k], {});
    });
    std::vector<tinyobj::shape_t> formas;
    std::size_t total = 0;
    for (std::size_t k = 0; k < blocos.size(); ++k) {
        if (recusas[k])
            RecusaLeitura(caminho, QStringLiteral("o leitor de OBJ recusou-o (%1)")
                                       .arg(QString::fromStdString(*recusas[k]).trimmed()));
        total += formasDoBloco[k].size();
    }
    formas.reserve(total);
    for (std::vector<tinyobj::shape_t>& doBloco : formasDoBloco)
        std::move(doBloco.begin(), doBloco.end(), std::back_inserter(formas));
    return formas;
}

}  // namespace

std::vector<std::unique_ptr<TObjeto>> LeObj(const QString& caminho, std::size_t memoriaLivre) {
    TTextoObj texto;
    {
        const QByteArray bytes = LeArquivo(caminho);
        if (EmBranco(bytes)) RecusaLeitura(caminho, QStringLiteral("o arquivo está vazio"));
        if (bytes.contains('\0'))
            RecusaLeitura(caminho, QStringLiteral("não é um modelo OBJ: não é um arquivo de texto"));
        texto = PreparaTexto(bytes, caminho);
    }
    if (texto.NumVertices() == 0)
        RecusaLeitura(caminho, QStringLiteral("não é um modelo OBJ: não tem nenhum vértice (linha \"v x y z\")"));
    TLeitorObj leitor(caminho, texto, memoriaLivre);
    if (texto.Elementos == 0) return leitor.TodosComoPontos();
    RecusaSeNaoCouber(caminho, texto, MemoriaDaImportacao(texto), memoriaLivre);
    return leitor.Objetos(Formas(caminho, std::move(texto.ParaOLeitor)));
}
