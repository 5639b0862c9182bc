/*
 * Carries out the user's commands so that each one either stands, shown and recorded, or is taken
 * back. Scene commands go through Comanda, which makes the change and its step, and Conclui, which
 * shows the change and then records the step. Commands that replace the whole scene go through
 * Recomeca, which keeps the old one aside until the new one has been shown. Notices reach the view
 * through Avisa, which turns a lack of memory there into the flag vistaDesatualizada_. The callers
 * read that flag to decide whether to go back, and FaltouMemoria clears it and tells the user.
 */
#include "document/uDocumento.h"

#include <algorithm>

#include "document/uCenaInicial.h"
#include "document/uFaltaDeMemoria.h"
#include "document/uVistaDocumento.h"
#include "files/uArquivoCena.h"
#include "files/uArquivoObj.h"
#include "files/uErroArquivo.h"
#include "files/uImportacao.h"
#include "history/uPassoAlgoritmo.h"
#include "history/uPassoDisplayFile.h"
#include "history/uPassoNavegacao.h"
#include "history/uPassoSubstituicao.h"
#include "history/uPassoTransformacao.h"
#include "history/uPassoZoom.h"
#include "platform/uMensagem.h"
#include "raster/uExportaImagem.h"

namespace {

// The names of the steps, as the "Editar" menu shows them after "Desfazer" and "Refazer".
QString NomeDoMovimento(TMovimento movimento) {
    switch (movimento) {
        case TMovimento::Direita: return TDocumento::tr("Mover à direita");
        case TMovimento::Esquerda: return TDocumento::tr("Mover à esquerda");
        case TMovimento::Cima: return TDocumento::tr("Mover para cima");
        case TMovimento::Baixo: return TDocumento::tr("Mover para baixo");
        case TMovimento::Aproximar: return TDocumento::tr("Aproximar");
        case TMovimento::Afastar: return TDocumento::tr("Afastar");
    }
    return {};
}

QString NomeDaRotacao(TEixo eixo) { return TDocumento::tr("Rotação da Window em %1").arg(QChar(LetraDoEixo(eixo))); }

// Runs a file operation that changes nothing when it fails; its failure, the file's
// or for want of memory, is shown to the user and gives false.
template <class Operacao>
bool SemFalha(const QString& caminho, Operacao operacao) {
    // Only these two kinds of failure become a message and false; any other exception goes on to
    // the caller.
    try {
        operacao();
        return true;
    } catch (const TErroArquivo& erro) {
        MostraMensagem(erro.what());
    } catch (const std::bad_alloc&) {
        MostraFaltaDeMemoria(caminho);
    }
    return false;
}

// A whole scene put aside while another takes its place, to come back if that fails.
struct TCenaGuardada {
    std::vector<std::unique_ptr<TObjeto>> Objetos;
    TRetanguloWindow Limites;
    bool Perspectiva;
    double Distancia;
};

TCenaGuardada Guarda(TCena& cena) {
    TCenaGuardada guardada{{}, cena.Window().Limites(), cena.Perspectiva, cena.Distancia};
    // With the room reserved, the push_back calls below cannot run out of memory with half of the
    // objects out of the scene.
    guardada.Objetos.reserve(static_cast<std::size_t>(cena.NumObjetos()));  // the one allocation, before any change
    while (cena.NumObjetos() > 0) guardada.Objetos.push_back(cena.Retirar(cena.NumObjetos()));
    // Objects were taken from the last slot down, 3, 2, 1 for three of them, so the list is turned
    // round to give Restaura the slot order.
    std::reverse(guardada.Objetos.begin(), guardada.Objetos.end());
    return guardada;
}

// The display file held these objects before: it has room for them, and putting them
// back allocates nothing.
void Restaura(TCenaGuardada& guardada, TCena& cena) {
    // Whatever the failed replacement had already put in goes first, so that the old objects come
    // back to their old slots.
    cena.Limpar();
    for (std::unique_ptr<TObjeto>& objeto : guardada.Objetos) cena.Adicionar(std::move(objeto));
    cena.Window().DefineLimites(guardada.Limites);
    cena.Perspectiva = guardada.Perspectiva;
    cena.Distancia = guardada.Distancia;
}

}  // namespace

// cena_ is built from viewport_, which must therefore stay declared before it in the class. No
// view is attached yet, so nobody is told.
TDocumento::TDocumento() : viewport_(ViewportInicial()), cena_(WindowInicial(viewport_)) {
    MontaCenaInicial(cena_, viewport_);
}

TDocumento::~TDocumento() = default;

template <class Aviso>
void TDocumento::Avisa(Aviso aviso) {
    if (!vista_ || vistaDesatualizada_) return;  // out of date, it is shown whole afterwards
    try {
        aviso(*vista_);
    } catch (const std::bad_alloc&) {
        // The exception stops here because the scene has already changed when the view is told.
        // The flag lets the command finish its own work and then take the change back, and it
        // holds off further notices meanwhile.
        vistaDesatualizada_ = true;
    }
}

void TDocumento::FaltouMemoria(const QString& arquivo) {
    // Avisa does nothing while the flag is set, so it is cleared before the view is shown whole.
    // That showing can run out of memory too, and a flag left set would silence the next command's
    // notices and make Conclui undo it; hence the second clearing.
    vistaDesatualizada_ = false;
    Avisa([](TVistaDocumento& vista) { vista.CenaRecomecada(); });
    vistaDesatualizada_ = false;
    MostraFaltaDeMemoria(arquivo);
}

template <class Mostra>
bool TDocumento::Conclui(std::unique_ptr<TPasso> passo, Mostra mostra, const QString& arquivo) {
    // Showing comes before recording, so a change that the view could not follow never gets into
    // the history.
    mostra();
    if (!vistaDesatualizada_) {
        try {
            historico_.Registra(std::move(passo));
            return true;
        } catch (const std::bad_alloc&) {
            // Registra has undone the step.
        }
    } else if (passo) {
        // The flag is still set here, so the notices sent by the undoing do not reach the view.
        // FaltouMemoria then shows it whole, with the scene already back as it was.
        passo->Desfazer();
    }
    FaltouMemoria(arquivo);
    return false;
}

// Both callables run before this returns, so the callers' lambdas may hold references to their
// locals and parameters. An exception other than std::bad_alloc passes straight through, with
// nothing shown or recorded.
template <class Executa, class Mostra>
void TDocumento::Comanda(Executa executa, Mostra mostra) {
    std::unique_ptr<TPasso> passo;
    try {
        passo = executa();
    } catch (const std::bad_alloc&) {
        FaltouMemoria();
        return;
    }
    Conclui(std::move(passo), mostra);
}

bool TDocumento::Recomeca(const std::function<void()>& monta, const QString& arquivo, const QString& origem) {
    TCenaGuardada antes;
    try {
        antes = Guarda(cena_);
    } catch (const std::bad_alloc&) {
        FaltouMemoria(origem);  // nothing has left the scene yet
        return false;
    }
    try {
        monta();
    } catch (const std::bad_alloc&) {
        Restaura(antes, cena_);
        FaltouMemoria(origem);
        return false;
    }
    Avisa([](TVistaDocumento& vista) { vista.CenaRecomecada(); });
    // The new scene is complete, but the view could not show it. The old scene is still in antes
    // and the history untouched, so both can still be kept.
    if (vistaDesatualizada_) {
        Restaura(antes, cena_);
        FaltouMemoria(origem);
        return false;
    }
    // Emptying the history waits until the old scene can no longer come back, since its steps
    // belong to that scene.
    try {
        historico_.Limpa();
    } catch (const std::bad_alloc&) {
        // In what the history's signals set off: the history is empty all the same.
    }
    DefineArquivo(arquivo);
    return true;
}

bool TDocumento::AbreCena(const QString& caminho) {
    TConteudoCena conteudo;
    // The file is read in full before the scene is touched, so a file that fails to load leaves
    // the scene alone.
    if (!SemFalha(caminho, [&] { conteudo = LeCena(caminho); })) return false;
    return Recomeca([&] { AplicaConteudo(std::move(conteudo), cena_); }, caminho, caminho);
}

bool TDocumento::SalvaCena(const QString& caminho) {
    if (!SemFalha(caminho, [&] { GravaCena(caminho, cena_); })) return false;
    try {
        // Reached only once the file is written: a failed save leaves the scene marked as modified
        // and arquivo_ unchanged.
        Historico().setClean();
    } catch (const std::bad_alloc&) {
        // In what the signal set off: the history is marked clean all the same.
    }
    DefineArquivo(caminho);
    return true;
}

bool TDocumento::ImportaObj(const QString& caminho) {
    std::vector<std::unique_ptr<TObjeto>> objetos;
    if (!SemFalha(caminho, [&] { objetos = LeObj(caminho); })) return false;
    // slot is the first of the new entries. With 2 objects in the scene and 3 in the file, slot is
    // 3 and the import takes slots 3 to 5.
    const int slot = cena_.NumObjetos() + 1, quantidade = static_cast<int>(objetos.size());
    // A model without objects counts as a success but makes no step and no redraw.
    if (quantidade == 0) return true;
    std::unique_ptr<TPasso> passo;
    try {
        // If this or the import runs out of memory, the loop in the handler removes entries from
        // the end while the count reaches slot. The objects that were there before stay, and when
        // nothing had gone in yet the loop does nothing.
        passo = TPassoDisplayFile::Inclusao(tr("Importar OBJ"), cena_, avisos_, slot, quantidade);
        escalaDaImportacao_ = ImportaModelo(std::move(objetos), cena_, ajusteAoImportar_);
    } catch (const std::bad_alloc&) {
        while (cena_.NumObjetos() >= slot) cena_.Excluir(cena_.NumObjetos());
        FaltouMemoria(caminho);
        return false;
    }
    return Conclui(
        std::move(passo),
        [&] {
            avisos_.EntradasIncluidas(slot, quantidade);
            avisos_.Redesenha();
        },
        caminho);
}

bool TDocumento::ExportaObj(const QString& caminho) const {
    return SemFalha(caminho, [&] { GravaObj(caminho, cena_); });
}

bool TDocumento::ExportaImagem(const QString& caminho, int escala) {
    // The leading :: picks the free function; without it the name would find this method.
    return SemFalha(caminho, [&] { ::ExportaImagem(caminho, cena_, viewport_, escala); });
}

bool TDocumento::AbreArquivo(const QString& caminho) {
    return EModeloObj(caminho) ? ImportaObj(caminho) : AbreCena(caminho);
}

void TDocumento::Novo() {
    Recomeca([this] { MontaCenaInicial(cena_, viewport_); }, {}, {});
}

void TDocumento::DefineArquivo(const QString& arquivo) {
    arquivo_ = arquivo;
    Avisa([](TVistaDocumento& vista) { vista.ArquivoMudou(); });
    vistaDesatualizada_ = false;  // only the title, which the next change of file mends
}

void TDocumento::Adiciona(std::unique_ptr<TObjeto> objeto) {
    // Taken before the object goes in, so that the step and the view get the same number: 5 when
    // the scene holds 4 objects.
    const int slot = cena_.NumObjetos() + 1;
    Comanda(
        [&] {
            // The step is made first: if there is no memory for it, the scene has not been
            // touched.
            auto passo = TPassoDisplayFile::Inclusao(tr("Adicionar Objeto"), cena_, avisos_, slot, 1);
            cena_.Adicionar(std::move(objeto));
            return passo;
        },
        [&] {
            avisos_.EntradasIncluidas(slot, 1);
            avisos_.Redesenha();
        });
}

void TDocumento::Exclui(int slot) {
    Comanda([&] { return TPassoDisplayFile::Exclusao(tr("Excluir"), cena_, avisos_, slot); },
            [&] {
                avisos_.EntradasRetiradas(slot, 1);
                avisos_.Redesenha();
            });
}

void TDocumento::Substitui(int slot, std::unique_ptr<TObjeto> objeto) {
    Comanda([&] { return TPassoSubstituicao::Executa(tr("Editar objeto"), cena_, avisos_, slot, std::move(objeto)); },
            [this] { avisos_.Redesenha(); });
}

void TDocumento::Transforma(int slot, const QString& nome, const TTransformacao& transformacao) {
    Comanda([&] { return TPassoTransformacao::Executa(nome, cena_, avisos_, slot, transformacao); },
            [this] { avisos_.Redesenha(); });
}

// The menu movements, window rotation, projection, cursor zoom and framing all end here, each as
// one step and one redraw.
void TDocumento::Navega(const QString& nome, const TNavegacao& navegacao) {
    Comanda([&] { return TPassoNavegacao::Executa(nome, cena_, avisos_, navegacao); }, [this] { avisos_.Redesenha(); });
}

void TDocumento::Navega(TMovimento movimento) { Navega(NomeDoMovimento(movimento), TNavegacao::Movimento(movimento)); }

void TDocumento::RotacionaWindow(TEixo eixo, int angulo) {
    Navega(NomeDaRotacao(eixo), TNavegacao::RotacaoDaWindow(eixo, angulo));
}

void TDocumento::DefineProjecao(bool perspectiva) {
    const QString nome = perspectiva ? tr("Projeção Perspectiva") : tr("Projeção Paralela");
    Navega(nome, TNavegacao::Projecao(perspectiva));
}

void TDocumento::DefineAlgoritmoRecorte(TAlgoritmoRecorte algoritmo) {
    Comanda([&] { return TPassoAlgoritmo::Executa(tr("Recorte de linhas"), cena_, avisos_, algoritmo); },
            [this] { avisos_.Redesenha(); });
}

void TDocumento::Arrasta(double dx, double dy) {
    // Calls Comanda directly because Navega would add a redraw. If memory runs out, FaltouMemoria
    // still has the view shown whole, so the dragged picture does not stay.
    Comanda([&] { return TPassoNavegacao::Executa(tr("Arrastar"), cena_, avisos_, TNavegacao::Arraste(dx, dy)); },
            [] {});  // the picture already shows it
}

void TDocumento::ZoomNoCursor(TZoom zoom, int passos, double x, double y) {
    // The whole turn of the wheel is worked out from the present scene into one TNavegacao, so a
    // single undo takes back all of passos.
    Navega(zoom == TZoom::Mais ? tr("Zoom +") : tr("Zoom -"), ZoomNoPonto(cena_, zoom, passos, x, y));
}

void TDocumento::EnquadraTudo() { Enquadra(tr("Enquadrar tudo"), CaixaDaCena(cena_)); }

void TDocumento::EnquadraSlot(int slot) { Enquadra(tr("Enquadrar seleção"), CaixaDoSlot(cena_, slot)); }

void TDocumento::Enquadra(const QString& nome, const std::optional<TCaixa>& caixa) {
    // No box means nothing to frame, and returning here keeps an empty step out of the history.
    if (!caixa) return;
    const TEnquadramento enquadramento = EnquadramentoDe(cena_, *caixa);
    // The objects' displacement and the new window travel in one navigation, so undoing brings
    // back both together.
    Navega(nome, TNavegacao::MovimentoEWindow(enquadramento.Deslocamento, enquadramento.Limites));
}

void TDocumento::AplicaZoom(TZoom zoom) {
    // A refused step has already been undone, with its message; either way the
    // picture shows the window as it now is.
    PassoDeZoom(zoom, [this] { avisos_.Redesenha(); });
}

void TDocumento::PassoDeZoom(TZoom zoom) {
    // With nothing to show, the picture stays behind until the caller asks for Redesenha.
    PassoDeZoom(zoom, [] {});
}

template <class Mostra>
void TDocumento::PassoDeZoom(TZoom zoom, Mostra mostra) {
    const QString nome = zoom == TZoom::Mais ? tr("Zoom +") : tr("Zoom -");
    Comanda([&] { return TPassoZoom::Executa(nome, cena_, avisos_, zoom); }, mostra);
}

void TDocumento::Desfaz() { Anda(&THistorico::Desfaz, &THistorico::Refaz); }

void TDocumento::Refaz() { Anda(&THistorico::Refaz, &THistorico::Desfaz); }

// ida and volta must be opposites, as Desfaz and Refaz pass them, because volta is what cancels
// ida when the view fails.
void TDocumento::Anda(void (THistorico::*ida)(), void (THistorico::*volta)()) {
    try {
        (historico_.*ida)();
    } catch (const std::bad_alloc&) {
        FaltouMemoria();  // the step has left the scene as it was
        return;
    }
    // A view that ran out of memory does not throw out of ida; it only leaves the flag set. An
    // undo from step 5 to step 4 that the view could not follow is then redone to step 5. The flag
    // stays set during the way back, so that move sends the view nothing, and FaltouMemoria shows
    // the result.
    if (!vistaDesatualizada_) return;
    try {
        (historico_.*volta)();  // back to where it was; the view waits
    } catch (const std::bad_alloc&) {
    }
    FaltouMemoria();
}

void TDocumento::Redesenha() {
    avisos_.Redesenha();
    // No command is under way here, so there is nothing to take back: the view is shown whole and
    // the message given.
    if (vistaDesatualizada_) FaltouMemoria();
}

// Like the other notices below, this goes through Avisa, so a step being done or undone does not
// see the view's lack of memory as an exception.
void TDocumento::TAvisos::Redesenha() {
    documento_.Avisa([](TVistaDocumento& vista) { vista.Redesenha(); });
}

void TDocumento::TAvisos::EntradasIncluidas(int slot, int quantidade) {
    documento_.Avisa([=](TVistaDocumento& vista) { vista.EntradasIncluidas(slot, quantidade); });
}

void TDocumento::TAvisos::EntradasRetiradas(int slot, int quantidade) {
    documento_.Avisa([=](TVistaDocumento& vista) { vista.EntradasRetiradas(slot, quantidade); });
}

void TDocumento::TAvisos::ProjecaoRestaurada() {
    documento_.Avisa([](TVistaDocumento& vista) { vista.ProjecaoRestaurada(); });
}
