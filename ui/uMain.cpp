#include "ui/uMain.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

#include "model/UPonto.h"
#include "platform/uMensagem.h"
#include "ui/uCaixaMensagem.h"
#include "ui/uConversao.h"
#include "ui/uFormIncluirObjetos.h"
#include "ui/uFormTransformarObjetos.h"
#include "ui/uGrupoOpcoes.h"
#include "ui/uIncluirObjeto.h"
#include "ui/uRedesenho.h"
#include "ui/uTecladoMain.h"
#include "ui/uViewPort.h"

namespace {

constexpr int MargemViewport = 10;
constexpr double ExtensaoEixo = 200;

TViewport LimitesDoViewport() {
    return {MargemViewport, ViewPort::Largura - MargemViewport, MargemViewport, ViewPort::Altura - MargemViewport};
}

// The start-up window: as wide as XvMax and as high as YvMax, centred on the origin.
TWindow WindowInicial(const TViewport& viewport) {
    return TWindow(-viewport.XvMax / 2.0, viewport.XvMax / 2.0, -viewport.YvMax / 2.0, viewport.YvMax / 2.0);
}

std::unique_ptr<TReta> Eixo(const std::string& nome, double dx, double dy) {
    return std::make_unique<TReta>(nome, TPonto("", -dx, -dy, 0), TPonto("", dx, dy, 0));
}

}  // namespace

TFormMain::TFormMain(QWidget* parent)
    : QWidget(parent), viewport_(LimitesDoViewport()), cena_(WindowInicial(viewport_)) {
    InstalaCaixaDeMensagem();
    CriaControles();
    DefineTecladoDoMain(*this);
    cena_.Adicionar(Eixo("Eixo X", ExtensaoEixo, 0));
    cena_.Adicionar(Eixo("Eixo Y", 0, ExtensaoEixo));
    AtualizaLista();
    Redesenha();
    formIncluir_ = std::make_unique<TFormIncluir>(cena_, this);
    formTransform_ = std::make_unique<TFormTransform>(this);
}

TFormMain::~TFormMain() = default;

void TFormMain::AtualizaLista() {
    listDisplayFile_->clear();
    for (int slot = 1; slot <= cena_.NumObjetos(); ++slot) {
        const TObjeto& objeto = cena_.DisplayFile(slot);
        listDisplayFile_->addItem(QString::fromStdString(objeto.Tipo + "(" + objeto.Nome + ")"));
    }
}

int TFormMain::SlotSelecionado() const {
    const QList<QListWidgetItem*> selecionados = listDisplayFile_->selectedItems();
    return selecionados.isEmpty() ? 0 : listDisplayFile_->row(selecionados.front()) + 1;
}

void TFormMain::ExcluiObjeto() {
    const int slot = SlotSelecionado();
    if (slot == 0) return;
    cena_.Excluir(slot);
    AtualizaLista();
    Redesenha();
}

void TFormMain::Redesenha() {
    RedesenhaViewPort(cena_, viewport_, *viewPort_);
}

bool TFormMain::eventFilter(QObject* observado, QEvent* evento) {
    if (observado == listDisplayFile_ && evento->type() == QEvent::KeyRelease) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        if (!tecla->isAutoRepeat()) ListDisplayFileKeyUp(tecla->key());
    }
    return QWidget::eventFilter(observado, evento);
}

void TFormMain::ListDisplayFileKeyUp(int tecla) {
    if (tecla == Qt::Key_Delete)
        ExcluiObjeto();
    else if (tecla == Qt::Key_Insert)
        btIncluirClick();
}

void TFormMain::btIncluirClick() {
    if (!IncluiObjeto(cena_, *formIncluir_)) return;
    AtualizaLista();
    Redesenha();
}

void TFormMain::ButtonTransladaClick() {
    const int slot = SlotSelecionado();
    if (slot == 0) {
        MostraMensagem("Nenhum objeto foi selecionado!");
        return;
    }
    formTransform_->exec();
    if (!formTransform_->Confirmado()) return;
    try {
        formTransform_->Aplica(cena_.DisplayFile(slot));
    } catch (const TErroConversao& erro) {
        MostraMensagem(erro.what());
        return;
    }
    Redesenha();
}

void TFormMain::Navega(TMovimento movimento) {
    Mover(cena_, movimento);
    Redesenha();
}

void TFormMain::RotacionaWindow(int eixo) {
    if (cena_.NumObjetos() > 0) {
        int angulo = 0;
        try {
            angulo = StrToInt(edit1_->text());
        } catch (const TErroConversao& erro) {
            MostraMensagem(erro.what());
            return;
        }
        RotacionarWindow(cena_, eixo, angulo);
    }
    Redesenha();
}

void TFormMain::AplicaZoom(TZoom zoom) {
    // A refused step has already been undone, with its message; either way the
    // picture shows the window as it now is.
    Zoom(cena_, zoom);
    Redesenha();
}

void TFormMain::RadioGroup1Click() {
    if (DefinirProjecao(cena_, ItemSelecionado(*radioGroup1_) == 1)) Redesenha();
}
