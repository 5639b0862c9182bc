/*
 * Turns mouse, wheel and key events on the view into commands for the document and picks for the
 * selection. An event filter receives them before the view does and hands each to its handler. A
 * left press only stores its point; the next moves decide whether it grows into a drag, and a
 * release without one is a click. While that point is set, the wheel, the keys and shortcuts do
 * nothing, so the scene cannot change under a drag. ConcluiArraste is the common way out, also
 * when the release never arrives or the focus is lost.
 */
#include "ui/uMouseVista.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "document/uDocumento.h"
#include "document/uFaltaDeMemoria.h"
#include "ui/uArraste.h"
#include "ui/uFormatacao.h"
#include "raster/uRedesenho.h"
#include "ui/uSelecaoVista.h"
#include "ui/uViewPort.h"
#include "viewing/uCena.h"
#include "viewing/uNavegacao.h"
#include "viewing/uProximidade.h"

namespace {

QString Coordenada(double valor) { return FormataNumero(valor, std::chars_format::fixed, 2); }

// A straight-line distance, and exactly 3 pixels is still a click: a move of (2, 2) is 2.83 and
// stays one, (3, 1) is 3.16 and starts a drag.
bool AlemDaFolga(QPointF de, QPointF para) {
    return std::hypot(para.x() - de.x(), para.y() - de.y()) > TMouseVista::FolgaDoClique;
}

}  // namespace

TMouseVista::TMouseVista(ViewPort& viewPort, QLabel& rotulo, TDocumento& documento, TSelecaoVista& selecao)
    : viewPort_(viewPort), rotulo_(rotulo), documento_(documento), selecao_(selecao) {
    viewPort_.setMouseTracking(true);  // the readout follows the cursor with no button down
    viewPort_.setFocusPolicy(Qt::ClickFocus);
    viewPort_.installEventFilter(this);
    AtualizaRotulo();
}

// Defined here, where TArraste is a complete type, as its unique_ptr needs; the header only
// declares it.
TMouseVista::~TMouseVista() = default;

void TMouseVista::AtualizaRotulo() {
    const TWindow& window = documento_.Cena().Window();
    const QString largura = tr("Largura: %1").arg(FormataGeral(window.GetXwMax() - window.GetXwMin()));
    if (!cursor_) {
        rotulo_.setText(largura);
        return;
    }
    const TPontoMundo ponto = PontoDoMundo(documento_.Viewport(), window, cursor_->x(), cursor_->y());
    rotulo_.setText(QStringLiteral("X: %1   Y: %2   %3").arg(Coordenada(ponto.X), Coordenada(ponto.Y), largura));
}

bool TMouseVista::eventFilter(QObject* observado, QEvent* evento) {
    if (observado != &viewPort_) return false;
    switch (evento->type()) {
        case QEvent::MouseButtonPress: Pressiona(*static_cast<QMouseEvent*>(evento)); return true;
        case QEvent::MouseMove: Move(*static_cast<QMouseEvent*>(evento)); return true;
        case QEvent::MouseButtonRelease: Solta(*static_cast<QMouseEvent*>(evento)); return true;
        case QEvent::MouseButtonDblClick: ClicaDuasVezes(*static_cast<QMouseEvent*>(evento)); return true;
        case QEvent::Wheel: Roda(*static_cast<QWheelEvent*>(evento)); return true;
        case QEvent::KeyPress: return Tecla(*static_cast<QKeyEvent*>(evento));
        // While a drag is under way no shortcut may change the scene under it: the
        // view takes every key, and ignores them.
        case QEvent::ShortcutOverride:
            // With no button down the key is left alone, so the menus' shortcuts work over the
            // view.
            if (!pressao_) return false;
            evento->accept();
            return true;
        // Ends the drag but returns false, so the view still handles its own loss of focus.
        case QEvent::FocusOut: ConcluiArraste(); return false;
        case QEvent::Leave:
            cursor_.reset();
            AtualizaRotulo();
            return false;
        default: return false;
    }
}

void TMouseVista::Pressiona(const QMouseEvent& evento) {
    ConcluiArraste();  // a release that never came
    if (evento.button() != Qt::LeftButton) return;
    viewPort_.setFocus(Qt::MouseFocusReason);
    pressao_ = evento.position();
}

void TMouseVista::Move(const QMouseEvent& evento) {
    cursor_ = evento.position();
    // The event says the button is already up, so its release was missed: the drag ends here
    // instead of following a free cursor.
    if (pressao_ && !(evento.buttons() & Qt::LeftButton)) ConcluiArraste();
    // The drag starts from the point of the press, not from the cursor, so the pixels spent on
    // telling it from a click are not lost to the pan.
    if (pressao_ && !arraste_ && AlemDaFolga(*pressao_, *cursor_) &&
        !SemFaltarMemoria([&] { arraste_ = std::make_unique<TArraste>(documento_, pressao_->x(), pressao_->y()); }))
        pressao_.reset();  // no drag, and no click either
    if (arraste_ && arraste_->Desloca(cursor_->x(), cursor_->y()))
        documento_.Redesenha();  // which updates the label
    else
        AtualizaRotulo();
}

void TMouseVista::Solta(const QMouseEvent& evento) {
    // Also drops the release that follows a double click, which has already cleared the press.
    if (evento.button() != Qt::LeftButton || !pressao_) return;
    if (arraste_) {
        // The release may lie beyond the last move, so its position is applied before the drag is
        // concluded.
        const bool deslocou = arraste_->Desloca(evento.position().x(), evento.position().y());
        ConcluiArraste();
        if (deslocou) documento_.Redesenha();
        return;
    }
    pressao_.reset();
    // Slot 0 stands for no object: a click on empty space clears the selection.
    selecao_.SelecionaSlot(SlotSob(evento.position()).value_or(0));
}

void TMouseVista::ClicaDuasVezes(const QMouseEvent& evento) {
    // The press before it has already made its click; its release must not pick
    // again after the dialog has changed the picture.
    pressao_.reset();
    if (evento.button() != Qt::LeftButton) return;
    if (const std::optional<int> slot = SlotSob(evento.position())) selecao_.TransformaSlot(*slot);
}

// Gathers the wheel's angle until it makes whole notches, for wheels that report fractions of one.
// Three turns of 50 make 150: one notch of 120, with 30 kept. Division truncates toward zero, so
// -150 likewise gives -1 and keeps -30.
void TMouseVista::Roda(const QWheelEvent& evento) {
    if (pressao_) return;
    constexpr std::int64_t Teto = std::int64_t{UnidadesPorEntalhe} * MaximoDeEntalhes;
    // Added in 64 bits, since the delta may be any int, then held within 120 * 100 = 12000 either
    // way, so the notches fit an int.
    rodaAcumulada_ = std::clamp<std::int64_t>(rodaAcumulada_ + evento.angleDelta().y(), -Teto, Teto);
    const auto entalhes = static_cast<int>(rodaAcumulada_ / UnidadesPorEntalhe);
    if (entalhes == 0) return;
    rodaAcumulada_ -= std::int64_t{entalhes} * UnidadesPorEntalhe;
    const TZoom zoom = entalhes > 0 ? TZoom::Mais : TZoom::Menos;
    const int passos = PassosAteOLimite(documento_.Cena().Window().Limites(), zoom, std::abs(entalhes));
    // Of 5 notches with room for 2, only 2 are taken and the rest is dropped, so turning back
    // responds at once.
    if (passos < std::abs(entalhes)) rodaAcumulada_ = 0;  // the wheel stops at the limit
    // A step per notch, each about the world point under the cursor as it then is.
    for (int passo = 0; passo < passos; ++passo) {
        // Computed anew for each step, because the step before it has changed the window.
        const TPontoMundo sob = PontoDoMundo(documento_.Viewport(), documento_.Cena().Window(), evento.position().x(),
                                             evento.position().y());
        documento_.ZoomNoCursor(zoom, 1, sob.X, sob.Y);
    }
}

bool TMouseVista::Tecla(const QKeyEvent& evento) {
    // Swallowed during a press, which completes what ShortcutOverride began.
    if (pressao_) return true;
    switch (evento.key()) {
        case Qt::Key_Up: documento_.Navega(TMovimento::Cima); return true;
        case Qt::Key_Down: documento_.Navega(TMovimento::Baixo); return true;
        case Qt::Key_Left: documento_.Navega(TMovimento::Esquerda); return true;
        case Qt::Key_Right: documento_.Navega(TMovimento::Direita); return true;
        case Qt::Key_PageUp: documento_.Navega(TMovimento::Aproximar); return true;
        case Qt::Key_PageDown: documento_.Navega(TMovimento::Afastar); return true;
        case Qt::Key_Plus: documento_.AplicaZoom(TZoom::Mais); return true;
        case Qt::Key_Minus: documento_.AplicaZoom(TZoom::Menos); return true;
        default: return false;
    }
}

void TMouseVista::ConcluiArraste() {
    pressao_.reset();
    if (!arraste_) return;
    // Moved out of the member first, so anything that calls back here during Conclui finds no drag
    // under way.
    const std::unique_ptr<TArraste> arraste = std::move(arraste_);
    arraste->Conclui();
}

std::optional<int> TMouseVista::SlotSob(QPointF posicao) const {
    const TCena& cena = documento_.Cena();
    // A drawn line or marker near the cursor wins; else a polygon around it.
    if (const auto perto = SlotMaisProximo(cena, documento_.Viewport(), posicao.x(), posicao.y(), AlcanceDaSelecao,
                                           RaioMarcador))
        return perto;
    return PoligonoSob(cena, documento_.Viewport(), posicao.x(), posicao.y());
}
