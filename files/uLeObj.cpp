// Reading an OBJ model into objects of the display file.
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <algorithm>
#include <cstdint>
#include <map>
#include <numeric>
#include <tiny_obj_loader.h>

#include "model/UPonto.h"
#include "files/uArquivoDisco.h"
#include "files/uArquivoObj.h"
#include "files/uConjuntoChaves.h"
#include "files/uDivisaoWireFrame.h"
#include "files/uTextoObj.h"

namespace {

// A name as the file writes it: UTF-8, or else Latin-1, as older tools write.
std::string NomeDoArquivo(const std::string& bruto) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString nome = utf8(QByteArrayView(bruto.data(), static_cast<qsizetype>(bruto.size())));
    if (utf8.hasError()) nome = QString::fromLatin1(bruto.data(), static_cast<qsizetype>(bruto.size()));
    return nome.trimmed().toStdString();
}

// The objects made of one name: a single one takes the name, several are numbered.
std::string Numerado(const std::string& nome, std::size_t k, std::size_t total) {
    return total == 1 ? nome : nome + " " + std::to_string(k);
}

// What an object or group of the model holds, each edge and point once.
struct TGrupo {
    std::string Nome;
    std::vector<TAresta> Arestas;
    TConjuntoChaves ArestasVistas;
    std::vector<int> Pontos;
    TConjuntoChaves PontosVistos;

    void AdicionaAresta(int a, int b) {
        if (a == b) return;  // a segment of no length
        const auto [menor, maior] = std::minmax(a, b);
        if (ArestasVistas.Insere(std::uint64_t(std::uint32_t(menor)) << 32 | std::uint32_t(maior)))
            Arestas.push_back({a, b});
    }
    void AdicionaPonto(int v) {
        if (PontosVistos.Insere(std::uint64_t(v))) Pontos.push_back(v);
    }
};

class TLeitorObj {
public:
    TLeitorObj(const QString& caminho, const tinyobj::attrib_t& atributos)
        : caminho_(caminho), vertices_(atributos.vertices),
          numVertices_(static_cast<int>(atributos.vertices.size() / 3)) {}

    std::vector<std::unique_ptr<TObjeto>> Objetos(const std::vector<tinyobj::shape_t>& formas) {
        std::vector<TGrupo> grupos;
        std::map<std::string, std::size_t> porNome;
        std::size_t elementos = 0;
        for (const tinyobj::shape_t& forma : formas) {
            const std::string nome = NomeDoArquivo(forma.name);
            const auto [lugar, novo] = porNome.try_emplace(nome, grupos.size());
            if (novo) grupos.push_back(TGrupo{nome, {}, {}, {}, {}});
            TGrupo& grupo = grupos[lugar->second];
            elementos += forma.mesh.num_face_vertices.size() + forma.lines.num_line_vertices.size() +
                         forma.points.indices.size();
            AdicionaFaces(grupo, forma.mesh);
            AdicionaLinhas(grupo, forma.lines);
            for (const tinyobj::index_t& indice : forma.points.indices) grupo.AdicionaPonto(Vertice(grupo, indice));
        }
        if (elementos == 0) return TodosComoPontos();
        std::vector<std::unique_ptr<TObjeto>> objetos;
        for (const TGrupo& grupo : grupos) Adiciona(grupo, objetos);
        if (objetos.empty())
            RecusaLeitura(caminho_, QStringLiteral("nenhum dos seus elementos forma uma aresta ou um ponto"));
        return objetos;
    }

private:
    QString NomeDoGrupo(const TGrupo& grupo) const {
        return grupo.Nome.empty() ? QStringLiteral("o modelo")
                                  : QStringLiteral("o grupo \"%1\"").arg(QString::fromStdString(grupo.Nome));
    }

    int Vertice(const TGrupo& grupo, const tinyobj::index_t& indice) const {
        const int v = indice.vertex_index;
        if (v < 0)
            RecusaLeitura(caminho_, QStringLiteral("%1 usa um índice relativo que aponta antes do primeiro vértice")
                                        .arg(NomeDoGrupo(grupo)));
        if (v >= numVertices_)
            RecusaLeitura(caminho_, QStringLiteral("%1 usa o vértice %2, mas o arquivo só tem %3 vértices")
                                        .arg(NomeDoGrupo(grupo))
                                        .arg(v + 1)
                                        .arg(numVertices_));
        return v;
    }

    // Each face is closed: its last vertex is joined back to its first.
    void AdicionaFaces(TGrupo& grupo, const tinyobj::mesh_t& malha) const {
        // The reader counts a face's vertices in a byte: a face of more than 255
        // would leave the counts short of the indices.
        const std::size_t contados = std::accumulate(malha.num_face_vertices.begin(), malha.num_face_vertices.end(),
                                                     std::size_t(0));
        if (contados != malha.indices.size())
            RecusaLeitura(caminho_, QStringLiteral("%1 tem uma face de mais de 255 vértices, que o leitor de OBJ não "
                                                   "comporta")
                                        .arg(NomeDoGrupo(grupo)));
        std::size_t inicio = 0;
        for (const unsigned char n : malha.num_face_vertices) {
            for (std::size_t k = 0; k < n; ++k)
                grupo.AdicionaAresta(Vertice(grupo, malha.indices[inicio + k]),
                                     Vertice(grupo, malha.indices[inicio + (k + 1) % n]));
            inicio += n;
        }
    }

    // A line statement is a polyline: each vertex joined to the next.
    void AdicionaLinhas(TGrupo& grupo, const tinyobj::lines_t& linhas) const {
        std::size_t inicio = 0;
        for (const int n : linhas.num_line_vertices) {
            for (std::size_t k = 0; k + 1 < static_cast<std::size_t>(n); ++k)
                grupo.AdicionaAresta(Vertice(grupo, linhas.indices[inicio + k]),
                                     Vertice(grupo, linhas.indices[inicio + k + 1]));
            inicio += static_cast<std::size_t>(n);
        }
    }

    std::string NomeOuArquivo(const std::string& nome) const {
        return nome.empty() ? QFileInfo(caminho_).completeBaseName().toStdString() : nome;
    }

    std::unique_ptr<TPonto> Ponto(const std::string& nome, int v) const {
        const std::size_t i = static_cast<std::size_t>(v) * 3;
        return std::make_unique<TPonto>(nome, vertices_[i], vertices_[i + 1], vertices_[i + 2]);
    }

    void Adiciona(const TGrupo& grupo, std::vector<std::unique_ptr<TObjeto>>& objetos) const {
        const std::string nome = NomeOuArquivo(grupo.Nome);
        std::vector<std::unique_ptr<TObjeto3d>> wireframes = WireFramesDasArestas(nome, vertices_, grupo.Arestas);
        for (std::size_t k = 0; k < wireframes.size(); ++k) {
            wireframes[k]->Nome = Numerado(nome, k + 1, wireframes.size());
            objetos.push_back(std::move(wireframes[k]));
        }
        for (std::size_t k = 0; k < grupo.Pontos.size(); ++k)
            objetos.push_back(Ponto(Numerado(nome, k + 1, grupo.Pontos.size()), grupo.Pontos[k]));
    }

    std::vector<std::unique_ptr<TObjeto>> TodosComoPontos() const {
        const std::string nome = NomeOuArquivo({});
        std::vector<std::unique_ptr<TObjeto>> pontos;
        for (int v = 0; v < numVertices_; ++v)
            pontos.push_back(Ponto(Numerado(nome, static_cast<std::size_t>(v) + 1, std::size_t(numVertices_)), v));
        return pontos;
    }

    const QString& caminho_;
    const std::vector<double>& vertices_;
    int numVertices_;
};

// tinyobjloader refuses an element that names vertex 0, or a text that is no
// vertex number, saying the statement and the line.
QString MotivoDoLeitor(const std::string& erro) {
    static const QRegularExpression elemento(QStringLiteral("`(\\w+)' line.*line (\\d+)"));
    const QString texto = QString::fromStdString(erro).trimmed();
    const QRegularExpressionMatch achado = elemento.match(texto);
    if (achado.hasMatch())
        return QStringLiteral("na linha %1, um elemento \"%2\" nomeia o vértice 0 ou algo que não é um número de "
                              "vértice")
            .arg(achado.captured(2), achado.captured(1));
    return QStringLiteral("o leitor de OBJ recusou-o (%1)").arg(texto);
}

}  // namespace

std::vector<std::unique_ptr<TObjeto>> LeObj(const QString& caminho) {
    const QByteArray bytes = LeArquivo(caminho);
    if (EmBranco(bytes)) RecusaLeitura(caminho, QStringLiteral("o arquivo está vazio"));
    if (bytes.contains('\0')) RecusaLeitura(caminho, QStringLiteral("não é um modelo OBJ: não é um arquivo de texto"));
    const std::string texto = TextoParaOLeitor(bytes);

    tinyobj::ObjReaderConfig configuracao;
    configuracao.triangulate = false;  // a face's edges are its outline
    configuracao.vertex_color = false;
    tinyobj::ObjReader leitor;
    // From text, so that no material library is looked for beside the model.
    if (!leitor.ParseFromString(texto, std::string(), configuracao)) RecusaLeitura(caminho, MotivoDoLeitor(leitor.Error()));
    if (leitor.GetAttrib().vertices.empty())
        RecusaLeitura(caminho, QStringLiteral("não é um modelo OBJ: não tem nenhum vértice (linha \"v x y z\")"));
    return TLeitorObj(caminho, leitor.GetAttrib()).Objetos(leitor.GetShapes());
}
