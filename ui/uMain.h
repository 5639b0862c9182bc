#pragma once
#include <QRect>
#include <QWidget>
#include <initializer_list>
#include <memory>

#include "viewing/uCena.h"
#include "viewing/uNavegacao.h"
#include "viewing/uViewport.h"

class QGroupBox;
class QLineEdit;
class QListWidget;
class TFormIncluir;
class TFormTransform;
class ViewPort;

// The main window: the menu of commands on the left, the viewport on the right,
// and the scene they work on. Every command that changes the display file, an
// object or the window ends with Redesenha.
class TFormMain : public QWidget {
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
    void Redesenha();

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
    void CriaBotoes(QWidget& pai, std::initializer_list<TBotaoComando> botoes);
    QGroupBox& CriaMenu();
    void CriaGrupoDisplayFile(QGroupBox& menu);
    void CriaGrupoWindow(QGroupBox& menu);
    void CriaGrupoRotacao(QGroupBox& menu);
    void CriaGrupoProjecao(QGroupBox& menu);
    void CriaGrupoViewPort();

    void ListDisplayFileKeyUp(int tecla);
    void Navega(TMovimento movimento);
    void RotacionaWindow(int eixo);
    void AplicaZoom(TZoom zoom);
    // The display-file slot of the selected list line; 0 when none is selected.
    int SlotSelecionado() const;

    TViewport viewport_;
    TCena cena_;
    // Widgets owned by this form through Qt's parent-child tree.
    ViewPort* viewPort_ = nullptr;
    QListWidget* listDisplayFile_ = nullptr;
    QLineEdit* edit1_ = nullptr;
    QGroupBox* radioGroup1_ = nullptr;
    // The two dialogs are children of this form, released before the scene that
    // the entry dialog reads.
    std::unique_ptr<TFormIncluir> formIncluir_;
    std::unique_ptr<TFormTransform> formTransform_;
};
