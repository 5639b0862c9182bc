#include "ui/uViewPort.h"

#include <QPaintEvent>
#include <QPainter>

ViewPort::ViewPort(QWidget* parent) : QWidget(parent), imagem_(Largura, Altura, QImage::Format_RGB32) {
    setObjectName(QStringLiteral("ViewPort"));
    setFixedSize(Largura, Altura);
    setAttribute(Qt::WA_OpaquePaintEvent);  // the picture covers the whole widget
    imagem_.fill(Qt::white);
}

void ViewPort::paintEvent(QPaintEvent* evento) {
    QPainter pintor(this);
    pintor.drawImage(evento->rect(), imagem_, evento->rect());
}
