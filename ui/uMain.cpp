#include "ui/uMain.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

#include "platform/uMensagem.h"
#include "ui/uCaixaMensagem.h"
#include "document/uCenaInicial.h"
#include "ui/uConversao.h"
#include "ui/uEdicaoObjeto.h"
#include "ui/uFormIncluirObjetos.h"
#include "ui/uFormTransformarObjetos.h"
#include "ui/uInspetor.h"
#include "ui/uGrupoOpcoes.h"
#include "ui/uIncluirObjeto.h"
#include "ui/uListaDisplayFile.h"
#include "ui/uMouseVista.h"
#include "history/uPassoDisplayFile.h"
#include "history/uPassoNavegacao.h"
#include "history/uPassoSubstituicao.h"
#include "history/uPassoTransformacao.h"
#include "history/uPassoZoom.h"
#include "raster/uRedesenho.h"
#include "ui/uRedesenhoViewPort.h"
#include "ui/uTecladoMain.h"
#include "ui/uViewPort.h"

namespace {

// At least this many of the latest steps can be undone.
constexpr int LimiteHistorico = 100;

// The names of the steps, as the "Editar" menu shows them after "Desfazer" and "Refazer".
QString NomeDoMovimento(TMovimento movimento) {
    switch (movimento) {
        case TMovimento::Direita: return QStringLiteral("Mover à direita");
        case TMovimento::Esquerda: return QStringLiteral("Mover à esquerda");
        case TMovimento::Cima: return QStringLiteral("Mover para cima");
        case TMovimento::Baixo: return QStringLiteral("Mover para baixo");
        case TMovimento::Aproximar: return QStringLiteral("Aproximar");
        case TMovimento::Afastar: return QStringLiteral("Afastar");
    }
    return {};
}

QString NomeDaRotacao(int eixo) { return QStringLiteral("Rotação da Window em %1").arg(QChar(u"XYZ"[eixo])); }

QString NomeDaTransformacao(const std::string& tipo) {
    if (tipo == "Translacao") return QStringLiteral("Translação");
    if (tipo == "Escalona") return QStringLiteral("Escalonamento");
    return QStringLiteral("Rotação");
}

}  // namespace

TFormMain::TFormMain(QWidget* parent)
    : QMainWindow(parent),
      viewport_(ViewportInicial()),
      cena_(WindowInicial(viewport_)) {
    InstalaCaixaDeMensagem();
    historico_.setUndoLimit(LimiteHistorico);
    CriaControles();
    CriaMenus();
    DefineTecladoDoMain(*this);
    TComandosVista& comandos = *this;  // a private base, reached from here only
    mouseVista_ = std::make_unique<TMouseVista>(*viewPort_, *labelCoordenadas_, cena_, viewport_, comandos);
    MontaCenaInicial(cena_, viewport_);
    AtualizaLista();
    Redesenha();
    formIncluir_ = std::make_unique<TFormIncluir>(cena_, this);
    formTransform_ = std::make_unique<TFormTransform>(this);
}

TFormMain::~TFormMain() = default;

void TFormMain::AtualizaLista() { PreencheLista(*listDisplayFile_, cena_); }

void TFormMain::EntradasIncluidas(int slot, int quantidade) {
    InsereLinhas(*listDisplayFile_, cena_, slot, quantidade);
}

void TFormMain::EntradasRetiradas(int slot, int quantidade) { RetiraLinhas(*listDisplayFile_, slot, quantidade); }

void TFormMain::ProjecaoRestaurada() { SelecionaItem(*radioGroup1_, cena_.Perspectiva ? 1 : 0); }

void TFormMain::Registra(std::unique_ptr<TPasso> passo) {
    if (passo) historico_.push(passo.release());  // the history owns its steps
}

int TFormMain::SlotSelecionado() const {
    const QList<QListWidgetItem*> selecionados = listDisplayFile_->selectedItems();
    return selecionados.isEmpty() ? 0 : listDisplayFile_->row(selecionados.front()) + 1;
}

void TFormMain::ExcluiObjeto() {
    const int slot = SlotSelecionado();
    if (slot == 0) return;
    Registra(TPassoDisplayFile::Exclusao(QStringLiteral("Excluir"), cena_, *this, slot, cena_.Retirar(slot)));
    EntradasRetiradas(slot, 1);
    Redesenha();
}

void TFormMain::Redesenha() {
    RedesenhaViewPort(cena_, viewport_, *viewPort_);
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
    ButtonTransladaClick();
}

bool TFormMain::eventFilter(QObject* observado, QEvent* evento) {
    if (observado == listDisplayFile_ && evento->type() == QEvent::KeyRelease) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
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
    if (!IncluiObjeto(cena_, *formIncluir_)) return;
    const int slot = cena_.NumObjetos();
    Registra(TPassoDisplayFile::Inclusao(QStringLiteral("Adicionar Objeto"), cena_, *this, slot, 1));
    EntradasIncluidas(slot, 1);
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
        Registra(TPassoTransformacao::Executa(NomeDaTransformacao(formTransform_->TipoTransformacao()), cena_, *this,
                                              slot, [this](TObjeto& alvo) { formTransform_->Aplica(alvo); }));
    } catch (const TErroConversao& erro) {
        MostraMensagem(erro.what());
        return;
    }
    Redesenha();
}

void TFormMain::EditaObjeto() {
    const int slot = SlotSelecionado();
    if (slot == 0) {
        MostraMensagem("Nenhum objeto foi selecionado!");
        return;
    }
    std::unique_ptr<TObjeto> editado = ::EditaObjeto(cena_, slot, *formIncluir_);
    if (!editado) return;
    Registra(TPassoSubstituicao::Executa(QStringLiteral("Editar objeto"), cena_, *this, slot, std::move(editado)));
    SelecionaSlot(slot);
    Redesenha();
}

void TFormMain::Navega(TMovimento movimento) {
    Registra(TPassoNavegacao::Executa(NomeDoMovimento(movimento), cena_, *this, TNavegacao::Movimento(movimento)));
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
        Registra(TPassoNavegacao::Executa(NomeDaRotacao(eixo), cena_, *this, TNavegacao::RotacaoDaWindow(eixo, angulo)));
    }
    Redesenha();
}

void TFormMain::AplicaZoom(TZoom zoom) {
    // A refused step has already been undone, with its message; either way the
    // picture shows the window as it now is.
    PassoDeZoom(zoom);
    Redesenha();
}

void TFormMain::PassoDeZoom(TZoom zoom) {
    const QString nome = zoom == TZoom::Mais ? QStringLiteral("Zoom +") : QStringLiteral("Zoom -");
    Registra(TPassoZoom::Executa(nome, cena_, *this, zoom));
}

void TFormMain::RadioGroup1Click() {
    const bool perspectiva = ItemSelecionado(*radioGroup1_) == 1;
    if (perspectiva == cena_.Perspectiva) return;  // the choice only shows the mode the scene is in
    const QString nome = perspectiva ? QStringLiteral("Projeção Perspectiva") : QStringLiteral("Projeção Paralela");
    Registra(TPassoNavegacao::Executa(nome, cena_, *this, TNavegacao::Projecao(perspectiva)));
    Redesenha();
}
