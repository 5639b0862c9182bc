#pragma once
#include <QMainWindow>
#include <QRect>
#include <QUndoStack>
#include <initializer_list>
#include <memory>

#include "ui/uVistaCena.h"
#include "viewing/uCena.h"
#include "viewing/uNavegacao.h"
#include "viewing/uViewport.h"

class QAction;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QMenu;
class TFormIncluir;
class TFormTransform;
class TInspetor;
class TPasso;
class ViewPort;

// The main window: the menu bar above, the menu of commands on the left, the
// viewport on the right, and the scene they work on. Every command that changes the
// display file, an object or the window ends with Redesenha and is one step of the
// history, which Desfaz and Refaz walk.
class TFormMain : public QMainWindow, private TVistaCena {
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

    // The history: undoing gives back exactly the state before the last step, redoing
    // exactly the state after it. Modificada tells whether the scene differs from the
    // one last opened, saved or started.
    void Desfaz() { historico_.undo(); }
    void Refaz() { historico_.redo(); }
    bool Modificada() const { return !historico_.isClean(); }
    const QUndoStack& Historico() const { return historico_; }

protected:
    bool eventFilter(QObject* observado, QEvent* evento) override;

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
    void Navega(TMovimento movimento);
    void RotacionaWindow(int eixo);
    void AplicaZoom(TZoom zoom);
    // The display-file slot of the selected list line; 0 when none is selected.
    int SlotSelecionado() const;

    // What the steps of the history change besides the scene.
    void EntradasIncluidas(int slot, int quantidade) override;
    void EntradasRetiradas(int slot, int quantidade) override;
    void ProjecaoRestaurada() override;
    // Keeps a command that has been carried out as the newest step; none, nothing.
    void Registra(std::unique_ptr<TPasso> passo);

    TViewport viewport_;
    TCena cena_;
    // Declared after the scene that its steps refer to, so released before it.
    QUndoStack historico_;
    // Widgets owned by this form through Qt's parent-child tree.
    ViewPort* viewPort_ = nullptr;
    QListWidget* listDisplayFile_ = nullptr;
    QLineEdit* edit1_ = nullptr;
    QGroupBox* radioGroup1_ = nullptr;
    // The two dialogs are children of this form, released before the scene that
    // the entry dialog reads.
    std::unique_ptr<TFormIncluir> formIncluir_;
    std::unique_ptr<TFormTransform> formTransform_;
    TInspetor* inspetor_ = nullptr;  // a child of this form
};
