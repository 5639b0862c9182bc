#include "ui/uTela.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace {

// The frame that the window manager puts around the window, once it is known; none before.
QMargins Moldura(const QWidget& janela) {
    const QWindow* handle = janela.windowHandle();
    return handle != nullptr ? handle->frameMargins() : QMargins();
}

}  // namespace

void DimensionaNaTela(QWidget& janela, QSize tamanho) {
    const QScreen* tela = janela.screen();
    if (tela == nullptr) {
        janela.resize(tamanho);
        return;
    }
    const QMargins moldura = Moldura(janela);
    const QSize disponivel = tela->availableGeometry().size().shrunkBy(moldura);
    janela.resize(tamanho.boundedTo(disponivel).expandedTo(janela.minimumSizeHint().boundedTo(disponivel)));
}

void CentraNaTela(QWidget& janela) {
    const QScreen* tela = janela.screen();
    if (tela == nullptr) return;
    const QRect area = tela->availableGeometry();
    // A window's position is that of its frame.
    QRect lugar(QPoint(), janela.size().grownBy(Moldura(janela)));
    lugar.moveCenter(area.center());
    // Too large to centre: its top left corner, with the title bar and the menus, stays on the screen.
    lugar.moveLeft(std::max(area.left(), std::min(lugar.left(), area.right() + 1 - lugar.width())));
    lugar.moveTop(std::max(area.top(), std::min(lugar.top(), area.bottom() + 1 - lugar.height())));
    janela.move(lugar.topLeft());
}
