#include "files/uDivisaoWireFrame.h"

#include <array>

// The wireframe being filled: its vertices (the model's numbers) and, per vertex,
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

    // The wireframe of what was stored; the part is empty again afterwards.
    std::unique_ptr<TObjeto3d> Fecha(const std::string& nome, std::span<const double> coordenadas) {
        TTabelaVertices tabela{};
        for (int i = 0; i < quantidade_; ++i) {
            const std::size_t v = Indice(vertices_[Posicao(i + 1)]) * 3;
            const std::array<int, TObjeto3d::MaxLigacoes>& l = ligacoes_[static_cast<std::size_t>(i)];
            tabela[static_cast<std::size_t>(i)] = TVertice{coordenadas[v],   coordenadas[v + 1], coordenadas[v + 2],
                                                           double(l[0]),     double(l[1]),       double(l[2]),
                                                           double(l[3]),     double(l[4]),       double(l[5])};
            localDe_[Indice(vertices_[Posicao(i + 1)])] = 0;
        }
        auto objeto = std::make_unique<TObjeto3d>(nome, quantidade_);
        objeto->CarregarVertices(tabela);
        quantidade_ = 0;
        ligacoes_ = {};
        numLigacoes_ = {};
        return objeto;
    }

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

std::vector<std::unique_ptr<TObjeto3d>> TDivisaoWireFrame::WireFrames(const std::string& nome,
                                                                      std::span<const TAresta> arestas) {
    std::vector<std::unique_ptr<TObjeto3d>> wireframes;
    for (const TAresta& aresta : arestas) {
        if (!parte_->Cabe(aresta)) wireframes.push_back(parte_->Fecha(nome, coordenadas_));
        parte_->Adiciona(aresta);
    }
    if (!parte_->Vazia()) wireframes.push_back(parte_->Fecha(nome, coordenadas_));
    return wireframes;
}
