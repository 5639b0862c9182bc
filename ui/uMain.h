#pragma once
#include <QMainWindow>
#include <QRect>
#include <QUndoStack>
#include <initializer_list>
#include <memory>

#include "document/uDocumento.h"
#include "document/uVistaDocumento.h"
#include "ui/uSelecaoVista.h"
#include "viewing/uCena.h"
#include "viewing/uNavegacao.h"

class QAction;
class QCloseEvent;
class QDragEnterEvent;
class QDropEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class TArquivosRecentes;
class TFormIncluir;
class TFormTransform;
class TMouseVista;
class TDestaqueSelecao;
class TInspetor;
class ViewPort;

// The main window: the menu bar above, the menu of commands on the left, the
// viewport on the right, and the document they work on (uDocumento.h), which the
// window shows. Every command that changes the display file, an object or the window
// is the document's, ends with Redesenha and is one step of its history, which Desfaz
// and Refaz walk. The mouse and the keys on the view run the same commands as the
// buttons (uMouseVista.h).
class TFormMain : public QMainWindow, private TVistaDocumento, private TSelecaoVista {
    Q_OBJECT
public:
    explicit TFormMain(QWidget* parent = nullptr);
    ~TFormMain() override;

    TCena& Cena() { return documento_.Cena(); }
    TDocumento& Documento() { return documento_; }

    // Refills the list from the display file: Tipo(Nome) per slot, in slot order.
    void AtualizaLista();
    // Removes the display-file entry selected in the list; none selected, nothing.
    void ExcluiObjeto();
    // Rebuilds the visible list and redraws the whole picture.
    void Redesenha() override;
    // "Editar objeto…": the entry dialog opens on the selected object, and OK puts
    // what it then describes in the object's slot.
    void EditaObjeto();
    // "Enquadrar tudo" and "Enquadrar seleção": every object, or the selected one,
    // brought into view as one step; nothing to frame (no selection), nothing.
    void EnquadraTudo() { documento_.EnquadraTudo(); }
    void EnquadraSelecao();

    // The document's files and history, as TDocumento describes them; what each did
    // is said in the status bar, and the scenes and models join the recent files.
    // AbreArquivo is what the program opens at start-up.
    bool AbreCena(const QString& caminho);
    bool SalvaCena(const QString& caminho);
    bool ImportaObj(const QString& caminho);
    bool ExportaObj(const QString& caminho);
    bool ExportaImagem(const QString& caminho, int escala = 1);  // PNG (at the scale) or SVG by the suffix
    bool AbreArquivo(const QString& caminho);
    // Whether ImportaObj fits the model into the window (the default, or as the
    // import's dialog last left it) or keeps the file's coordinates.
    bool AjusteAoImportar() const { return documento_.AjusteAoImportar(); }
    void DefineAjusteAoImportar(bool ajustar) { documento_.DefineAjusteAoImportar(ajustar); }
    void Desfaz() { documento_.Desfaz(); }
    void Refaz() { documento_.Refaz(); }
    bool Modificada() const { return documento_.Modificada(); }
    const QUndoStack& Historico() const { return documento_.Historico(); }

protected:
    bool eventFilter(QObject* observado, QEvent* evento) override;
    // Asks about unsaved changes first; Cancel keeps the window open.
    void closeEvent(QCloseEvent* evento) override;
    // Files dropped on the window: a scene opens, asking about unsaved changes first;
    // a model is imported.
    void dragEnterEvent(QDragEnterEvent* evento) override;
    void dropEvent(QDropEvent* evento) override;

private slots:
    void btIncluirClick();
    void ButtonTransladaClick();
    void Button1Click() { documento_.Navega(TMovimento::Aproximar); }
    void Button2Click() { documento_.Navega(TMovimento::Cima); }
    void Button3Click() { documento_.Navega(TMovimento::Direita); }
    void Button4Click() { documento_.Navega(TMovimento::Esquerda); }
    void Button5Click() { documento_.Navega(TMovimento::Baixo); }
    void Button6Click() { documento_.Navega(TMovimento::Afastar); }
    void Button7Click() { RotacionaWindow(TEixo::X); }
    void Button8Click() { RotacionaWindow(TEixo::Y); }
    void Button9Click() { RotacionaWindow(TEixo::Z); }
    void ButtonZoomInClick() { documento_.AplicaZoom(TZoom::Mais); }
    void ButtonZoomOutClick() { documento_.AplicaZoom(TZoom::Menos); }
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
    // The window as large as its panel and bars, or where the screen is smaller as
    // large as the screen, with the panel scrolling; wholly on the screen.
    void EncaixaNaTela();

    void ListDisplayFileKeyUp(int tecla);
    void RotacionaWindow(TEixo eixo);
    void SelecionaSlot(int slot) override;
    void TransformaSlot(int slot) override;
    // The display-file slot of the selected list line; 0 when none is selected.
    int SlotSelecionado() const;

    // What the document's commands and steps change besides the scene.
    void EntradasIncluidas(int slot, int quantidade) override;
    void EntradasRetiradas(int slot, int quantidade) override;
    void ProjecaoRestaurada() override;
    void CenaRecomecada() override;
    void ArquivoMudou() override;
    // What the user chose in an earlier run: whether imports are fitted.
    void LePreferencias();

    // The question about unsaved changes (Salvar, Descartar, Cancelar): true when what
    // was asked may go on, the changes saved or dropped.
    bool PodeDescartar();
    // To the scene's file, or to one the user names; false when not saved.
    bool Salva();
    bool SalvaComo();
    // A file the user picks in a file dialog, of one of the filters ("Nome (*.sufixo)"),
    // to read or to write (the name proposed: the scene's, with the first filter's
    // suffix), with a control of the command's own below; empty when cancelled.
    QString PedeArquivo(const QString& titulo, const QStringList& filtros, bool gravar, QWidget* extra = nullptr);
    // A scene or a model chosen among the recent files or dropped on the window.
    void AbreEscolhido(const QString& caminho);
    // What a command did, in the status bar; a failure's message box has said the rest.
    void Informa(bool feito, const QString& texto);
    // The title: the file's name and the marker of unsaved changes, or with no file
    // exactly the caption.
    void MostraArquivo();
    void MostraModificacao();

    TDocumento documento_;
    // Widgets, dialogs and helpers owned by this form through Qt's parent-child tree.
    ViewPort* viewPort_ = nullptr;
    QListWidget* listDisplayFile_ = nullptr;
    QLineEdit* edit1_ = nullptr;
    QGroupBox* radioGroup1_ = nullptr;
    QLabel* labelCoordenadas_ = nullptr;
    TFormIncluir* formIncluir_ = nullptr;
    TFormTransform* formTransform_ = nullptr;
    TInspetor* inspetor_ = nullptr;
    TDestaqueSelecao* destaque_ = nullptr;
    TArquivosRecentes* recentes_ = nullptr;
    // Not a child: it reads the document, and is released before it.
    std::unique_ptr<TMouseVista> mouseVista_;
};
