#pragma once
#include <QMainWindow>
#include <QRect>
#include <QUndoStack>
#include <initializer_list>
#include <memory>

#include "ui/uComandosVista.h"
#include "viewing/uCena.h"
#include "viewing/uNavegacao.h"
#include "viewing/uViewport.h"

class QAction;
class QCloseEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class TFormIncluir;
class TFormTransform;
class TMouseVista;
class TInspetor;
class TPasso;
class ViewPort;

// The main window: the menu bar above, the menu of commands on the left, the
// viewport on the right, and the scene they work on. Every command that changes the
// display file, an object or the window ends with Redesenha and is one step of the
// history, which Desfaz and Refaz walk. The mouse and the keys on the view run
// the same commands as the buttons (uMouseVista.h).
class TFormMain : public QMainWindow, private TComandosVista {
    Q_OBJECT
public:
    explicit TFormMain(QWidget* parent = nullptr);
    ~TFormMain() override;

    TCena& Cena() { return cena_; }

    // Refills the list from the display file: Tipo(Nome) per slot, in slot order.
    void AtualizaLista();
    // Removes the display-file entry selected in the list; none selected, nothing.
    void ExcluiObjeto();
    // Rebuilds the visible list and redraws the whole picture.
    void Redesenha() override;
    // "Editar objeto…": the entry dialog opens on the selected object, and OK puts
    // what it then describes in the object's slot.
    void EditaObjeto();

    // The files. Each of these shows its failure through MostraMensagem and returns
    // false, with the scene as it was; none asks about unsaved changes. Opening
    // replaces the scene and starts a new history; importing adds the model's objects
    // as one step; saving makes the scene unmodified. AbreArquivo opens a scene or, by
    // the suffix .obj, imports a model: what the program opens at start-up.
    bool AbreCena(const QString& caminho);
    bool SalvaCena(const QString& caminho);
    bool ImportaObj(const QString& caminho);
    bool ExportaObj(const QString& caminho);
    bool ExportaImagem(const QString& caminho);  // PNG or SVG by the suffix
    bool AbreArquivo(const QString& caminho);
    // Whether ImportaObj fits the model into the window (the default) or keeps the
    // file's coordinates.
    bool AjusteAoImportar() const { return ajusteAoImportar_; }
    void DefineAjusteAoImportar(bool ajustar) { ajusteAoImportar_ = ajustar; }

    // The history: undoing gives back exactly the state before the last step, redoing
    // exactly the state after it. Modificada tells whether the scene differs from the
    // one last opened, saved or started.
    void Desfaz() { historico_.undo(); }
    void Refaz() { historico_.redo(); }
    bool Modificada() const { return !historico_.isClean(); }
    const QUndoStack& Historico() const { return historico_; }

protected:
    bool eventFilter(QObject* observado, QEvent* evento) override;
    // Asks about unsaved changes first; Cancel keeps the window open.
    void closeEvent(QCloseEvent* evento) override;

private slots:
    void btIncluirClick();
    void ButtonTransladaClick();
    void Button1Click() { Navega(TMovimento::Aproximar); }
    void Button2Click() { Navega(TMovimento::Cima); }
    void Button3Click() { Navega(TMovimento::Direita); }
    void Button4Click() { Navega(TMovimento::Esquerda); }
    void Button5Click() { Navega(TMovimento::Baixo); }
    void Button6Click() { Navega(TMovimento::Afastar); }
    void Button7Click() { RotacionaWindow(0); }
    void Button8Click() { RotacionaWindow(1); }
    void Button9Click() { RotacionaWindow(2); }
    void ButtonZoomInClick() { AplicaZoom(TZoom::Mais); }
    void ButtonZoomOutClick() { AplicaZoom(TZoom::Menos); }
    void RadioGroup1Click();
    // The menu "Arquivo" (uMainArquivos.cpp): those that would drop unsaved changes ask first.
    void ActionNovoClick();
    void ActionAbrirClick();
    void ActionSalvarClick() { Salva(); }
    void ActionSalvarComoClick() { SalvaComo(); }
    void ActionImportarObjClick();
    void ActionExportarObjClick();
    void ActionExportarImagemClick();

private:
    // The controls, as the layout places them (uMainLayout.cpp).
    struct TBotaoComando {
        const char* Nome;
        const char* Legenda;  // UTF-8
        QRect Geometria;
        void (TFormMain::*Comando)();
    };
    void CriaControles();
    void CriaMenus();
    void CriaBotoes(QWidget& pai, std::initializer_list<TBotaoComando> botoes);
    QGroupBox& CriaMenu(QWidget& painel);
    void CriaGrupoDisplayFile(QGroupBox& menu);
    void CriaGrupoWindow(QGroupBox& menu);
    void CriaGrupoRotacao(QGroupBox& menu);
    void CriaGrupoProjecao(QGroupBox& menu);
    void CriaGrupoViewPort(QWidget& painel);

    void ListDisplayFileKeyUp(int tecla);
    void Navega(TMovimento movimento) override;
    void RotacionaWindow(int eixo);
    void AplicaZoom(TZoom zoom) override;
    void PassoDeZoom(TZoom zoom) override;
    void SelecionaSlot(int slot) override;
    void TransformaSlot(int slot) override;
    // The display-file slot of the selected list line; 0 when none is selected.
    int SlotSelecionado() const;

    // What the steps of the history change besides the scene.
    void EntradasIncluidas(int slot, int quantidade) override;
    void EntradasRetiradas(int slot, int quantidade) override;
    void ProjecaoRestaurada() override;
    // Keeps a command that has been carried out as the newest step; none, nothing.
    void Registra(std::unique_ptr<TPasso> passo) override;

    // The question about unsaved changes (Salvar, Descartar, Cancelar): true when what
    // was asked may go on, the changes saved or dropped.
    bool PodeDescartar();
    // To the scene's file, or to one the user names; false when not saved.
    bool Salva();
    bool SalvaComo();
    // A file the user picks in a file dialog, of one of the filters ("Nome (*.sufixo)"),
    // to read or to write; empty when cancelled.
    QString PedeArquivo(const QString& titulo, const QStringList& filtros, bool gravar);
    // The scene as it now is becomes the start of a new history, unmodified, from the file.
    void ComecaHistoria(const QString& arquivo);
    // The title: the file's name and the marker of unsaved changes, or with no file
    // exactly the caption.
    void DefineArquivo(const QString& arquivo);
    void MostraModificacao();

    TViewport viewport_;
    TCena cena_;
    // Declared after the scene that its steps refer to, so released before it.
    QUndoStack historico_;
    QString arquivo_;  // the scene's file; empty before the first save or open
    bool ajusteAoImportar_ = true;
    // Widgets owned by this form through Qt's parent-child tree.
    ViewPort* viewPort_ = nullptr;
    QListWidget* listDisplayFile_ = nullptr;
    QLineEdit* edit1_ = nullptr;
    QGroupBox* radioGroup1_ = nullptr;
    QLabel* labelCoordenadas_ = nullptr;
    // The two dialogs are children of this form, released before the scene that
    // the entry dialog reads.
    std::unique_ptr<TFormIncluir> formIncluir_;
    std::unique_ptr<TFormTransform> formTransform_;
    std::unique_ptr<TMouseVista> mouseVista_;
    TInspetor* inspetor_ = nullptr;  // a child of this form
};
