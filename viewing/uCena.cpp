/*
 * Owns the scene's objects and derives from them the list of what is seen. MontaVisiveis walks the
 * objects in slot order, passes points, lines and polygons through the viewing pipeline, and adds
 * entries that refer to the object, to an index in the reusable stores of made points, lines and
 * fills, or to both. Entries hold plain pointers, so Retirar, Substituir and Limpar empty the list
 * before an object leaves, and MontaVisiveis must run again to refill it. Slots count from 1.
 */
#include "viewing/uCena.h"

#include <stdexcept>
#include <string>
#include <type_traits>

#include "model/uPoligono.h"
#include "viewing/uCaixaVisao.h"

namespace {

[[noreturn]] void SlotForaDaLista(int slot, int quantidade, const char* lista) {
    throw std::out_of_range(std::string(lista) + ": slot " + std::to_string(slot) + " fora de 1.." +
                            std::to_string(quantidade));
}

// quantidade is the highest slot allowed, which is why Inserir passes one more than the number of
// objects.
void VerificaSlot(int slot, int quantidade, const char* lista) {
    if (slot < 1 || slot > quantidade) SlotForaDaLista(slot, quantidade, lista);
}

TXYZ Coordenadas(const TPonto& p) { return {p.X, p.Y, p.Z}; }

// How many slots ahead the rebuild asks for the objects it reads: a few objects'
// work, time enough for the memory to answer.
constexpr int AntecipacaoDaMontagem = 4;

// Passes ownership through, so a null is refused before the caller changes the list.
std::unique_ptr<TObjeto> NaoNulo(std::unique_ptr<TObjeto> objeto, const char* operacao) {
    if (!objeto) throw std::invalid_argument(std::string(operacao) + ": objeto nulo");
    return objeto;
}

}  // namespace

TCena::TCena(TWindow window) : window_(window) {}

TObjeto& TCena::DisplayFile(int slot) {
    VerificaSlot(slot, NumObjetos(), "DisplayFile");
    return *displayFile_[slot - 1].Objeto;
}

const TObjeto& TCena::DisplayFile(int slot) const {
    VerificaSlot(slot, NumObjetos(), "DisplayFile");
    return *displayFile_[slot - 1].Objeto;
}

TClasse TCena::Classe(int slot) const {
    VerificaSlot(slot, NumObjetos(), "DisplayFile");
    return displayFile_[slot - 1].Classe;
}

void TCena::Adicionar(std::unique_ptr<TObjeto> objeto) {
    objeto = NaoNulo(std::move(objeto), "Adicionar");
    // Read before the move: inside the braces below, objeto would already be empty by the time the
    // class was asked for.
    const TClasse classe = ClasseDe(*objeto);
    // Growth may move the entries of the vector but not the objects on the heap, so pointers to
    // them in the visible list and in rastreado_ stay good.
    displayFile_.push_back({std::move(objeto), classe});
}

void TCena::Excluir(int slot) { Retirar(slot); }

std::unique_ptr<TObjeto> TCena::Retirar(int slot) {
    VerificaSlot(slot, NumObjetos(), "DisplayFile");
    EsqueceVisiveis();
    std::unique_ptr<TObjeto> objeto = std::move(displayFile_[slot - 1].Objeto);
    // Done before ownership passes to the caller, who may destroy the object and leave rastreado_
    // dangling.
    if (objeto.get() == rastreado_) Rastreia(nullptr);
    displayFile_.erase(displayFile_.begin() + (slot - 1));
    return objeto;
}

void TCena::Inserir(int slot, std::unique_ptr<TObjeto> objeto) {
    // With 3 objects, slots 1 to 4 are accepted, and 4 appends.
    VerificaSlot(slot, NumObjetos() + 1, "DisplayFile");
    objeto = NaoNulo(std::move(objeto), "Inserir");
    const TClasse classe = ClasseDe(*objeto);
    displayFile_.insert(displayFile_.begin() + (slot - 1), TEntrada{std::move(objeto), classe});
}

std::unique_ptr<TObjeto> TCena::Substituir(int slot, std::unique_ptr<TObjeto> objeto) {
    VerificaSlot(slot, NumObjetos(), "DisplayFile");
    objeto = NaoNulo(std::move(objeto), "Substituir");
    EsqueceVisiveis();
    TEntrada& entrada = displayFile_[slot - 1];
    entrada.Classe = ClasseDe(*objeto);
    std::swap(entrada.Objeto, objeto);
    // After the swap objeto holds the old object, the one that is leaving.
    if (objeto.get() == rastreado_) Rastreia(nullptr);
    return objeto;
}

void TCena::Limpar() {
    Rastreia(nullptr);
    EsqueceVisiveis();
    displayFile_.clear();
}

// alvo is not owned, and null ends the tracing. The old target's record goes at once; the new
// target counts from the next MontaVisiveis.
void TCena::Rastreia(const TObjeto* alvo) {
    rastreado_ = alvo;
    rastro_.Passagens.clear();
    rastro_.EtapasPoligono.clear();
}

void TCena::EsqueceVisiveis() {
    visiveis_.clear();  // no entry may outlive the object it refers to
    // Only the counters return to zero: the stores keep their elements, and the next rebuild
    // overwrites them instead of allocating.
    numPontosFeitos_ = 0;
    numRetasFeitas_ = 0;
    numPreenchimentos_ = 0;
}

void TCena::VisivelForaDaLista(int i) const { SlotForaDaLista(i, NumVisiveis(), "Visiveis"); }

// Fills are numbered apart from the visible entries, so i leads to the store only through Indice.
// The next rebuild may overwrite the points returned.
const std::vector<TXYZ>& TCena::Preenchimento(int i) const {
    const TVisivel& entrada = Entrada(i);
    if (entrada.Fonte != TFonte::Preenchido)
        throw std::out_of_range("Visiveis: slot " + std::to_string(i) + " não é um polígono preenchido");
    return preenchimentos_[entrada.Indice];
}

// With 10 points stored and 3 in use, the fourth is overwritten; the store grows only when all are
// in use. Aparencia is left from the earlier use, so the caller must assign it.
TPonto& TCena::PontoFeito(const TXYZ& p) {
    if (numPontosFeitos_ == pontosFeitos_.size()) pontosFeitos_.emplace_back("PontoF", 0, 0, 0);
    TPonto& ponto = pontosFeitos_[numPontosFeitos_++];
    ponto.X = p.X;
    ponto.Y = p.Y;
    ponto.Z = p.Z;
    return ponto;
}

// Reuses lines as PontoFeito reuses points, and leaves Aparencia to the caller too.
TReta& TCena::RetaFeita(const std::string& nome, const TXYZ& a, const TXYZ& b) {
    if (numRetasFeitas_ == retasFeitas_.size()) retasFeitas_.emplace_back("", TPonto("", 0, 0, 0), TPonto("", 0, 0, 0));
    TReta& reta = retasFeitas_[numRetasFeitas_++];
    reta.Nome = nome;  // reuses the store's storage
    reta.PontoInicial.X = a.X;
    reta.PontoInicial.Y = a.Y;
    reta.PontoInicial.Z = a.Z;
    reta.PontoFinal.X = b.X;
    reta.PontoFinal.Y = b.Y;
    reta.PontoFinal.Z = b.Z;
    return reta;
}

void TCena::MontaVisiveis() {
    EsqueceVisiveis();
    rastro_.Passagens.clear();
    rastro_.EtapasPoligono.clear();
    const TPipeline todos = Pipeline();
    const TPipeline rastreando = PipelineDoRastro();
    int slot = 0;
    for (const TEntrada& entrada : displayFile_) {
        ++slot;
        AntecipaSlot(slot + 8);
        const TObjeto& objeto = *entrada.Objeto;
        // The traced object is recognised by address, so an equal object in another slot takes the
        // common pipeline.
        const TPipeline& pipeline = &objeto == rastreado_ ? rastreando : todos;
        switch (entrada.Classe) {
            case TClasse::Ponto: AdicionaPonto(pipeline, slot, static_cast<const TPonto&>(objeto)); break;
            case TClasse::Reta: {
                const auto& reta = static_cast<const TReta&>(objeto);
                AdicionaReta(pipeline, slot, reta, reta.Nome, Coordenadas(reta.PontoInicial),
                             Coordenadas(reta.PontoFinal));
                break;
            }
            case TClasse::Poligono: AdicionaArestas(pipeline, slot, static_cast<const TPoligono&>(objeto)); break;
            // Curves, surfaces and wireframes are trimmed, projected and clipped
            // segment by segment when they are drawn; the visible list only refers to them.
            case TClasse::Bezier:
            case TClasse::Spline:
            case TClasse::WireFrame:
            case TClasse::Superficie:
                visiveis_.push_back({&objeto, 0, slot, entrada.Classe, TFonte::Objeto});
                break;
            case TClasse::Outra: break;
        }
    }
}

// Only hints to the processor which memory to load soon. No result depends on it, so a slot past
// the end is ignored, not refused as VerificaSlot would.
void TCena::AntecipaSlot(int slot) const {
    if (slot > NumObjetos()) return;
    const TEntrada& entrada = displayFile_[static_cast<std::size_t>(slot - 1)];
    switch (entrada.Classe) {
        // A line's name and both ends; a point's or a polygon's colours, and beside
        // them its coordinates or where its points are.
        case TClasse::Reta: Antecipa(entrada.Objeto.get(), sizeof(TReta)); break;
        case TClasse::Ponto:
        case TClasse::Poligono: __builtin_prefetch(&entrada.Objeto->Aparencia); break;
        default: break;  // referred to, not read
    }
}

void TCena::AdicionaPonto(const TPipeline& pipeline, int slot, const TPonto& ponto) {
    TXYZ visto = Coordenadas(ponto);
    if (!pipeline.Ponto(visto)) return;
    // Without perspective the entry refers to the scene's own point and needs no copy; with it,
    // visto goes into a made point that carries the original's appearance.
    if (!Perspectiva) {
        visiveis_.push_back({&ponto, 0, slot, TClasse::Ponto, TFonte::Objeto});
        return;
    }
    // Taken before PontoFeito raises the counter, so the first made point has index 0.
    const auto indice = static_cast<std::uint32_t>(numPontosFeitos_);
    PontoFeito(visto).Aparencia = ponto.Aparencia;
    visiveis_.push_back({nullptr, indice, slot, TClasse::Ponto, TFonte::Ponto});
}

// The ends come by value, so cutting them leaves the object as it was. A polygon's edge enters as
// a line as well, under the polygon's slot and with its appearance.
void TCena::AdicionaReta(const TPipeline& pipeline, int slot, const TObjeto& origem, const std::string& nome, TXYZ a,
                         TXYZ b) {
    if (!pipeline.Segmento(a, b)) return;
    const auto indice = static_cast<std::uint32_t>(numRetasFeitas_);
    RetaFeita(nome, a, b).Aparencia = origem.Aparencia;
    visiveis_.push_back({nullptr, indice, slot, TClasse::Reta, TFonte::Reta});
}

void TCena::AdicionaPreenchimento(const TPipeline& pipeline, int slot, const TPoligono& poligono) {
    // The stages of the clipping are collected for the traced polygon alone; null asks for none.
    std::vector<std::vector<TXYZ>>* etapas = &poligono == rastreado_ ? &rastro_.EtapasPoligono : nullptr;
    const std::vector<TXYZ>& visivel = recortePoligono_.Recorta(pipeline, poligono, etapas);
    if (visivel.empty()) return;
    if (numPreenchimentos_ == preenchimentos_.size()) preenchimentos_.emplace_back();
    preenchimentos_[numPreenchimentos_].assign(visivel.begin(), visivel.end());  // reuses its storage
    // The increment claims the element just filled; an empty result returned earlier and used up
    // none.
    visiveis_.push_back({&poligono, static_cast<std::uint32_t>(numPreenchimentos_++), slot, TClasse::Poligono,
                         TFonte::Preenchido});
}

void TCena::AdicionaArestas(const TPipeline& pipeline, int slot, const TPoligono& poligono) {
    static const std::string SemNome;
    const int n = poligono.NumPontos();
    // Every edge lies within the hull of the vertices: when nothing there is seen,
    // no edge would enter the list.
    TCaixaVisao caixa(pipeline);
    for (int j = 1; j <= n; ++j) caixa.Inclui(Coordenadas(poligono.ObterPonto(j)));
    // Leaving here skips the fill as well as the edges.
    if (caixa.Invisivel()) return;
    // The fill enters the list ahead of the edges, so drawing in list order puts the outline over
    // it.
    if (poligono.Aparencia.Preenchimento) AdicionaPreenchimento(pipeline, slot, poligono);
    // The modulo closes the outline: with n = 4 the edges are 1-2, 2-3, 3-4 and 4-1. With n = 0
    // the loop does not run, so nothing is divided by zero.
    for (int j = 1; j <= n; ++j)
        AdicionaReta(pipeline, slot, poligono, SemNome, Coordenadas(poligono.ObterPonto(j)),
                     Coordenadas(poligono.ObterPonto(j % n + 1)));
}

// Cuts copies of the ends, so linha is unchanged; the result is empty when the pipeline rejects
// the line.
std::optional<TReta> TCena::RecortaZ(const TReta& linha) const {
    TXYZ a = Coordenadas(linha.PontoInicial), b = Coordenadas(linha.PontoFinal);
    if (!Pipeline().RecortaZ(a, b)) return std::nullopt;
    return TReta(linha.Nome, TPonto("", a.X, a.Y, a.Z), TPonto("", b.X, b.Y, b.Z));
}

// Projects without first testing whether the point is visible, unlike AdicionaPonto.
TPonto TCena::ProjetaPonto(const TPonto& ponto) const {
    const TXYZ p = Pipeline().Projeta(Coordenadas(ponto));
    return TPonto("PontoF", p.X, p.Y, p.Z);
}
