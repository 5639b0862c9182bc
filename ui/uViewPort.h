#pragma once
#include <QImage>
#include <QWidget>

#include "raster/uTamanhoImagem.h"

// The drawing surface: a fixed-size widget that keeps its picture in a retained
// image and only shows it. Commands draw into Imagem() and then call update(). On a
// screen with more than one device pixel per pixel it also keeps a sharp picture at
// the screen's resolution, and shows that one.
class ViewPort : public QWidget {
    Q_OBJECT
public:
    static constexpr int Largura = LarguraImagem;
    static constexpr int Altura = AlturaImagem;

    explicit ViewPort(QWidget* parent = nullptr);

    // The picture at one pixel per pixel: what grab() shows at ratio 1, and what
    // exports and tests read.
    QImage& Imagem() { return imagem_; }
    const QImage& Imagem() const { return imagem_; }
    // The sharp picture, sized for the screen's device pixel ratio (which it
    // carries); none at ratio 1.
    QImage* ImagemNitida();

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    QImage imagem_;
    QImage nitida_;
};
