#pragma once
#include <QCoreApplication>
#include <QString>
#include <QUndoStack>
#include <functional>
#include <memory>
#include <optional>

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
// unsaved changes.
class TDocumento : private TVistaCena {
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
    QUndoStack& Historico() { return historico_; }
    const QUndoStack& Historico() const { return historico_; }
    // The scene's file; empty before the first save or open.
    const QString& Arquivo() const { return arquivo_; }
    // Whether the scene differs from the one last opened, saved or started.
    bool Modificada() const { return !historico_.isClean(); }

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
    void Desfaz() { historico_.undo(); }
    void Refaz() { historico_.redo(); }

    // The view's redraw.
    void Redesenha() override;

private:
    // What the steps change besides the scene, passed on to the view.
    void EntradasIncluidas(int slot, int quantidade) override;
    void EntradasRetiradas(int slot, int quantidade) override;
    void ProjecaoRestaurada() override;

    // Keeps a command that has been carried out as the newest step; none, nothing.
    void Registra(std::unique_ptr<TPasso> passo);
    void Navega(const QString& nome, const TNavegacao& navegacao);
    void Enquadra(const QString& nome, const std::optional<TCaixa>& caixa);
    // The scene as it now is becomes the start of a new history, from the file.
    void ComecaHistoria(const QString& arquivo);
    void DefineArquivo(const QString& arquivo);

    TViewport viewport_;
    TCena cena_;
    // Declared after the scene that its steps refer to, so released before it.
    QUndoStack historico_;
    QString arquivo_;
    bool ajusteAoImportar_ = true;
    std::optional<double> escalaDaImportacao_;
    TVistaDocumento* vista_ = nullptr;
};
