/*
 * Copies geometry between objects and flat lists of doubles. Saving and restoring both walk the
 * points through ParaCadaPonto, so the order agrees, and a list fits only objects with the same
 * point counts in the same slots. NumCoordenadas sizes the lists and is checked before a restore,
 * because the writing itself has no bounds test.
 */
#include "viewing/uCoordenadas.h"

#include <cmath>
#include <stdexcept>

namespace {

constexpr std::size_t PorPonto = 3;

// NaN compares unequal even to itself, so it needs its own test.
bool MesmoValor(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// Puts the values from valor on, three by three, into the points it is called with.
auto Escritor(const double*& valor) {
    // The capture refers to the caller's pointer, so one writer advances across points and
    // objects: after a TReta it stands 6 values on. That pointer must outlive the lambda.
    return [&valor](double& x, double& y, double& z) {
        x = valor[0];
        y = valor[1];
        z = valor[2];
        valor += PorPonto;
    };
}

}  // namespace

void ClasseSemCoordenadas() { throw std::logic_error("coordenadas de uma classe de objeto desconhecida"); }

// The casts are unchecked, so classe must be the object's real class.
std::size_t NumCoordenadas(const TObjeto& objeto, TClasse classe) {
    switch (classe) {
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
    ClasseSemCoordenadas();
}

std::size_t NumCoordenadas(const TObjeto& objeto) { return NumCoordenadas(objeto, ClasseDe(objeto)); }

std::size_t NumCoordenadas(const TCena& cena, int slot) { return NumCoordenadas(cena.DisplayFile(slot), cena.Classe(slot)); }

std::size_t NumCoordenadas(const TCena& cena) {
    std::size_t total = 0;
    for (int slot = 1; slot <= cena.NumObjetos(); ++slot) total += NumCoordenadas(cena, slot);
    return total;
}

void AcrescentaCoordenadas(const TObjeto& objeto, std::vector<double>& destino) {
    ParaCadaPonto(objeto, ClasseDe(objeto), [&](double x, double y, double z) { destino.insert(destino.end(), {x, y, z}); });
}

std::vector<double> CoordenadasDe(const TCena& cena) {
    // Exactly: a hundred steps of a large scene are kept.
    std::vector<double> coordenadas(NumCoordenadas(cena));
    // Filled through a bare pointer: NumCoordenadas must count exactly the points ParaCadaPonto
    // visits, or the writes overrun the vector.
    double* destino = coordenadas.data();
    ParaCadaPonto(cena, [&](double x, double y, double z) {
        destino[0] = x;
        destino[1] = y;
        destino[2] = z;
        destino += PorPonto;
    });
    return coordenadas;
}

std::span<const double> RestauraCoordenadas(TObjeto& objeto, std::span<const double> origem) {
    const std::size_t n = NumCoordenadas(objeto);
    if (origem.size() < n) throw std::invalid_argument("coordenadas de menos para o objeto");
    const double* valor = origem.data();
    ParaCadaPonto(objeto, ClasseDe(objeto), Escritor(valor));
    // Lets calls be chained over one list: 15 values given to a TReta leave 9.
    return origem.subspan(n);
}

void VerificaNumCoordenadas(const TCena& cena, std::span<const double> coordenadas) {
    // Surplus values are refused too, unlike in the single-object restore.
    if (coordenadas.size() != NumCoordenadas(cena))
        throw std::invalid_argument("as coordenadas não são as do display file");
}

void RestauraCoordenadas(TCena& cena, std::span<const double> coordenadas) {
    VerificaNumCoordenadas(cena, coordenadas);
    const double* valor = coordenadas.data();
    ParaCadaPonto(cena, Escritor(valor));
}

bool MesmosValores(std::span<const double> a, std::span<const double> b) {
    // Different lengths settle it first, which also keeps b[i] in range.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!MesmoValor(a[i], b[i])) return false;
    return true;
}
