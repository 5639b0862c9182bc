/*
 * Evaluates a bicubic patch from control points kept as the rows of one matrix, which the
 * transformations change in place. AvaliarCoordenadas does the blending, and both Avaliar and the
 * mesh get their points from it. GerarMalha gathers into lists the polylines that PercorreMalha
 * produces point by point.
 */
#include "curves/uSuperficie.h"

#include <array>
#include <stdexcept>
#include <string>

#include "model/uCentro.h"
#include "model/uClasse.h"
#include "model/uMatrizPontos.h"
#include "model/uRotacao.h"

namespace {
// The uniform cubic B-spline blending functions at s.
std::array<double, 4> Mistura(double s) {
    // The four weights add up to 1 for every s. At s = 0 they are 1/6, 4/6, 1/6 and 0, so the
    // fourth point has no pull at the start.
    const double s2 = s * s;
    const double s3 = s * s2;
    return {(3 * s2 - s3 - 3 * s + 1) / 6, (3 * s3 - 6 * s2 + 4) / 6, (-3 * s3 + 3 * s2 + 3 * s + 1) / 6, s3 / 6};
}
}  // namespace

TSuperficie::TSuperficie(std::string Nome) : TObjeto(std::move(Nome), TipoDaClasse(TClasse::Superficie)), MatrizPontos(NumPontosControle, 3) {}

void TSuperficie::DefinirPonto(int i, double X, double Y, double Z) {
    MatrizPontos.DefinirElemento(i, 1, X);
    MatrizPontos.DefinirElemento(i, 2, Y);
    MatrizPontos.DefinirElemento(i, 3, Z);
}

TPonto TSuperficie::PontoControle(int k) const {
    // k counts from 0 and the matrix rows from 1: k = 5 reads row 6, which is row 1, column 1 of
    // the grid.
    if (k < 0 || k >= NumPontosControle)
        throw std::out_of_range("TSuperficie " + Nome + ": ponto de controle " + std::to_string(k));
    return TPonto("Nome", MatrizPontos.ObterElemento(k + 1, 1), MatrizPontos.ObterElemento(k + 1, 2),
                  MatrizPontos.ObterElemento(k + 1, 3));
}

TPonto TSuperficie::Avaliar(double u, double v) const {
    const TXYZ p = AvaliarCoordenadas(u, v);
    return TPonto("Nome", p.X, p.Y, p.Z);
}

TXYZ TSuperficie::AvaliarCoordenadas(double u, double v) const {
    const std::array<double, 4> bu = Mistura(u), bv = Mistura(v);
    double coordenadas[3];
    for (int eixo = 0; eixo < 3; ++eixo) {
        auto p = [&](int k) { return MatrizPontos.Linha(k)[eixo]; };
        double coluna[4];
        // Blends with u first, down each grid column, then with v across the four results. Points
        // of one column lie four rows apart in the matrix: c = 2 takes rows 3, 7, 11 and 15.
        for (int c = 0; c < 4; ++c)
            coluna[c] = bu[0] * p(c + 1) + bu[1] * p(c + 5) + bu[2] * p(c + 9) + bu[3] * p(c + 13);
        coordenadas[eixo] = coluna[0] * bv[0] + coluna[1] * bv[1] + coluna[2] * bv[2] + coluna[3] * bv[3];
    }
    return TXYZ{coordenadas[0], coordenadas[1], coordenadas[2]};
}

std::vector<std::vector<TPonto>> TSuperficie::GerarMalha(int nu, int nv, int m) const {
    std::vector<std::vector<TPonto>> malha;
    // PercorreMalha marks the first point of each polyline, so a list has been opened before
    // back() is used. With m = 20 its step is 0.5, and each polyline has the points at 0, 0.5 and
    // 1.
    PercorreMalha(nu, nv, m, [&](const TXYZ& p, bool primeiro) {
        if (primeiro) malha.emplace_back();
        malha.back().emplace_back("Nome", p.X, p.Y, p.Z);
    });
    return malha;
}

std::optional<TPonto> TSuperficie::Centro() const { return MediaDasLinhas(MatrizPontos); }

void TSuperficie::Rotacionar(int modo, int eixo, int angulo) {
    TransformaEmTorno(*this, ModoDe(modo) == TModoRotacao::Centro,
                      [&] { RotacionaLinhas(MatrizPontos, EixoDe(eixo), angulo); });
}

void TSuperficie::Transladar(double dx, double dy, double dz) { TransladaLinhas(MatrizPontos, dx, dy, dz); }

void TSuperficie::Escalonar(bool emRelacaoOrigem, double sx, double sy, double sz) {
    // The flag has the sense used in Rotacionar, true for about the centre, so emRelacaoOrigem
    // goes in negated.
    TransformaEmTorno(*this, !emRelacaoOrigem, [&] { EscalonaLinhas(MatrizPontos, sx, sy, sz); });
}
