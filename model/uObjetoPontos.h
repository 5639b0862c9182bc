#pragma once
#include <optional>
#include <vector>

#include "model/UPonto.h"

// An object made of an ordered list of points (a polygon's vertices, a curve's
// control points), each carrying the object's name. Every transformation works on
// the points; the centre is their mean, and an object without points has none, so
// transforming it about its centre leaves it as it is.
class TObjetoPontos : public TObjeto {
public:
    int NumPontos() const { return static_cast<int>(pontos_.size()); }
    void AdicionarPonto(int X, int Y, int Z);
    // 1-based; an index outside 1..NumPontos() throws std::out_of_range.
    TPonto& ObterPonto(int i) { return pontos_[Indice(i)]; }
    const TPonto& ObterPonto(int i) const { return pontos_[Indice(i)]; }

    void Rotacionar(int modo, int eixo, int angulo) override;
    void Transladar(double dx, double dy, double dz) override;
    void Escalonar(bool emRelacaoOrigem, double sx, double sy, double sz) override;

    // The mean of the points; none when there are no points.
    std::optional<TPonto> Centro() const;

protected:
    TObjetoPontos(std::string nome, std::string tipo) : TObjeto(std::move(nome), std::move(tipo)) {}
    void SubstituirPonto(int i, double X, double Y, double Z);

private:
    // Inline: the drawing reads every point of every curve on every redraw.
    std::size_t Indice(int i) const {
        if (i < 1 || i > NumPontos()) PontoForaDoObjeto(i);
        return static_cast<std::size_t>(i - 1);
    }
    [[noreturn]] void PontoForaDoObjeto(int i) const;

    std::vector<TPonto> pontos_;
};
