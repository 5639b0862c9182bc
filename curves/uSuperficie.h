#pragma once
#include <optional>
#include <vector>

#include "model/UPonto.h"
#include "model/uMatriz.h"

// A bicubic uniform B-spline patch over a 4 × 4 grid of control points: grid row r
// and column c (0 to 3) hold control point 4·r + c + 1, row k of MatrizPontos.
class TSuperficie : public TObjeto {
public:
    explicit TSuperficie(std::string Nome);
    TMatriz MatrizPontos;

    // i from 1 to 16; outside, std::out_of_range.
    void DefinirPonto(int i, double X, double Y, double Z);
    // k from 0 to 15; outside, std::out_of_range.
    TPonto PontoControle(int k) const;
    // u runs across the grid rows, v along them.
    TPonto Avaliar(double u, double v) const;
    // Iso-parameter polylines: those of constant u first, then those of constant v;
    // any count below 1 throws std::invalid_argument.
    std::vector<std::vector<TPonto>> GerarMalha(int nu, int nv, int m) const;

    void Rotacionar(int modo, int eixo, int angulo) override;
    void Transladar(double dx, double dy, double dz) override;
    void Escalonar(bool emRelacaoOrigem, double sx, double sy, double sz) override;

    // The mean of the 16 control points.
    std::optional<TPonto> Centro() const;

    static constexpr int NumPontosControle = 16;
};
