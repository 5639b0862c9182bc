#pragma once
#include <array>
#include <optional>

#include "model/UPonto.h"
#include "model/uCaixa.h"
#include "model/uMatriz.h"
#include "model/uParesLigados.h"

// A record of the wireframe vertex table: coordinates and up to six linked vertex
// numbers (counted from 1; 0 means no link).
struct TVertice {
    double X, Y, Z, N1, N2, N3, N4, N5, N6;
};
using TTabelaVertices = std::array<TVertice, 100>;  // record k is element k - 1

// A wireframe solid: vertex i is row i of MatrizVertices (X, Y, Z); row i of
// MatrizLigacoes holds in columns 1 to 6 the vertices it is joined to.
class TObjeto3d : public TObjeto {
public:
    // A negative vertex count makes an empty wireframe.
    TObjeto3d(std::string Nome, int n);
    TMatriz MatrizVertices, MatrizLigacoes;

    // Loads the first QuantidadeVertices() records, at most the whole table.
    void CarregarVertices(const TTabelaVertices& tabela);
    int QuantidadeVertices() const { return MatrizVertices.Linhas(); }
    // 1-based; an index outside 1..QuantidadeVertices() throws std::out_of_range.
    TPonto ObterVertice(int i) const;
    // The links of vertex i up to its first 0, as a 1 × k matrix.
    TMatriz ObterLigacoes(int i) const;

    void RotacionarX(int angulo);
    void RotacionarY(int angulo);
    void RotacionarZ(int angulo);
    void EscalonarOrigem(double sx, double sy, double sz);

    void Rotacionar(int modo, int eixo, int angulo) override;
    void Transladar(double dx, double dy, double dz) override;
    void Escalonar(bool emRelacaoOrigem, double sx, double sy, double sz) override;

    // The mean of the vertices; none when there are no vertices.
    std::optional<TPonto> Centro() const;

    // The links as pairs of vertex positions (TParesLigados), kept from one call to
    // the next while MatrizLigacoes and the number of vertices stay as they are.
    std::optional<std::span<const TParLigado>> ParesLigados() const {
        return pares_.De(MatrizLigacoes, QuantidadeVertices(), MaxLigacoes);
    }

    // The box of the vertices, kept from one call to the next while MatrizVertices
    // stays as it is; MatrizVertices needs three columns.
    const TCaixaDosPontos& Caixa() const { return caixa_.De(MatrizVertices, QuantidadeVertices()); }

    // Links a vertex record holds (columns 1 to 6 of MatrizLigacoes).
    static constexpr int MaxLigacoes = 6;
    // Records a vertex table holds.
    static constexpr int MaxVertices = std::tuple_size_v<TTabelaVertices>;

private:
    mutable TParesLigados pares_;
    TCaixaDasLinhas caixa_;
};
