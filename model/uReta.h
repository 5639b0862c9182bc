#pragma once
#include <optional>

#include "model/UPonto.h"

// A line segment; it holds its two end points by value.
class TReta : public TObjeto {
public:
    TReta(std::string Nome, TPonto PontoInicial, TPonto PontoFinal);
    TPonto PontoInicial, PontoFinal;

    void Rotacionar(int modo, int eixo, int angulo) override;
    void Transladar(double dx, double dy, double dz) override;
    void Escalonar(bool emRelacaoOrigem, double sx, double sy, double sz) override;

    // The midpoint of the two end points.
    std::optional<TPonto> Centro() const;
};
