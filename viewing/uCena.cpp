#include "viewing/uCena.h"

#include <stdexcept>
#include <string>
#include <type_traits>

#include "model/uPoligono.h"
#include "viewing/uCaixaVisao.h"

namespace {

void VerificaSlot(int slot, int quantidade, const char* lista) {
    if (slot < 1 || slot > quantidade)
        throw std::out_of_range(std::string(lista) + ": slot " + std::to_string(slot) + " fora de 1.." +
                                std::to_string(quantidade));
}

TXYZ Coordenadas(const TPonto& p) { return {p.X, p.Y, p.Z}; }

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
    const TClasse classe = ClasseDe(*objeto);
    displayFile_.push_back({std::move(objeto), classe});
}

void TCena::Excluir(int slot) { Retirar(slot); }

std::unique_ptr<TObjeto> TCena::Retirar(int slot) {
    VerificaSlot(slot, NumObjetos(), "DisplayFile");
    EsqueceVisiveis();
    std::unique_ptr<TObjeto> objeto = std::move(displayFile_[slot - 1].Objeto);
    if (objeto.get() == rastreado_) Rastreia(nullptr);
    displayFile_.erase(displayFile_.begin() + (slot - 1));
    return objeto;
}

void TCena::Inserir(int slot, std::unique_ptr<TObjeto> objeto) {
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
    if (objeto.get() == rastreado_) Rastreia(nullptr);
    return objeto;
}

void TCena::Limpar() {
    Rastreia(nullptr);
    EsqueceVisiveis();
    displayFile_.clear();
}

void TCena::Rastreia(const TObjeto* alvo) {
    rastreado_ = alvo;
    rastro_.Passagens.clear();
    rastro_.EtapasPoligono.clear();
}

void TCena::EsqueceVisiveis() {
    visiveis_.clear();  // no entry may outlive the object it refers to
    indicesVisiveis_.clear();
    numVisiveis_ = 0;
    numPreenchimentos_ = 0;
}

const TObjeto& TCena::Visiveis(int i) const {
    VerificaSlot(i, NumVisiveis(), "Visiveis");
    if (const TObjeto* referido = indicesVisiveis_[static_cast<std::size_t>(i - 1)].Referido) return *referido;
    return std::visit(
        [](const auto& entrada) -> const TObjeto& {
            using TTipo = std::decay_t<decltype(entrada)>;
            if constexpr (std::is_same_v<TTipo, TReferencia>)
                return *entrada.Objeto;
            else if constexpr (std::is_same_v<TTipo, TPreenchido>)
                return *entrada.Poligono;
            else
                return entrada;
        },
        visiveis_[static_cast<std::size_t>(i - 1)]);
}

TClasse TCena::ClasseVisivel(int i) const {
    VerificaSlot(i, NumVisiveis(), "Visiveis");
    return indicesVisiveis_[static_cast<std::size_t>(i - 1)].Classe;
}

int TCena::SlotVisivel(int i) const {
    VerificaSlot(i, NumVisiveis(), "Visiveis");
    return indicesVisiveis_[static_cast<std::size_t>(i - 1)].Slot;
}

const std::vector<TXYZ>& TCena::Preenchimento(int i) const {
    VerificaSlot(i, NumVisiveis(), "Visiveis");
    const auto* preenchido = std::get_if<TPreenchido>(&visiveis_[static_cast<std::size_t>(i - 1)]);
    if (!preenchido) throw std::out_of_range("Visiveis: slot " + std::to_string(i) + " não é um polígono preenchido");
    return preenchimentos_[preenchido->Indice];
}

TCena::TVisivel& TCena::ProximoVisivel(int slot, TClasse classe, const TObjeto* referido) {
    if (static_cast<std::size_t>(numVisiveis_) == visiveis_.size()) {
        visiveis_.emplace_back(TReferencia{nullptr, TClasse::Outra});
        indicesVisiveis_.emplace_back();
    }
    indicesVisiveis_[static_cast<std::size_t>(numVisiveis_)] = {referido, slot, classe};
    return visiveis_[static_cast<std::size_t>(numVisiveis_++)];
}

void TCena::MontaVisiveis() {
    numVisiveis_ = 0;
    numPreenchimentos_ = 0;
    rastro_.Passagens.clear();
    rastro_.EtapasPoligono.clear();
    const TPipeline todos = Pipeline();
    const TPipeline rastreando = PipelineDoRastro();
    int slot = 0;
    for (const TEntrada& entrada : displayFile_) {
        ++slot;
        const TObjeto& objeto = *entrada.Objeto;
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
                ProximoVisivel(slot, entrada.Classe, &objeto) = TReferencia{&objeto, entrada.Classe};
                break;
            case TClasse::Outra: break;
        }
    }
}

void TCena::AdicionaPonto(const TPipeline& pipeline, int slotObjeto, const TPonto& ponto) {
    TXYZ visto = Coordenadas(ponto);
    if (!pipeline.Ponto(visto)) return;
    if (!Perspectiva) {
        ProximoVisivel(slotObjeto, TClasse::Ponto, &ponto) = TReferencia{&ponto, TClasse::Ponto};
        return;
    }
    TVisivel& slot = ProximoVisivel(slotObjeto, TClasse::Ponto, nullptr);
    if (auto* projetado = std::get_if<TPonto>(&slot)) {
        projetado->X = visto.X;
        projetado->Y = visto.Y;
        projetado->Z = visto.Z;
        projetado->Aparencia = ponto.Aparencia;
    } else {
        slot.emplace<TPonto>("PontoF", visto.X, visto.Y, visto.Z).Aparencia = ponto.Aparencia;
    }
}

void TCena::AdicionaReta(const TPipeline& pipeline, int slotObjeto, const TObjeto& origem, const std::string& nome,
                         TXYZ a, TXYZ b) {
    if (!pipeline.Segmento(a, b)) return;
    TVisivel& slot = ProximoVisivel(slotObjeto, TClasse::Reta, nullptr);
    TReta* reta = std::get_if<TReta>(&slot);
    if (reta) {
        reta->Nome = nome;  // reuses the slot's storage
        reta->PontoInicial.X = a.X;
        reta->PontoInicial.Y = a.Y;
        reta->PontoInicial.Z = a.Z;
        reta->PontoFinal.X = b.X;
        reta->PontoFinal.Y = b.Y;
        reta->PontoFinal.Z = b.Z;
    } else {
        reta = &slot.emplace<TReta>(nome, TPonto("", a.X, a.Y, a.Z), TPonto("", b.X, b.Y, b.Z));
    }
    reta->Aparencia = origem.Aparencia;
}

void TCena::AdicionaPreenchimento(const TPipeline& pipeline, int slot, const TPoligono& poligono) {
    std::vector<std::vector<TXYZ>>* etapas = &poligono == rastreado_ ? &rastro_.EtapasPoligono : nullptr;
    const std::vector<TXYZ>& visivel = recortePoligono_.Recorta(pipeline, poligono, etapas);
    if (visivel.empty()) return;
    if (numPreenchimentos_ == preenchimentos_.size()) preenchimentos_.emplace_back();
    preenchimentos_[numPreenchimentos_].assign(visivel.begin(), visivel.end());  // reuses its storage
    ProximoVisivel(slot, TClasse::Poligono, &poligono) = TPreenchido{&poligono, numPreenchimentos_++};
}

void TCena::AdicionaArestas(const TPipeline& pipeline, int slot, const TPoligono& poligono) {
    static const std::string SemNome;
    const int n = poligono.NumPontos();
    // Every edge lies within the hull of the vertices: when nothing there is seen,
    // no edge would enter the list.
    TCaixaVisao caixa(pipeline);
    for (int j = 1; j <= n; ++j) caixa.Inclui(Coordenadas(poligono.ObterPonto(j)));
    if (caixa.Invisivel()) return;
    if (poligono.Aparencia.Preenchimento) AdicionaPreenchimento(pipeline, slot, poligono);
    for (int j = 1; j <= n; ++j)
        AdicionaReta(pipeline, slot, poligono, SemNome, Coordenadas(poligono.ObterPonto(j)),
                     Coordenadas(poligono.ObterPonto(j % n + 1)));
}

std::optional<TReta> TCena::RecortaZ(const TReta& linha) const {
    TXYZ a = Coordenadas(linha.PontoInicial), b = Coordenadas(linha.PontoFinal);
    if (!Pipeline().RecortaZ(a, b)) return std::nullopt;
    return TReta(linha.Nome, TPonto("", a.X, a.Y, a.Z), TPonto("", b.X, b.Y, b.Z));
}

TPonto TCena::ProjetaPonto(const TPonto& ponto) const {
    const TXYZ p = Pipeline().Projeta(Coordenadas(ponto));
    return TPonto("PontoF", p.X, p.Y, p.Z);
}
