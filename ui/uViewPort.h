#pragma once
#include <QImage>
#include <QWidget>

// The drawing surface: a fixed-size widget that keeps its picture in a retained
// image and only shows it. Commands draw into Imagem() and then call update().
class ViewPort : public QWidget {
    Q_OBJECT
public:
    static constexpr int Largura = 476;
    static constexpr int Altura = 534;

    explicit ViewPort(QWidget* parent = nullptr);

    QImage& Imagem() { return imagem_; }
    const QImage& Imagem() const { return imagem_; }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    QImage imagem_;
};
