#pragma once
#include <QString>
#include <array>
#include <optional>
#include <span>

#include "model/uObjeto3d.h"

class QTableWidget;

// The wireframe page's table SGWireFrame: one row per vertex entered, with the
// columns X, Y, Z and the links N1 … N6, every cell editable. A cell the edit
// command filled keeps the exact value behind its text for as long as the text is
// left as it was written.
class TTabelaWireFrame {
public:
    static constexpr int Colunas = 9;
    using TTextos = std::array<QString, Colunas>;

    explicit TTabelaWireFrame(QTableWidget& tabela) : tabela_(tabela) {}

    int NumVertices() const;
    void Limpa();
    void Acrescenta(const TTextos& textos);
    // Rows of what the fields show, each with the exact record behind it.
    void Carrega(std::span<const TVertice> mostrados, std::span<const TVertice> exatos);
    // Removes the rows that hold a selected cell, or else the current row; false
    // when there was none.
    bool RemoveSelecionados();

    // The rows read as numbers into records 1 … NumVertices() of the table; a cell
    // that does not convert throws TErroConversao and leaves the rest as it was.
    void Le(TTabelaVertices& destino) const;
    // Record k (from 1) with the exact values of the cells left as the edit wrote them.
    void AplicaExatos(int k, TVertice& vertice) const;
    // Whether the table still holds exactly the rows Carrega put in it.
    bool Intacta(int carregados) const;

    // A link that names no vertex of a wireframe of quantos vertices (0: none), as a
    // message for the user; none when every link of the table names one. A link of
    // a vertex not yet entered is allowed while entering: with quantos = 100.
    std::optional<QString> LigacaoInvalida(int quantos) const;
    // The same for one vertex's texts, before it joins the table.
    static std::optional<QString> LigacaoInvalida(const TTextos& textos, int quantos);

private:
    QTableWidget& tabela_;
};
