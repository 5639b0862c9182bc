#include "files/uDivisaoWireFrame.h"

#include <array>

// The wireframe being laid out: its vertices (the model's numbers) and, per vertex,
// the links stored so far.
class TDivisaoWireFrame::TParte {
public:
    explicit TParte(std::size_t numVerticesDoModelo) : localDe_(numVerticesDoModelo, 0) {}

    // Whether the edge fits without a new wireframe: room for its new vertices and
    // a free link at one of its ends.
    bool Cabe(const TAresta& aresta) const {
        const int novos = (localDe_[Indice(aresta.A)] == 0) + (localDe_[Indice(aresta.B)] == 0);
        if (quantidade_ + novos > TObjeto3d::MaxVertices) return false;
        return Ligacoes(aresta.A) < TObjeto3d::MaxLigacoes || Ligacoes(aresta.B) < TObjeto3d::MaxLigacoes;
    }

    // Stores the edge at the end with fewer links.
    void Adiciona(const TAresta& aresta) {
        const int a = Local(aresta.A), b = Local(aresta.B);
        if (numLigacoes_[Posicao(a)] <= numLigacoes_[Posicao(b)])
            Liga(a, b);
        else
            Liga(b, a);
    }

    bool Vazia() const { return quantidade_ == 0; }

    // Appends what was stored to the layout; the part is empty again afterwards.
    void Fecha(std::vector<int>& vertices, std::vector<TLigacoes>& ligacoes) {
        for (int i = 0; i < quantidade_; ++i) {
            const int vertice = vertices_[static_cast<std::size_t>(i)];
            vertices.push_back(vertice);
            TLigacoes& destino = ligacoes.emplace_back();
            for (std::size_t j = 0; j < destino.size(); ++j)
                destino[j] = static_cast<std::uint8_t>(ligacoes_[static_cast<std::size_t>(i)][j]);
            localDe_[Indice(vertice)] = 0;
        }
        quantidade_ = 0;
        ligacoes_ = {};
        numLigacoes_ = {};
    }

    std::size_t Bytes() const { return localDe_.capacity() * sizeof(int) + sizeof(*this); }

private:
    static std::size_t Indice(int vertice) { return static_cast<std::size_t>(vertice); }
    static std::size_t Posicao(int local) { return static_cast<std::size_t>(local - 1); }

    int Ligacoes(int vertice) const {
        const int local = localDe_[Indice(vertice)];
        return local == 0 ? 0 : numLigacoes_[Posicao(local)];
    }

    // The vertex's number in this wireframe (from 1), adding it when new.
    int Local(int vertice) {
        int& local = localDe_[Indice(vertice)];
        if (local == 0) {
            local = ++quantidade_;
            vertices_[Posicao(local)] = vertice;
        }
        return local;
    }

    void Liga(int de, int para) { ligacoes_[Posicao(de)][static_cast<std::size_t>(numLigacoes_[Posicao(de)]++)] = para; }

    std::vector<int> localDe_;  // per vertex of the model: its number here, 0 when absent
    int quantidade_ = 0;
    std::array<int, TObjeto3d::MaxVertices> vertices_{};
    std::array<std::array<int, TObjeto3d::MaxLigacoes>, TObjeto3d::MaxVertices> ligacoes_{};
    std::array<int, TObjeto3d::MaxVertices> numLigacoes_{};
};

TDivisaoWireFrame::TDivisaoWireFrame(std::span<const double> coordenadas)
    : coordenadas_(coordenadas), parte_(std::make_unique<TParte>(coordenadas.size() / 3)) {}

TDivisaoWireFrame::~TDivisaoWireFrame() = default;

std::size_t TDivisaoWireFrame::Divide(std::span<const TAresta> arestas) {
    auto fecha = [this] {
        parte_->Fecha(vertices_, ligacoes_);
        inicios_.push_back(vertices_.size());
    };
    for (const TAresta& aresta : arestas) {
        if (!parte_->Cabe(aresta)) fecha();
        parte_->Adiciona(aresta);
    }
    if (!parte_->Vazia()) fecha();
    return WireFrames();
}

std::size_t TDivisaoWireFrame::Bytes() const {
    return parte_->Bytes() + vertices_.capacity() * sizeof(int) + ligacoes_.capacity() * sizeof(TLigacoes) +
           inicios_.capacity() * sizeof(std::size_t);
}

std::unique_ptr<TObjeto3d> TDivisaoWireFrame::WireFrame(std::size_t k, const std::string& nome) const {
    const std::size_t inicio = inicios_[k], quantidade = inicios_[k + 1] - inicio;
    TTabelaVertices tabela{};
    for (std::size_t i = 0; i < quantidade; ++i) {
        const std::size_t v = static_cast<std::size_t>(vertices_[inicio + i]) * 3;
        const TLigacoes& l = ligacoes_[inicio + i];
        tabela[i] = TVertice{coordenadas_[v], coordenadas_[v + 1], coordenadas_[v + 2], double(l[0]), double(l[1]),
                             double(l[2]),    double(l[3]),        double(l[4]),        double(l[5])};
    }
    auto objeto = std::make_unique<TObjeto3d>(nome, static_cast<int>(quantidade));
    objeto->CarregarVertices(tabela);
    return objeto;
}
