/*
 * Turns the controls of the main window into commands of the document and shows what comes of
 * them. A handler finds the selected slot, asks for input through a dialog where it needs some,
 * and calls documento_; the document answers through the view interface, whose overrides here
 * update the list, the projection choice and the picture. Slot 0 stands for no selection
 * throughout. The two entry dialogs are created once and reused by later commands.
 */
#include "ui/uMain.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

#include "document/uFaltaDeMemoria.h"
#include "platform/uMensagem.h"
#include "ui/uCaixaMensagem.h"
#include "ui/uConversao.h"
#include "ui/uDicas.h"
#include "ui/uEdicaoObjeto.h"
#include "ui/uFormIncluirObjetos.h"
#include "ui/uFormTransformarObjetos.h"
#include "ui/uDestaqueSelecao.h"
#include "ui/uInspetor.h"
#include "ui/uGrupoOpcoes.h"
#include "ui/uIncluirObjeto.h"
#include "ui/uListaDisplayFile.h"
#include "ui/uMouseVista.h"
#include "ui/uRedesenhoViewPort.h"
#include "ui/uTecladoMain.h"
#include "ui/uViewPort.h"

TFormMain::TFormMain(QWidget* parent) : QMainWindow(parent) {
    InstalaCaixaDeMensagem();
    // The controls come before the rest because the later steps dereference them: the mouse helper
    // takes the viewport and the label, and AtualizaLista and Redesenha need the list and the
    // viewport.
    CriaControles();
    CriaMenus();
    DefineTecladoDoMain(*this);
    DefineDicasDoMain(*this);
    setAcceptDrops(true);
    TSelecaoVista& selecao = *this;  // a private base, reached from here only
    mouseVista_ = std::make_unique<TMouseVista>(*viewPort_, *labelCoordenadas_, documento_, selecao);
    documento_.DefineVista(this);
    LePreferencias();
    AtualizaLista();
    Redesenha();
    formIncluir_ = new TFormIncluir(documento_.Cena(), this);
    formTransform_ = new TFormTransform(this);
    DefineDicasDosDialogos(*formIncluir_, *formTransform_);
}

// The document is a member and outlives this body, so it is detached first and cannot call back
// into a window that is being destroyed.
TFormMain::~TFormMain() { documento_.DefineVista(nullptr); }

void TFormMain::AtualizaLista() { PreencheLista(*listDisplayFile_, Cena()); }

void TFormMain::EntradasIncluidas(int slot, int quantidade) {
    InsereLinhas(*listDisplayFile_, Cena(), slot, quantidade);
}

void TFormMain::EntradasRetiradas(int slot, int quantidade) { RetiraLinhas(*listDisplayFile_, slot, quantidade); }

void TFormMain::ProjecaoRestaurada() { SelecionaDado(*radioGroup1_, QVariant::fromValue(ProjecaoDe(Cena()))); }

// The list is refilled before the redraw, because Redesenha takes the slot to highlight from the
// list's selection.
void TFormMain::CenaRecomecada() {
    ProjecaoRestaurada();
    AtualizaLista();
    Redesenha();
}

int TFormMain::SlotSelecionado() const {
    const QList<QListWidgetItem*> selecionados = listDisplayFile_->selectedItems();
    // Row 0 is slot 1, which leaves 0 free to mean that nothing is selected.
    return selecionados.isEmpty() ? 0 : listDisplayFile_->row(selecionados.front()) + 1;
}

void TFormMain::ExcluiObjeto() {
    const int slot = SlotSelecionado();
    if (slot != 0) documento_.Exclui(slot);
}

// The picture is drawn first, since the trace window shows what the scene recorded during that
// drawing. The helpers are tested for null because a redraw may come before they are created; the
// constructor itself calls this method.
void TFormMain::Redesenha() {
    RedesenhaViewPort(Cena(), documento_.Viewport(), *viewPort_);
    if (destaque_) destaque_->Mostra(SlotSelecionado());
    if (inspetor_) inspetor_->Atualiza();
    if (mouseVista_) mouseVista_->AtualizaRotulo();
}

void TFormMain::SelecionaSlot(int slot) {
    if (slot == 0) {
        listDisplayFile_->clearSelection();
        return;
    }
    listDisplayFile_->setCurrentRow(slot - 1, QItemSelectionModel::ClearAndSelect);
    listDisplayFile_->scrollToItem(listDisplayFile_->item(slot - 1));
}

void TFormMain::TransformaSlot(int slot) {
    SelecionaSlot(slot);
    // This runs the button's own command, which reads the slot back from the list, so the
    // selection has to be set before it.
    ButtonTransladaClick();
}

void TFormMain::EnquadraSelecao() {
    if (const int slot = SlotSelecionado(); slot != 0) documento_.EnquadraSlot(slot);
}

bool TFormMain::eventFilter(QObject* observado, QEvent* evento) {
    // Delete in the list is the list's own key, taken when it is released, not the
    // shortcut of "Excluir" too.
    if (observado == listDisplayFile_ && evento->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Delete) {
        // Accepting the override tells Qt that the list wants the key itself, so Delete does not
        // fire a shortcut and then act a second time on its release.
        evento->accept();
        return true;
    }
    if (observado == listDisplayFile_ && evento->type() == QEvent::KeyRelease) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        // A held key sends repeated releases as well; ignoring those makes one press run one
        // command.
        if (!tecla->isAutoRepeat()) ListDisplayFileKeyUp(tecla->key());
    }
    return QMainWindow::eventFilter(observado, evento);
}

void TFormMain::ListDisplayFileKeyUp(int tecla) {
    if (tecla == Qt::Key_Delete)
        ExcluiObjeto();
    else if (tecla == Qt::Key_Insert)
        btIncluirClick();
}

void TFormMain::btIncluirClick() {
    std::unique_ptr<TObjeto> objeto;
    // Nothing is added unless the guarded call succeeded and left an object; on success its
    // ownership passes to the document.
    if (SemFaltarMemoria([&] { objeto = PedeObjeto(Cena(), *formIncluir_); }) && objeto)
        documento_.Adiciona(std::move(objeto));
}

void TFormMain::ButtonTransladaClick() {
    const int slot = SlotSelecionado();
    if (slot == 0) {
        MostraMensagem(tr("Nenhum objeto foi selecionado!").toStdString());
        return;
    }
    formTransform_->exec();
    // The chosen transformation is dereferenced below, so it is read only once the dialog was
    // confirmed.
    if (!formTransform_->Confirmado()) return;
    // A number that cannot be converted surfaces as TErroConversao, and it is told in a message
    // box instead of leaving the slot.
    try {
        documento_.Transforma(slot, NomeDaTransformacao(*formTransform_->Transformacao()),
                              [this](TObjeto& alvo) { formTransform_->Aplica(alvo); });
    } catch (const TErroConversao& erro) {
        MostraMensagem(erro.what());
    }
}

void TFormMain::EditaObjeto() {
    const int slot = SlotSelecionado();
    if (slot == 0) {
        MostraMensagem(tr("Nenhum objeto foi selecionado!").toStdString());
        return;
    }
    std::unique_ptr<TObjeto> editado;
    // The leading :: is needed: without it the name would find this method and not the free
    // function that runs the dialog.
    if (!SemFaltarMemoria([&] { editado = ::EditaObjeto(Cena(), slot, *formIncluir_); }) || !editado) return;
    documento_.Substitui(slot, std::move(editado));
    // EntradasRetiradas and EntradasIncluidas both clear the selection, so the edited object is
    // selected again for the next command.
    SelecionaSlot(slot);
}

void TFormMain::RotacionaWindow(TEixo eixo) {
    // With no objects the angle is not even read, so a bad text in the field raises no message,
    // and the document is not asked to rotate.
    if (Cena().NumObjetos() == 0) {
        Redesenha();
        return;
    }
    int angulo = 0;
    try {
        angulo = StrToInt(edit1_->text());
    } catch (const TErroConversao& erro) {
        MostraMensagem(erro.what());
        return;
    }
    documento_.RotacionaWindow(eixo, angulo);
}

void TFormMain::RadioGroup1Click() {
    // ProjecaoRestaurada moves this choice too; comparing with the scene keeps that from being
    // taken for a new command and added to the history.
    const bool perspectiva = DadoSelecionado(*radioGroup1_).value<TProjecao>() == TProjecao::Perspectiva;
    // The choice only shows the mode the scene is in.
    if (perspectiva != Cena().Perspectiva) documento_.DefineProjecao(perspectiva);
}
