#include "ui/uTela.h"

#include <QEvent>
#include <QPointer>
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

class TVigiaMoldura : public QObject {
public:
    TVigiaMoldura(QWidget& janela, std::function<void()> encaixa)
        : QObject(&janela), janela_(janela), encaixa_(std::move(encaixa)) {
        janela.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* observado, QEvent* evento) override {
        if (observado == &janela_ && (evento->type() == QEvent::Show || evento->type() == QEvent::Move)) Confere();
        return false;
    }

private:
    void Confere() {
        const QMargins moldura = Moldura(janela_);
        const QScreen* tela = janela_.screen();
        if (moldura == moldura_ && tela == tela_) return;
        moldura_ = moldura;
        tela_ = tela;
        encaixa_();
    }

    QWidget& janela_;
    std::function<void()> encaixa_;
    QMargins moldura_;
    QPointer<const QScreen> tela_;
};

}  // namespace

QSize TamanhoNaTela(const QWidget& janela, QSize tamanho) {
    const QScreen* tela = janela.screen();
    if (tela == nullptr) return tamanho;
    return tamanho.boundedTo(tela->availableGeometry().size().shrunkBy(Moldura(janela)));
}

void DimensionaNaTela(QWidget& janela, QSize tamanho) { janela.resize(TamanhoNaTela(janela, tamanho)); }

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

void ReencaixaQuandoMudar(QWidget& janela, std::function<void()> encaixa) {
    new TVigiaMoldura(janela, std::move(encaixa));  // a child of the window
}
