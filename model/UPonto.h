#pragma once
#include "model/uObjeto.h"

// A point in world coordinates; Z is depth, larger is farther from the viewer.
class TPonto : public TObjeto {
public:
    TPonto(std::string Nome, double X, double Y, double Z);
    double X, Y, Z;

    void Rotacionar(int modo, int eixo, int angulo) override;
    void Transladar(double dx, double dy, double dz) override;
    // A point scaled about itself (its own centre) stays where it is.
    void Escalonar(bool emRelacaoOrigem, double sx, double sy, double sz) override;
};
