#pragma once
#include <optional>
#include <stdexcept>
#include <vector>

#include "model/UPonto.h"
#include "model/uCaixa.h"
#include "model/uMatriz.h"
#include "model/uXYZ.h"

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
    // The same point as plain coordinates.
    TXYZ AvaliarCoordenadas(double u, double v) const;
    // Iso-parameter polylines: those of constant u first, then those of constant v;
    // any count below 1 throws std::invalid_argument.
    std::vector<std::vector<TPonto>> GerarMalha(int nu, int nv, int m) const;
    // The same polylines, point by point in order, handed to
    // ponto(const TXYZ&, bool primeiroDaPolilinha): nothing is allocated.
    template <class Ponto>
    void PercorreMalha(int nu, int nv, int m, Ponto&& ponto) const;

    void Rotacionar(int modo, int eixo, int angulo) override;
    void Transladar(double dx, double dy, double dz) override;
    void Escalonar(bool emRelacaoOrigem, double sx, double sy, double sz) override;

    // The mean of the 16 control points.
    std::optional<TPonto> Centro() const;

    // The box of the control points, kept from one call to the next while
    // MatrizPontos stays as it is; MatrizPontos needs three columns.
    const TCaixaDosPontos& Caixa() const { return caixa_.De(MatrizPontos, NumPontosControle); }

    static constexpr int NumPontosControle = 16;

private:
    TCaixaDasLinhas caixa_;
};

template <class Ponto>
void TSuperficie::PercorreMalha(int nu, int nv, int m, Ponto&& ponto) const {
    if (nu < 1 || nv < 1 || m < 1) throw std::invalid_argument("TSuperficie::GerarMalha: passos < 1");
    const double passo = (1.0 / m) * 10, du = 1.0 / nu, dv = 1.0 / nv;
    auto familia = [&](double delta, auto avaliar) {
        for (double fixo = 0; fixo <= 1; fixo += delta) {
            ponto(avaliar(fixo, 0.0), true);
            for (double w = passo; w <= 1; w += passo) ponto(avaliar(fixo, w), false);
        }
    };
    familia(du, [&](double u, double w) { return AvaliarCoordenadas(u, w); });
    familia(dv, [&](double v, double w) { return AvaliarCoordenadas(w, v); });
}
