#pragma once
#include <QCoreApplication>
#include <QString>
#include <QUndoStack>
#include <functional>
#include <memory>
#include <optional>

#include "history/uHistorico.h"
#include "history/uVistaCena.h"
#include "viewing/uCena.h"
#include "viewing/uEnquadramento.h"
#include "viewing/uNavegacao.h"
#include "viewing/uViewport.h"

class TObjeto;
class TPasso;
class TVistaDocumento;

// The scene as the user works on it: the display file with its window and projection,
// the history of the commands that changed it, the file it was opened from or saved
// to, and whether it has changed since. Every command that changes the scene is one
// step of the history and ends with one redraw of the view, when there is one; a
// command that changes nothing makes no step. The files' commands show their failure
// through MostraMensagem and return false, with the scene as it was; none asks about
// unsaved changes. Every command is all or nothing, also when memory runs out: then
// one message says so, and the scene, the history, the files and what the view shows
// are as they were.
class TDocumento {
    Q_DECLARE_TR_FUNCTIONS(TDocumento)

public:
    using TTransformacao = std::function<void(TObjeto&)>;

    // The start-up scene, an empty history and no file.
    TDocumento();
    ~TDocumento();
    TDocumento(const TDocumento&) = delete;
    TDocumento& operator=(const TDocumento&) = delete;

    // The view told of every change from now on; nullptr, none.
    void DefineVista(TVistaDocumento* vista) { vista_ = vista; }

    TCena& Cena() { return cena_; }
    const TCena& Cena() const { return cena_; }
    const TViewport& Viewport() const { return viewport_; }
    QUndoStack& Historico() { return historico_.Pilha(); }
    const QUndoStack& Historico() const { return historico_.Pilha(); }
    // Its budget of bytes, besides its count of steps.
    void DefineOrcamentoHistorico(std::size_t bytes) { historico_.DefineOrcamento(bytes); }
    // The scene's file; empty before the first save or open.
    const QString& Arquivo() const { return arquivo_; }
    // Whether the scene differs from the one last opened, saved or started.
    bool Modificada() const { return !Historico().isClean(); }

    // The files. Opening replaces the scene and starts a new history; importing adds
    // the model's objects as one step; saving makes the scene unmodified. AbreArquivo
    // opens a scene or, by the suffix .obj, imports a model.
    bool AbreCena(const QString& caminho);
    bool SalvaCena(const QString& caminho);
    bool ImportaObj(const QString& caminho);
    bool ExportaObj(const QString& caminho) const;
    // PNG or SVG by the suffix; a PNG at the scale given.
    bool ExportaImagem(const QString& caminho, int escala = 1);
    bool AbreArquivo(const QString& caminho);
    // Whether ImportaObj fits the model into the window (the default) or keeps the
    // file's coordinates.
    bool AjusteAoImportar() const { return ajusteAoImportar_; }
    void DefineAjusteAoImportar(bool ajustar) { ajusteAoImportar_ = ajustar; }
    // The scale the last import was fitted at; none when it kept the file's size.
    std::optional<double> EscalaDaImportacao() const { return escalaDaImportacao_; }
    // The start-up scene again, with a new history and no file.
    void Novo();

    // The scene's commands.
    void Adiciona(std::unique_ptr<TObjeto> objeto);
    void Exclui(int slot);
    // "Editar objeto": the object takes the slot's place.
    void Substitui(int slot, std::unique_ptr<TObjeto> objeto);
    // A transformation of the slot's object, named after its kind. One that throws
    // leaves the object as it was, and the exception goes on.
    void Transforma(int slot, const QString& nome, const TTransformacao& transformacao);
    void Navega(TMovimento movimento);
    void RotacionaWindow(TEixo eixo, int angulo);
    // A zoom step with its redraw; one refused at the limit shows its message.
    void AplicaZoom(TZoom zoom);
    // The same step without the redraw (the wheel takes several, then redraws once).
    void PassoDeZoom(TZoom zoom);
    void DefineProjecao(bool perspectiva);
    // "Exibir → Recorte de linhas".
    void DefineAlgoritmoRecorte(TAlgoritmoRecorte algoritmo);
    // A drag's pan, from the scene as it was at the press.
    void Arrasta(double dx, double dy);
    // The wheel's zoom: the steps about the world point under the cursor, as one
    // step of the history with one redraw.
    void ZoomNoCursor(TZoom zoom, int passos, double x, double y);
    // "Enquadrar tudo" and "Enquadrar seleção": every object, or the slot's, brought
    // into view by moving them all and zooming (Enquadrar); nothing to frame, nothing
    // done.
    void EnquadraTudo();
    void EnquadraSlot(int slot);

    // Undoing gives back exactly the state before the last step, redoing exactly the
    // state after it.
    void Desfaz();
    void Refaz();

    // The view's redraw (the mouse's, between its commands).
    void Redesenha();

private:
    // What the steps change besides the scene, passed on to the view.
    class TAvisos : public TVistaCena {
    public:
        explicit TAvisos(TDocumento& documento) : documento_(documento) {}
        void EntradasIncluidas(int slot, int quantidade) override;
        void EntradasRetiradas(int slot, int quantidade) override;
        void ProjecaoRestaurada() override;
        void Redesenha() override;

    private:
        TDocumento& documento_;
    };

    // Keeps the step of a command that has been carried out (none, nothing) once the
    // view has shown it (mostra); out of memory on the way, the step is undone. True
    // when the command stands.
    template <class Mostra>
    bool Conclui(std::unique_ptr<TPasso> passo, Mostra mostra, const QString& arquivo = {});
    // A scene command: executa carries it out and gives its step (none when nothing
    // changed); out of memory, executa has left the scene as it was, and that is told.
    template <class Executa, class Mostra>
    void Comanda(Executa executa, Mostra mostra);
    // One step of the history (ida) and, when the view could not follow, back (volta).
    void Anda(void (THistorico::*ida)(), void (THistorico::*volta)());
    void Navega(const QString& nome, const TNavegacao& navegacao);
    // Tells the view; out of memory, the view is marked out of date instead.
    template <class Aviso>
    void Avisa(Aviso aviso);
    // Once a command has failed for want of memory and left the scene as it was: the
    // view shown whole again, and the message.
    void FaltouMemoria(const QString& arquivo = {});
    // Replaces the whole scene with what monta makes, the start of a new history, from
    // the file arquivo; out of memory (origem named in the message), the scene as it was.
    bool Recomeca(const std::function<void()>& monta, const QString& arquivo, const QString& origem);
    template <class Mostra>
    void PassoDeZoom(TZoom zoom, Mostra mostra);
    void Enquadra(const QString& nome, const std::optional<TCaixa>& caixa);
    void DefineArquivo(const QString& arquivo);

    TViewport viewport_;
    TCena cena_;
    TVistaDocumento* vista_ = nullptr;
    bool vistaDesatualizada_ = false;
    TAvisos avisos_{*this};
    // Declared after the scene and the notices that its steps refer to, so released
    // before them.
    THistorico historico_;
    QString arquivo_;
    bool ajusteAoImportar_ = true;
    std::optional<double> escalaDaImportacao_;
};
