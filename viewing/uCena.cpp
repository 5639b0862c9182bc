#include "viewing/uCena.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "model/uPoligono.h"
#include "viewing/uClasse.h"
#include "viewing/uClipping.h"

namespace {

void VerificaSlot(int slot, int quantidade, const char* lista) {
    if (slot < 1 || slot > quantidade)
        throw std::out_of_range(std::string(lista) + ": slot " + std::to_string(slot) + " fora de 1.." +
                                std::to_string(quantidade));
}

TPonto CopiaSemNome(const TPonto& p) { return TPonto("", p.X, p.Y, p.Z); }

// de + t · (ate − de). When the difference overflows (ends beyond half the largest
// double) its halves are added twice: the result lies between the two ends, so it
// stays finite.
double Interpola(double de, double ate, double t) {
    const double diferenca = ate - de;
    if (std::isfinite(diferenca)) return de + t * diferenca;
    const double meia = ate / 2 - de / 2;
    return de + t * meia + t * meia;
}

// Where the segment from the end in front to the end behind meets the plane Z = d.
TPonto Corte(const TPonto& frente, const TPonto& atras, double d) {
    const double profundidade = frente.Z - atras.Z;
    const double t = std::isfinite(profundidade) ? (frente.Z - d) / profundidade
                                                 : (frente.Z / 2 - d / 2) / (frente.Z / 2 - atras.Z / 2);
    return TPonto("", Interpola(frente.X, atras.X, t), Interpola(frente.Y, atras.Y, t), d);
}

}  // namespace

TCena::TCena(TWindow window) : window_(window) {}

TObjeto& TCena::DisplayFile(int slot) {
    VerificaSlot(slot, NumObjetos(), "DisplayFile");
    return *displayFile_[slot - 1];
}

const TObjeto& TCena::DisplayFile(int slot) const {
    VerificaSlot(slot, NumObjetos(), "DisplayFile");
    return *displayFile_[slot - 1];
}

void TCena::Adicionar(std::unique_ptr<TObjeto> objeto) {
    if (!objeto) throw std::invalid_argument("Adicionar: objeto nulo");
    displayFile_.push_back(std::move(objeto));
}

void TCena::Excluir(int slot) { Retirar(slot); }

std::unique_ptr<TObjeto> TCena::Retirar(int slot) {
    VerificaSlot(slot, NumObjetos(), "DisplayFile");
    visiveis_.clear();  // no entry may outlive the object it refers to
    std::unique_ptr<TObjeto> objeto = std::move(displayFile_[slot - 1]);
    displayFile_.erase(displayFile_.begin() + (slot - 1));
    return objeto;
}

void TCena::Inserir(int slot, std::unique_ptr<TObjeto> objeto) {
    VerificaSlot(slot, NumObjetos() + 1, "DisplayFile");
    if (!objeto) throw std::invalid_argument("Inserir: objeto nulo");
    displayFile_.insert(displayFile_.begin() + (slot - 1), std::move(objeto));
}

std::unique_ptr<TObjeto> TCena::Substituir(int slot, std::unique_ptr<TObjeto> objeto) {
    VerificaSlot(slot, NumObjetos(), "DisplayFile");
    if (!objeto) throw std::invalid_argument("Substituir: objeto nulo");
    visiveis_.clear();
    std::swap(displayFile_[slot - 1], objeto);
    return objeto;
}

void TCena::Limpar() {
    visiveis_.clear();
    displayFile_.clear();
}

const TObjeto& TCena::Visiveis(int i) const {
    VerificaSlot(i, NumVisiveis(), "Visiveis");
    return std::visit(
        [](const auto& entrada) -> const TObjeto& {
            if constexpr (std::is_pointer_v<std::decay_t<decltype(entrada)>>)
                return *entrada;
            else
                return entrada;
        },
        visiveis_[i - 1]);
}

void TCena::MontaVisiveis() {
    visiveis_.clear();  // keeps its capacity, so a steady scene does not reallocate
    for (const auto& objeto : displayFile_) {
        switch (ClasseDe(*objeto)) {
            case TClasse::Ponto: AdicionaPonto(static_cast<const TPonto&>(*objeto)); break;
            case TClasse::Reta: AdicionaReta(static_cast<const TReta&>(*objeto)); break;
            case TClasse::Poligono: AdicionaArestas(static_cast<const TPoligono&>(*objeto)); break;
            // Curves, surfaces and wireframes are trimmed, projected and clipped
            // segment by segment when they are drawn; the visible list only refers to them.
            case TClasse::Bezier:
            case TClasse::Spline:
            case TClasse::WireFrame:
            case TClasse::Superficie: visiveis_.emplace_back(objeto.get()); break;
            case TClasse::Outra: break;
        }
    }
}

void TCena::AdicionaPonto(const TPonto& ponto) {
    if (!(ponto.Z >= Distancia)) return;
    if (!Perspectiva) {
        if (TClipping::ClipPonto(ponto, window_)) visiveis_.emplace_back(&ponto);
        return;
    }
    TPonto projetado = ProjetaPonto(ponto);
    if (TClipping::ClipPonto(projetado, window_)) visiveis_.emplace_back(std::move(projetado));
}

void TCena::AdicionaReta(const TReta& linha) {
    std::optional<TReta> frente = RecortaZ(linha);
    if (!frente) return;
    if (Perspectiva)
        frente.emplace(frente->Nome, ProjetaPonto(frente->PontoInicial), ProjetaPonto(frente->PontoFinal));
    if (std::optional<TReta> visivel = TClipping::ClipReta(*frente, window_))
        visiveis_.emplace_back(std::move(*visivel));
}

void TCena::AdicionaArestas(const TPoligono& poligono) {
    const int n = poligono.NumPontos();
    for (int j = 1; j <= n; ++j)
        AdicionaReta(TReta("", CopiaSemNome(poligono.ObterPonto(j)), CopiaSemNome(poligono.ObterPonto(j % n + 1))));
}

std::optional<TReta> TCena::RecortaZ(const TReta& linha) const {
    const TPonto& p1 = linha.PontoInicial;
    const TPonto& p2 = linha.PontoFinal;
    // Written so that a Z that is not a number counts as behind.
    const bool p1NaFrente = p1.Z >= Distancia;
    const bool p2NaFrente = p2.Z >= Distancia;
    if (p1NaFrente)
        return TReta(linha.Nome, CopiaSemNome(p1), p2NaFrente ? CopiaSemNome(p2) : Corte(p1, p2, Distancia));
    if (p2NaFrente) return TReta(linha.Nome, CopiaSemNome(p2), Corte(p2, p1, Distancia));
    return std::nullopt;
}

TPonto TCena::ProjetaPonto(const TPonto& ponto) const {
    const double escala = ponto.Z / Distancia;
    return TPonto("PontoF", ponto.X / escala, ponto.Y / escala, ponto.Z);
}
