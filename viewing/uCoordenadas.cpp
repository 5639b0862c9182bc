#include "viewing/uCoordenadas.h"

#include <cmath>
#include <stdexcept>

#include "curves/uSuperficie.h"
#include "model/UPonto.h"
#include "model/uObjeto3d.h"
#include "model/uObjetoPontos.h"
#include "model/uReta.h"
#include "viewing/uCena.h"
#include "viewing/uClasse.h"

namespace {

constexpr std::size_t PorPonto = 3;

[[noreturn]] void ClasseDesconhecida() { throw std::logic_error("coordenadas de uma classe de objeto desconhecida"); }

void AcrescentaPonto(const TPonto& ponto, std::vector<double>& destino) {
    destino.insert(destino.end(), {ponto.X, ponto.Y, ponto.Z});
}

// A matrix whose rows are points (X, Y, Z in columns 1 to 3).
void AcrescentaLinhas(const TMatriz& pontos, std::vector<double>& destino) {
    for (int i = 1; i <= pontos.Linhas(); ++i)
        for (int j = 1; j <= static_cast<int>(PorPonto); ++j) destino.push_back(pontos.ObterElemento(i, j));
}

// Each of these takes its coordinates from the front of origem and returns the rest.
std::span<const double> RestauraPonto(TPonto& ponto, std::span<const double> origem) {
    ponto.X = origem[0];
    ponto.Y = origem[1];
    ponto.Z = origem[2];
    return origem.subspan(PorPonto);
}

std::span<const double> RestauraPontos(TObjetoPontos& objeto, std::span<const double> origem) {
    for (int i = 1; i <= objeto.NumPontos(); ++i) origem = RestauraPonto(objeto.ObterPonto(i), origem);
    return origem;
}

std::span<const double> RestauraLinhas(TMatriz& pontos, std::span<const double> origem) {
    for (int i = 1; i <= pontos.Linhas(); ++i)
        for (int j = 1; j <= static_cast<int>(PorPonto); ++j) {
            pontos.DefinirElemento(i, j, origem.front());
            origem = origem.subspan(1);
        }
    return origem;
}

bool MesmoValor(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

}  // namespace

std::size_t NumCoordenadas(const TObjeto& objeto) {
    switch (ClasseDe(objeto)) {
        case TClasse::Ponto: return PorPonto;
        case TClasse::Reta: return 2 * PorPonto;
        case TClasse::Poligono:
        case TClasse::Bezier:
        case TClasse::Spline:
            return PorPonto * static_cast<std::size_t>(static_cast<const TObjetoPontos&>(objeto).NumPontos());
        case TClasse::WireFrame:
            return PorPonto * static_cast<std::size_t>(static_cast<const TObjeto3d&>(objeto).MatrizVertices.Linhas());
        case TClasse::Superficie:
            return PorPonto * static_cast<std::size_t>(static_cast<const TSuperficie&>(objeto).MatrizPontos.Linhas());
        case TClasse::Outra: break;
    }
    ClasseDesconhecida();
}

std::size_t NumCoordenadas(const TCena& cena) {
    std::size_t total = 0;
    for (int slot = 1; slot <= cena.NumObjetos(); ++slot) total += NumCoordenadas(cena.DisplayFile(slot));
    return total;
}

void AcrescentaCoordenadas(const TObjeto& objeto, std::vector<double>& destino) {
    switch (ClasseDe(objeto)) {
        case TClasse::Ponto: AcrescentaPonto(static_cast<const TPonto&>(objeto), destino); return;
        case TClasse::Reta: {
            const auto& reta = static_cast<const TReta&>(objeto);
            AcrescentaPonto(reta.PontoInicial, destino);
            AcrescentaPonto(reta.PontoFinal, destino);
            return;
        }
        case TClasse::Poligono:
        case TClasse::Bezier:
        case TClasse::Spline: {
            const auto& pontos = static_cast<const TObjetoPontos&>(objeto);
            for (int i = 1; i <= pontos.NumPontos(); ++i) AcrescentaPonto(pontos.ObterPonto(i), destino);
            return;
        }
        case TClasse::WireFrame: AcrescentaLinhas(static_cast<const TObjeto3d&>(objeto).MatrizVertices, destino); return;
        case TClasse::Superficie: AcrescentaLinhas(static_cast<const TSuperficie&>(objeto).MatrizPontos, destino); return;
        case TClasse::Outra: break;
    }
    ClasseDesconhecida();
}

std::vector<double> CoordenadasDe(const TCena& cena) {
    std::vector<double> coordenadas;
    coordenadas.reserve(NumCoordenadas(cena));  // exactly: a hundred steps of a large scene are kept
    for (int slot = 1; slot <= cena.NumObjetos(); ++slot) AcrescentaCoordenadas(cena.DisplayFile(slot), coordenadas);
    return coordenadas;
}

std::span<const double> RestauraCoordenadas(TObjeto& objeto, std::span<const double> origem) {
    if (origem.size() < NumCoordenadas(objeto)) throw std::invalid_argument("coordenadas de menos para o objeto");
    switch (ClasseDe(objeto)) {
        case TClasse::Ponto: return RestauraPonto(static_cast<TPonto&>(objeto), origem);
        case TClasse::Reta: {
            auto& reta = static_cast<TReta&>(objeto);
            return RestauraPonto(reta.PontoFinal, RestauraPonto(reta.PontoInicial, origem));
        }
        case TClasse::Poligono:
        case TClasse::Bezier:
        case TClasse::Spline: return RestauraPontos(static_cast<TObjetoPontos&>(objeto), origem);
        case TClasse::WireFrame: return RestauraLinhas(static_cast<TObjeto3d&>(objeto).MatrizVertices, origem);
        case TClasse::Superficie: return RestauraLinhas(static_cast<TSuperficie&>(objeto).MatrizPontos, origem);
        case TClasse::Outra: break;
    }
    ClasseDesconhecida();
}

void RestauraCoordenadas(TCena& cena, std::span<const double> coordenadas) {
    if (coordenadas.size() != NumCoordenadas(cena))
        throw std::invalid_argument("as coordenadas não são as do display file");
    for (int slot = 1; slot <= cena.NumObjetos(); ++slot)
        coordenadas = RestauraCoordenadas(cena.DisplayFile(slot), coordenadas);
}

bool MesmosValores(std::span<const double> a, std::span<const double> b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!MesmoValor(a[i], b[i])) return false;
    return true;
}
