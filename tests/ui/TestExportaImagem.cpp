#include <algorithm>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <cmath>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <set>

#include "tests/ui/uArquivosTeste.h"
#include "tests/ui/uCenaExata.h"
#include "tests/ui/uCenasTeste.h"
#include "tests/ui/uFormMainTeste.h"
#include "files/uErroArquivo.h"
#include "raster/uExportaImagem.h"
#include "viewing/uDesenho.h"
#include "viewing/uNavegacao.h"

namespace {

using ArquivosTeste::Erro;
using ::testing::HasSubstr;

// The main window's frame within its picture.
const TViewport Limites{10, ViewPort::Largura - 10, 10, ViewPort::Altura - 10};

// The main window with an object of every kind and the axes, as the user sees it.
class ExportaImagemTeste : public FormMainTeste {
protected:
    ExportaImagemTeste() {
        CenasTeste::AdicionaUmDeCada(Cena());
        Form().AtualizaLista();
        Form().Redesenha();
    }
    QString Caminho(const QString& nome) const { return pasta_.filePath(nome); }

    QTemporaryDir pasta_;
};

TEST_F(ExportaImagemTeste, PngHoldsExactlyThePixelsOfTheViewPort) {
    for (const bool perspectiva : {false, true}) {
        SCOPED_TRACE(perspectiva ? "perspective" : "parallel");
        DefinirProjecao(Cena(), perspectiva);
        Form().Redesenha();
        const std::vector<std::string> cena = CenaExata::Cena(Cena());
        const QString caminho = Caminho(QStringLiteral("vista.PNG"));
        ExportaImagem(caminho, Cena(), Limites);
        QImage png(caminho, "png");
        ASSERT_EQ(png.size(), QSize(ViewPort::Largura, ViewPort::Altura));
        EXPECT_TRUE(png.convertToFormat(QImage::Format_RGB32) == Imagem());
        EXPECT_EQ(CenaExata::Cena(Cena()), cena);
    }
}

int PixelsNaColuna(const QImage& imagem, int x, QRgb cor) {
    int n = 0;
    for (int y = 0; y < imagem.height(); ++y) n += imagem.pixel(x, y) == cor;
    return n;
}

// For print: four pixels for each of the view's, the frame and the mapping scaled,
// every line still one pixel wide.
TEST_F(ExportaImagemTeste, PngAtFourTimesIsFourTimesLargerWithLinesOnePixelWide) {
    const QString caminho = Caminho(QStringLiteral("impressao.png"));
    const std::vector<std::string> cena = CenaExata::Cena(Cena());
    ExportaImagem(caminho, Cena(), Limites, 4);
    EXPECT_EQ(CenaExata::Cena(Cena()), cena);
    const QImage png = QImage(caminho, "png").convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(png.size(), QSize(4 * ViewPort::Largura, 4 * ViewPort::Altura));

    const QRgb azul = qRgb(0, 0, 255), verde = qRgb(0, 128, 0);
    // The frame: its left and right edges one pixel each, where 10 and 466 - 1 map to.
    EXPECT_EQ(png.pixel(40, 1000), azul);
    EXPECT_NE(png.pixel(41, 1000), azul);
    EXPECT_EQ(png.pixel(4 * 466 - 1, 1000), azul);
    EXPECT_NE(png.pixel(4 * 466 - 2, 1000), azul);
    // The X axis crosses a column once, at four times its row in the view.
    EXPECT_EQ(PixelsNaColuna(png, 4 * 100, verde), 1);
    EXPECT_EQ(png.pixel(4 * 100, 4 * 267), verde);
    EXPECT_EQ(PixelsNaColuna(Imagem(), 100, verde), 1);
}

TEST_F(ExportaImagemTeste, RefusesAScaleOutsideItsRangeAndWritesNothing) {
    for (const int escala : {0, -1, EscalaMaximaImagem + 1}) {
        SCOPED_TRACE(escala);
        EXPECT_THAT(Erro([&] { ExportaImagem(Caminho(QStringLiteral("vista.png")), Cena(), Limites, escala); }),
                    HasSubstr("a escala da imagem vai de 1 a 8"));
    }
    EXPECT_TRUE(QDir(pasta_.path()).isEmpty());
}

// What the drawing asks for, in the SVG's terms: each segment between the centres
// of its end pixels (a pixel alone when they are one), each point's marker as the
// circle in its 5 × 5 box, all with the pen's colour.
class TGravador : public TDesenhista {
public:
    explicit TGravador(const TWindow& window) : window_(window) {}
    void CorCaneta(TCor cor) override { cor_ = QColor(cor.R, cor.G, cor.B).name(); }
    void DesenhaPonto(double x, double y) override {
        const TPontoViewport p = TransformaViewport(Limites, window_, x, y);
        Grava(QStringLiteral("circle %1 %2,%3 r2")
                  .arg(cor_)
                  .arg(std::nearbyint(p.X - 2) + 2.5)
                  .arg(std::nearbyint(p.Y - 2) + 2.5));
    }
    void DesenhaReta(double x1, double y1, double x2, double y2) override {
        const TPontoViewport a = TransformaViewport(Limites, window_, x1, y1);
        const TPontoViewport b = TransformaViewport(Limites, window_, x2, y2);
        const double xa = std::nearbyint(a.X), ya = std::nearbyint(a.Y), xb = std::nearbyint(b.X), yb = std::nearbyint(b.Y);
        if (xa == xb && ya == yb)
            Grava(QStringLiteral("pixel %1 %2,%3").arg(cor_).arg(xa).arg(ya));
        else
            Grava(QStringLiteral("polyline %1 %2,%3 %4,%5").arg(cor_).arg(xa + 0.5).arg(ya + 0.5).arg(xb + 0.5).arg(yb + 0.5));
    }
    std::vector<std::string> Gravado;

private:
    void Grava(const QString& texto) { Gravado.push_back(texto.toStdString()); }
    const TWindow& window_;
    QString cor_;
};

// The SVG's shapes in order, each with the stroke (or, for a rectangle without one,
// the fill) of the groups around it.
std::vector<std::string> Formas(const QString& caminho) {
    QFile arquivo(caminho);
    EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly));
    QXmlStreamReader svg(&arquivo);
    std::vector<std::string> formas;
    std::vector<QString> canetas{QStringLiteral("none")}, pinceis{QStringLiteral("none")};
    while (!svg.atEnd()) {
        svg.readNext();
        if (svg.isEndElement() && svg.name() == QLatin1StringView("g")) {
            canetas.pop_back();
            pinceis.pop_back();
        }
        if (!svg.isStartElement()) continue;
        const QXmlStreamAttributes a = svg.attributes();
        auto valor = [&](const char* nome) { return a.value(QLatin1StringView(nome)).toString(); };
        const QString nome = svg.name().toString();
        if (nome == QLatin1StringView("g")) {
            canetas.push_back(a.hasAttribute(QLatin1StringView("stroke")) ? valor("stroke") : canetas.back());
            pinceis.push_back(a.hasAttribute(QLatin1StringView("fill")) ? valor("fill") : pinceis.back());
        } else if (nome == QLatin1StringView("polyline")) {
            formas.push_back(QStringLiteral("polyline %1 %2").arg(canetas.back(), valor("points").trimmed()).toStdString());
        } else if (nome == QLatin1StringView("path")) {
            // Each "Mx,y Lx,y" of a path is one segment.
            const QStringList partes = valor("d").split(QLatin1Char(' '), Qt::SkipEmptyParts);
            for (qsizetype k = 0; k + 1 < partes.size(); k += 2) {
                EXPECT_TRUE(partes[k].startsWith(QLatin1Char('M')) && partes[k + 1].startsWith(QLatin1Char('L')))
                    << valor("d").toStdString();
                formas.push_back(
                    QStringLiteral("polyline %1 %2 %3").arg(canetas.back(), partes[k].mid(1), partes[k + 1].mid(1)).toStdString());
            }
        } else if (nome == QLatin1StringView("circle")) {
            formas.push_back(QStringLiteral("circle %1 %2,%3 r%4 in %5")
                                 .arg(canetas.back(), valor("cx"), valor("cy"), valor("r"), pinceis.back())
                                 .toStdString());
        } else if (nome == QLatin1StringView("rect")) {
            const QString cor = canetas.back() == QLatin1StringView("none") ? pinceis.back() : canetas.back();
            const QString tamanho = valor("width") + QLatin1Char('x') + valor("height");
            formas.push_back((tamanho == QLatin1StringView("1x1")
                                  ? QStringLiteral("pixel %1 %2,%3").arg(cor, valor("x"), valor("y"))
                                  : QStringLiteral("rect %1 %2,%3 %4").arg(cor, valor("x"), valor("y"), tamanho))
                                 .toStdString());
        }
    }
    return formas;
}

// The shapes with those of each run in one colour sorted: within such a run the
// order does not change the picture, and the SVG keeps a run's segments in one path
// and its single pixels after them. A marker ends a run (its inside is white).
std::vector<std::string> RunsOrdenados(std::vector<std::string> formas) {
    auto cor = [](const std::string& forma) {
        const std::size_t inicio = forma.find(' ') + 1;
        return forma.substr(inicio, forma.find(' ', inicio) - inicio);
    };
    auto marcador = [](const std::string& forma) { return forma.rfind("circle", 0) == 0; };
    for (auto inicio = formas.begin(); inicio != formas.end();) {
        auto fim = inicio + 1;
        if (!marcador(*inicio))
            while (fim != formas.end() && !marcador(*fim) && cor(*fim) == cor(*inicio)) ++fim;
        std::sort(inicio, fim);
        inicio = fim;
    }
    return formas;
}

// The pixels of one picture that are clearly coloured and have no clearly
// coloured pixel at most one pixel away in the other; "clearly" is a distance
// from white, as an antialiased rendering fades a stroke's edges.
std::vector<QPoint> SemPar(const QImage& de, int limiteDe, const QImage& em, int limiteEm) {
    auto colorido = [](QRgb cor, int limite) {
        return (255 - qRed(cor)) + (255 - qGreen(cor)) + (255 - qBlue(cor)) > limite;
    };
    std::vector<QPoint> sozinhos;
    for (int y = 0; y < de.height(); ++y)
        for (int x = 0; x < de.width(); ++x) {
            if (!colorido(de.pixel(x, y), limiteDe)) continue;
            bool achou = false;
            for (int dy = -1; dy <= 1 && !achou; ++dy)
                for (int dx = -1; dx <= 1 && !achou; ++dx)
                    achou = em.valid(x + dx, y + dy) && colorido(em.pixel(x + dx, y + dy), limiteEm);
            if (!achou) sozinhos.emplace_back(x, y);
        }
    return sozinhos;
}

TEST_F(ExportaImagemTeste, SvgHasTheSameFrameSegmentsAndMarkersAsStrokesOverThePixels) {
    const QString caminho = Caminho(QStringLiteral("vista.svg"));
    const std::vector<std::string> cena = CenaExata::Cena(Cena());
    ExportaImagem(caminho, Cena(), Limites);
    EXPECT_EQ(CenaExata::Cena(Cena()), cena);

    TGravador gravador(Cena().Window());
    Cena().MontaVisiveis();
    DesenhaVisiveis(Cena(), gravador);
    std::vector<std::string> esperadas{"rect #ffffff 0,0 476x534", "rect #0000ff 10.5,10.5 455x513"};
    for (const std::string& forma : gravador.Gravado)
        esperadas.push_back(forma.rfind("circle", 0) == 0 ? forma + " in #ffffff" : forma);
    EXPECT_EQ(RunsOrdenados(Formas(caminho)), RunsOrdenados(esperadas));

    QSvgRenderer svg(caminho);
    ASSERT_TRUE(svg.isValid());
    EXPECT_EQ(svg.viewBox(), QRect(0, 0, ViewPort::Largura, ViewPort::Altura));
    QImage desenho(ViewPort::Largura, ViewPort::Altura, QImage::Format_RGB32);
    desenho.fill(Qt::magenta);  // nothing may show through
    {
        QPainter pintor(&desenho);
        svg.render(&pintor);
    }
    const QImage pixels = Imagem();
    EXPECT_THAT(SemPar(pixels, 0, desenho, 60), ::testing::IsEmpty());
    EXPECT_THAT(SemPar(desenho, 200, pixels, 0), ::testing::IsEmpty());
}

TEST_F(ExportaImagemTeste, RefusesAnotherFormatOrAFolderThatIsNotThere) {
    EXPECT_THAT(Erro([&] { ExportaImagem(Caminho(QStringLiteral("vista.jpg")), Cena(), Limites); }),
                HasSubstr("\": o formato da imagem vem do nome: termine-o em .png ou em .svg."));
    EXPECT_THAT(Erro([&] { ExportaImagem(Caminho(QStringLiteral("nao/ha/vista.svg")), Cena(), Limites); }),
                HasSubstr("não existe."));
    EXPECT_TRUE(QDir(pasta_.path()).isEmpty());
}

}  // namespace
