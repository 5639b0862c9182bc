#include "ui/uViewPort.h"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>

ViewPort::ViewPort(QWidget* parent) : QWidget(parent), imagem_(Largura, Altura, QImage::Format_RGB32) {
    setObjectName(QStringLiteral("ViewPort"));
    setFixedSize(Largura, Altura);
    setAttribute(Qt::WA_OpaquePaintEvent);  // the picture covers the whole widget
    imagem_.fill(Qt::white);
}

QImage* ViewPort::ImagemNitida() {
    const double razao = devicePixelRatioF();
    if (razao <= 1) {
        nitida_ = QImage();
        return nullptr;
    }
    const QSize tamanho(static_cast<int>(std::lround(Largura * razao)), static_cast<int>(std::lround(Altura * razao)));
    if (nitida_.size() != tamanho || nitida_.devicePixelRatio() != razao) {
        nitida_ = QImage(tamanho, QImage::Format_RGB32);
        nitida_.setDevicePixelRatio(razao);
    }
    return &nitida_;
}

void ViewPort::paintEvent(QPaintEvent* evento) {
    QPainter pintor(this);
    // A sharp picture made for another ratio (the window moved to another screen)
    // waits for the next redraw; until then the plain one is shown, scaled.
    if (!nitida_.isNull() && nitida_.devicePixelRatio() == devicePixelRatioF())
        pintor.drawImage(QPointF(0, 0), nitida_);
    else
        pintor.drawImage(evento->rect(), imagem_, evento->rect());
}
