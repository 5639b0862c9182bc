#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>
#include <memory>

#include "ui/uMain.h"
#include "raster/uRedesenho.h"
#include "ui/uViewPort.h"

namespace {

const QRgb Preto = qRgb(0, 0, 0);

// How many pixels of the column are black: a horizontal line one device pixel wide
// crosses each column once.
int PretosNaColuna(const QImage& imagem, int x) {
    int n = 0;
    for (int y = 0; y < imagem.height(); ++y) n += imagem.pixel(x, y) == Preto;
    return n;
}

class Nitida : public ::testing::Test {
protected:
    Nitida() {
        form_.show();
        form_.Cena().Adicionar(std::make_unique<TReta>("r", TPonto("", -100, 50, 0), TPonto("", 100, 50, 0)));
        form_.Redesenha();
    }
    ViewPort& Viewport() { return *form_.findChild<ViewPort*>(QStringLiteral("ViewPort")); }

    TFormMain form_;
};

TEST_F(Nitida, DesenhaNaResolucaoDaTelaComLinhasDeUmPixel) {
    ASSERT_EQ(Viewport().devicePixelRatioF(), 2.0);
    QImage* nitida = Viewport().ImagemNitida();
    ASSERT_NE(nitida, nullptr);
    EXPECT_EQ(nitida->size(), QSize(952, 1068));
    // The line and the two axes' columns aside, one black pixel per column.
    EXPECT_EQ(PretosNaColuna(*nitida, 476 - 100), 1);
    EXPECT_EQ(PretosNaColuna(*nitida, 476 + 150), 1);
    const QImage mostrada = Viewport().grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(mostrada.size(), QSize(952, 1068));
    EXPECT_TRUE(mostrada == nitida->convertToFormat(QImage::Format_RGB32));
}

// The picture at one pixel per pixel, which exports read, stays as at ratio 1.
TEST_F(Nitida, AImagemDeUmPixelPorPixelNaoMuda) {
    QImage esperada(ViewPort::Largura, ViewPort::Altura, QImage::Format_RGB32);
    Redesenha(form_.Cena(), TViewport{10, 466, 10, 524}, esperada);
    EXPECT_TRUE(Viewport().Imagem() == esperada);
    EXPECT_EQ(PretosNaColuna(Viewport().Imagem(), 238 - 50), 1);
}

}  // namespace
