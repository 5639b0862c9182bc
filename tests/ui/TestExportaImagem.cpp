#include <algorithm>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QSvgGenerator>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <climits>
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
#include "raster/uDesenhistaSvg.h"
#include "raster/uExportaImagem.h"
#include "raster/uPathSvg.h"
#include "raster/uTextoSvg.h"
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
    // The scene exported to SVG and rendered is black at this pixel, as the view is.
    void MostraComoNaVista(QPoint pixel);
    // A line of no length, on this pixel of the view in parallel projection.
    void Grao(int x, int y) {
        const TPontoMundo p = PontoDoMundo(Limites, Cena().Window(), x, y);
        Cena().Adicionar(std::make_unique<TReta>("g", TPonto("", p.X, p.Y, 0), TPonto("", p.X, p.Y, 0)));
    }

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

// A segment of a path, its ends in absolute numbers.
struct TSegmentoLido {
    double X1, Y1, X2, Y2;
    friend bool operator==(const TSegmentoLido&, const TSegmentoLido&) = default;
};

// A path's d read in order, its letters and its numbers; numbers are parted by
// white space, a comma or their own minus sign. Anything else fails the test.
class TLeitorDePath {
public:
    explicit TLeitorDePath(const QString& d) : d_(d) {}
    // Whether anything but separators is left.
    bool Resta() {
        while (i_ < d_.size() && (d_[i_].isSpace() || d_[i_] == QLatin1Char(','))) ++i_;
        return i_ < d_.size();
    }
    bool LetraAFrente() { return Resta() && d_[i_].isLetter(); }
    // The next letter, which must be this command's: whether it is the relative one.
    bool Letra(char absoluta) {
        const QChar letra = Resta() ? d_[i_++] : QChar();
        EXPECT_EQ(letra.toUpper(), QLatin1Char(absoluta)) << "at " << i_ - 1 << " of " << d_.toStdString();
        return letra != QLatin1Char(absoluta);
    }
    double Numero() {
        Resta();
        const qsizetype inicio = i_;
        if (i_ < d_.size() && d_[i_] == QLatin1Char('-')) ++i_;
        while (i_ < d_.size() && (d_[i_].isDigit() || d_[i_] == QLatin1Char('.'))) ++i_;
        bool ok = false;
        const double valor = QStringView(d_).mid(inicio, i_ - inicio).toDouble(&ok);
        EXPECT_TRUE(ok) << "no number at " << inicio << " of " << d_.toStdString();
        return valor;
    }
    // A point, or a step from the one before.
    void Ponto(bool relativo, double& x, double& y) {
        const double nx = Numero(), ny = Numero();
        x = relativo ? x + nx : nx;
        y = relativo ? y + ny : ny;
    }

private:
    const QString& d_;
    qsizetype i_ = 0;
};

// The segments of a path's d, in order. Each subpath is one moveto and one lineto,
// absolute (M, L) or a step from the point before (m, l); the lineto's letter may be
// left out after the moveto.
std::vector<TSegmentoLido> SegmentosDoPath(const QString& d) {
    TLeitorDePath leitor(d);
    std::vector<TSegmentoLido> segmentos;
    double x = 0, y = 0;
    while (leitor.Resta()) {
        // A path's first m is absolute; a lineto without its letter is of the moveto's kind.
        bool relativo = leitor.Letra('M');
        leitor.Ponto(relativo && !segmentos.empty(), x, y);
        const double x1 = x, y1 = y;
        if (leitor.LetraAFrente()) relativo = leitor.Letra('L');
        leitor.Ponto(relativo, x, y);
        segmentos.push_back({x1, y1, x, y});
    }
    return segmentos;
}

// The pixels a filled path of runs covers, in order. Each subpath is a moveto,
// absolute (M) or a step from the corner before (m), to a pixel's corner, then the
// rectangle of a run in that row: "h" its width, "v1", "h" back and closed.
std::vector<QPoint> PixelsDoPath(const QString& d) {
    TLeitorDePath leitor(d);
    std::vector<QPoint> pixels;
    double x = 0, y = 0;
    while (leitor.Resta()) {
        leitor.Ponto(leitor.Letra('M') && !pixels.empty(), x, y);
        EXPECT_TRUE(leitor.Letra('H'));
        const double largura = leitor.Numero();
        EXPECT_TRUE(leitor.Letra('V'));
        EXPECT_EQ(leitor.Numero(), 1);
        EXPECT_TRUE(leitor.Letra('H'));
        EXPECT_EQ(leitor.Numero(), -largura);
        leitor.Letra('Z');
        EXPECT_TRUE(largura >= 1 && x == std::floor(x) && y == std::floor(y)) << d.toStdString();
        for (int k = 0; k < largura; ++k) pixels.emplace_back(int(x) + k, int(y));
    }
    return pixels;
}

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
        } else if (nome == QLatin1StringView("path") && canetas.back() == QLatin1StringView("none")) {
            for (const QPoint& p : PixelsDoPath(valor("d")))
                formas.push_back(QStringLiteral("pixel %1 %2,%3").arg(pinceis.back()).arg(p.x()).arg(p.y()).toStdString());
        } else if (nome == QLatin1StringView("path")) {
            for (const TSegmentoLido& s : SegmentosDoPath(valor("d")))
                formas.push_back(
                    QStringLiteral("polyline %1 %2,%3 %4,%5").arg(canetas.back()).arg(s.X1).arg(s.Y1).arg(s.X2).arg(s.Y2).toStdString());
        } else if (nome == QLatin1StringView("circle")) {
            formas.push_back(QStringLiteral("circle %1 %2,%3 r%4 in %5")
                                 .arg(canetas.back(), valor("cx"), valor("cy"), valor("r"), pinceis.back())
                                 .toStdString());
        } else if (nome == QLatin1StringView("rect")) {
            const QString cor = canetas.back() == QLatin1StringView("none") ? pinceis.back() : canetas.back();
            const QString tamanho = valor("width") + QLatin1Char('x') + valor("height");
            formas.push_back(QStringLiteral("rect %1 %2,%3 %4").arg(cor, valor("x"), valor("y"), tamanho).toStdString());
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

// The same drawing as Qt's own SVG generator writes it through QPainter, one
// element at a time in the order it is drawn: the pen and brush each shape would
// get from a QPainter, so that a renderer draws what a QPainter would draw.
class TPintorQt final : public TDesenhistaPixels {
public:
    TPintorQt(QPainter& pintor, const TWindow& window) : TDesenhistaPixels(Limites, window), pintor_(pintor) {
        pintor_.fillRect(QRect(0, 0, ViewPort::Largura, ViewPort::Altura), Qt::white);
        pintor_.setPen(QPen(QColor(0, 0, 255), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        pintor_.drawRect(QRectF(Centro({Limites.XvMin, Limites.YvMin}), Centro({Limites.XvMax - 1, Limites.YvMax - 1})));
    }
    void CorCaneta(TCor cor) override { cor_ = QColor(cor.R, cor.G, cor.B); }
    void DesenhaPonto(double x, double y) override {
        const std::optional<TPixel> centro = PixelDe(x, y);
        ASSERT_TRUE(centro);
        pintor_.setPen(QPen(cor_, 1));
        pintor_.setBrush(Qt::white);
        pintor_.drawEllipse(Centro(*centro), 2, 2);
    }
    void DesenhaSegmento(TPixel a, TPixel b) override {
        if (a.X == b.X && a.Y == b.Y) {
            pintor_.fillRect(QRectF(a.X, a.Y, 1, 1), cor_);
            return;
        }
        pintor_.setPen(QPen(cor_, 1, Qt::SolidLine, Qt::SquareCap));
        pintor_.drawLine(Centro(a), Centro(b));
    }
    // Only for polygons inside the frame.
    void PreenchePoligono(std::span<const TXYZ> vertices, TCor cor) override {
        QPolygonF poligono;
        for (const TXYZ& v : vertices) poligono << Centro(*PixelDe(v.X, v.Y));
        pintor_.setPen(Qt::NoPen);
        pintor_.setBrush(QColor(cor.R, cor.G, cor.B));
        pintor_.drawPolygon(poligono, Qt::OddEvenFill);
    }

private:
    static QPointF Centro(TPixel p) { return {p.X + 0.5, p.Y + 0.5}; }
    QPainter& pintor_;
    QColor cor_;
};

// The pixel a world point at Z = 0 lands on.
QPoint NoPixel(const TCena& cena, double x, double y) {
    const TPontoViewport p = TransformaViewport(Limites, cena.Window(), x, y);
    return {int(std::nearbyint(p.X)), int(std::nearbyint(p.Y))};
}

QImage Renderizado(const QByteArray& svg) {
    QSvgRenderer renderizador(svg);
    EXPECT_TRUE(renderizador.isValid());
    QImage imagem(ViewPort::Largura, ViewPort::Altura, QImage::Format_RGB32);
    imagem.fill(Qt::magenta);
    QPainter pintor(&imagem);
    renderizador.render(&pintor);
    return imagem;
}

QByteArray Conteudo(const QString& caminho) {
    QFile arquivo(caminho);
    EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly));
    return arquivo.readAll();
}

// Rendered, the SVG is pixel for pixel what Qt's generator makes of the same
// drawing, in both projections, with a fill laid over a line of its own pen drawn
// before it (the line must stay under the fill, as on the canvas) and pixels drawn
// alone.
TEST_F(ExportaImagemTeste, SvgRendersAsQtsOwnGeneratorWritesTheSameDrawing) {
    Cena().Adicionar(std::make_unique<TReta>("Cerca", TPonto("", -120, -60, 0), TPonto("", -20, -60, 0)));
    auto quadrado = CenasTeste::ComPontos<TPoligono>("Q", {{-90, -90, 0}, {-50, -90, 0}, {-50, -30, 0}, {-90, -30, 0}});
    quadrado->Aparencia.Preenchimento = 0xFF8000;
    Cena().Adicionar(std::move(quadrado));
    for (const int x : {300, 301, 302, 305}) Grao(x, 400);  // pixels alone: a run of three and one apart
    for (const bool perspectiva : {false, true}) {
        SCOPED_TRACE(perspectiva ? "perspective" : "parallel");
        DefinirProjecao(Cena(), perspectiva);
        Form().Redesenha();
        const QString caminho = Caminho(QStringLiteral("vista.svg"));
        ExportaImagem(caminho, Cena(), Limites);

        QByteArray qt;
        {
            QBuffer saida(&qt);
            QSvgGenerator gerador;
            gerador.setOutputDevice(&saida);
            gerador.setViewBox(QRect(0, 0, ViewPort::Largura, ViewPort::Altura));
            QPainter pintor(&gerador);
            TPintorQt pintorQt(pintor, Cena().Window());
            Cena().MontaVisiveis();
            DesenhaVisiveis(Cena(), pintorQt);
        }
        const QImage nosso = Renderizado(Conteudo(caminho)), deQt = Renderizado(qt);
        EXPECT_TRUE(nosso == deQt);
        // Where the fill covers the line: the fill, as the canvas has it.
        const QPoint sobreALinha = NoPixel(Cena(), -70, -60);
        EXPECT_EQ(Imagem().pixel(sobreALinha), qRgb(255, 128, 0));
        EXPECT_EQ(nosso.pixel(sobreALinha), qRgb(255, 128, 0));
    }
}

void ExportaImagemTeste::MostraComoNaVista(QPoint pixel) {
    const QString caminho = Caminho(QStringLiteral("muitos.svg"));
    ExportaImagem(caminho, Cena(), Limites);
    Form().Redesenha();
    const QRgb preto = qRgb(0, 0, 0);
    ASSERT_EQ(Imagem().pixel(pixel), preto);
    EXPECT_EQ(Renderizado(Conteudo(caminho)).pixel(pixel), preto);
}

// A model gives millions of segments in one pen; Qt's renderer reads only the first
// 32,767 commands of a path, so the last of them must still show.
TEST_F(ExportaImagemTeste, SvgOfManySegmentsInOnePenShowsTheLastOfThem) {
    for (int i = 0; i < 40000; ++i)
        Cena().Adicionar(std::make_unique<TReta>("r", TPonto("", -200, 200, 0), TPonto("", -190, 200, 0)));
    Cena().Adicionar(std::make_unique<TReta>("ultima", TPonto("", 100, -200, 0), TPonto("", 200, -200, 0)));
    MostraComoNaVista(NoPixel(Cena(), 150, -200));
}

// The same for pixels drawn alone, apart from each other: each is a rectangle of
// five commands, and the one written last (the lowest) must show.
TEST_F(ExportaImagemTeste, SvgOfManyPixelsInOnePenShowsTheLastOfThem) {
    for (int y = 20; y < 100; y += 2)
        for (int x = 20; x < 450; x += 2) Grao(x, y);
    Grao(300, 500);
    MostraComoNaVista({300, 500});
}

// The file's name is the SVG's description: whatever it holds, the SVG stays
// well-formed XML and the description reads back as the name (what XML cannot hold
// as U+FFFD).
TEST_F(ExportaImagemTeste, SvgDescribesItselfByItsFileNameWhateverTheName) {
    const struct {
        QString Nome, Descricao;
    } casos[] = {
        {QStringLiteral("a&b<c>\"d'e.svg"), QStringLiteral("a&b<c>\"d'e.svg")},
        {QStringLiteral("sino\x01\x1f.svg"), QStringLiteral("sino\uFFFD\uFFFD.svg")},
        {QStringLiteral("ação \U0001F600.svg"), QStringLiteral("ação \U0001F600.svg")},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Nome.toStdString());
        const QString caminho = Caminho(caso.Nome);
        ExportaImagem(caminho, Cena(), Limites);
        QXmlStreamReader svg(Conteudo(caminho));
        QString descricao;
        while (!svg.atEnd()) {
            svg.readNext();
            if (svg.isStartElement() && svg.name() == QLatin1StringView("desc")) descricao = svg.readElementText();
        }
        EXPECT_FALSE(svg.hasError()) << svg.errorString().toStdString();
        EXPECT_EQ(descricao, caso.Descricao);
    }
}

// Pixels and their centres are written exactly, at any size.
TEST(EscreveMeios, WritesHalvesExactly) {
    const struct {
        long long Meios;
        const char* Texto;
    } casos[] = {{0, "0"},          {1, "0.5"},          {-1, "-0.5"},
                 {2, "1"},          {477, "238.5"},      {-4294967297LL, "-2147483648.5"},
                 {4294967295LL, "2147483647.5"}, {LLONG_MIN, "-4611686018427387904"}};
    for (const auto& caso : casos) {
        char texto[24];
        EXPECT_EQ(std::string(texto, EscreveMeios(texto, caso.Meios)), caso.Texto) << caso.Meios;
    }
}

// What a drawer's text holds: each stroked path's segments with the stroke of its
// group, in order, and "pixel x,y" for each pixel that a filled path covers, with its
// fill; and how many segments, or pixels, each path holds.
struct TTracosLidos {
    std::vector<std::pair<QString, TSegmentoLido>> Segmentos;
    std::vector<QString> Pixels;
    std::vector<std::size_t> SegmentosPorPath, PixelsPorPath;
};

TTracosLidos TracosDe(const std::string& texto) {
    QXmlStreamReader svg(QByteArray::fromStdString(texto));
    TTracosLidos lidos;
    QString caneta, pincel;
    while (!svg.atEnd()) {
        if (svg.readNext() != QXmlStreamReader::StartElement) continue;
        const QXmlStreamAttributes a = svg.attributes();
        auto valor = [&](const char* nome) { return a.value(QLatin1StringView(nome)).toString(); };
        if (svg.name() == QLatin1StringView("g")) {
            caneta = valor("stroke");
            pincel = valor("fill");
        } else if (svg.name() == QLatin1StringView("path") && caneta == QLatin1StringView("none")) {
            const std::vector<QPoint> pixels = PixelsDoPath(valor("d"));
            lidos.PixelsPorPath.push_back(pixels.size());
            for (const QPoint& p : pixels) lidos.Pixels.push_back(QStringLiteral("%1 pixel %2,%3").arg(pincel).arg(p.x()).arg(p.y()));
        } else if (svg.name() == QLatin1StringView("path")) {
            const std::vector<TSegmentoLido> segmentos = SegmentosDoPath(valor("d"));
            lidos.SegmentosPorPath.push_back(segmentos.size());
            for (const TSegmentoLido& s : segmentos) lidos.Segmentos.emplace_back(caneta, s);
        }
    }
    EXPECT_FALSE(svg.hasError()) << svg.errorString().toStdString();
    return lidos;
}

// The fewest paths of at most maximo that hold n.
std::size_t Paths(std::size_t n, int maximo) { return (n + maximo - 1) / maximo; }

// The drawer's paths give back every segment exactly and in order, between the
// centres of its pixels, and every pixel drawn alone: whatever the steps between
// them (negative, beyond an int, none), across the paths that the caps start
// (written side by side) and across changes of pen. A pen's pixels are one set,
// written by rows, whatever their order and repeats.
TEST(DesenhistaSvg, PathsGiveBackEverySegmentAndPixelExactlyInItsPen) {
    struct TTraco {
        TCor Cor;
        std::vector<TParDePixels> Segmentos;
    };
    // Steps of up to 300 pixels either way, more of them than two paths hold.
    std::vector<TParDePixels> muitos;
    unsigned semente = 12345;
    const auto sorteio = [&semente] {
        semente = semente * 1103515245u + 12345u;
        return int((semente >> 8) % 601) - 300;
    };
    for (int i = 0; i < 2 * MaxSegmentosPorPath + 1; ++i) {
        const TPixel a{sorteio(), sorteio()};
        muitos.push_back({a, {a.X + sorteio() % 3, a.Y + 1}});
    }
    // A row of neighbours longer than two paths hold.
    std::vector<TParDePixels> fileira;
    for (int x = -5; x < 2 * MaxPixelsPorPath - 4; ++x) fileira.push_back({{x, 7}, {x, 7}});
    const auto pixels = [](std::initializer_list<TPixel> lista) {
        std::vector<TParDePixels> segmentos;
        for (const TPixel& p : lista) segmentos.push_back({p, p});
        return segmentos;
    };
    const struct {
        const char* Nome;
        std::vector<TTraco> Tracos;
    } casos[] = {
        {"steps either way, a pixel among them",
         {{Cores::Preto, {{{3, 4}, {1, 4}}, {{1, 4}, {1, -2}}, {{-7, -9}, {5, 0}}, {{0, 0}, {0, 0}}, {{5, 0}, {5, 1}}}}}},
        {"steps beyond an int",
         {{Cores::Preto,
           {{{INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}}, {{INT_MAX, INT_MIN}, {INT_MIN, INT_MAX}}, {{INT_MIN, 0}, {INT_MIN + 1, -1}}}}}},
        {"across the cap", {{Cores::Preto, muitos}}},
        {"changes of pen",
         {{Cores::Preto, {{{10, 10}, {12, 11}}, {{4, 4}, {4, 4}}}},
          {Cores::Vermelho, {{{12, 11}, {13, 9}}, {{-1, -1}, {0, -1}}}},
          {Cores::Preto, {{{13, 9}, {10, 10}}}}}},
        {"pixels out of order, twice, in runs broken by a gap and a row",
         {{Cores::Azul, pixels({{5, 2}, {3, 2}, {4, 2}, {4, 2}, {7, 2}, {8, 3}, {-1, 3}, {6, -4}, {5, -4}, {5, 2}})}}},
        {"pixels far apart, at an int's ends",
         {{Cores::Azul,
           pixels({{4, 2}, {INT_MAX, -4}, {3, 2}, {INT_MIN, -4}, {INT_MIN, INT_MAX}, {INT_MAX, INT_MIN}, {INT_MAX - 1, INT_MIN},
                   {3, 2}})}}},
        {"a row of pixels across the cap", {{Cores::Roxo, fileira}}},
    };
    const TWindow window(-100, 100, -100, 100);
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        TTextoSvg texto(QSize(ViewPort::Largura, ViewPort::Altura), QStringLiteral("t"), QStringLiteral("d"));
        TDesenhistaSvg desenhista(texto, Limites, window);
        TTracosLidos esperados;
        std::size_t pathsDeSegmentos = 0, pathsDePixels = 0;
        for (const TTraco& traco : caso.Tracos) {
            desenhista.CorCaneta(traco.Cor);
            desenhista.DesenhaSegmentos(traco.Segmentos);
            const QString cor = QColor(traco.Cor.R, traco.Cor.G, traco.Cor.B).name();
            std::set<std::pair<int, int>> linhaColuna;
            std::size_t comprimentos = 0;
            for (const TParDePixels& s : traco.Segmentos) {
                if (s.A.X == s.B.X && s.A.Y == s.B.Y) {
                    linhaColuna.emplace(s.A.Y, s.A.X);
                    continue;
                }
                ++comprimentos;
                esperados.Segmentos.emplace_back(cor, TSegmentoLido{s.A.X + 0.5, s.A.Y + 0.5, s.B.X + 0.5, s.B.Y + 0.5});
            }
            for (const auto& [y, x] : linhaColuna) esperados.Pixels.push_back(QStringLiteral("%1 pixel %2,%3").arg(cor).arg(x).arg(y));
            pathsDeSegmentos += Paths(comprimentos, MaxSegmentosPorPath);
            pathsDePixels += Paths(linhaColuna.size(), MaxPixelsPorPath);
        }
        desenhista.Conclui();
        const TTracosLidos lidos = TracosDe(texto.Termina());
        ASSERT_EQ(lidos.Segmentos.size(), esperados.Segmentos.size());
        const auto diferente = std::mismatch(lidos.Segmentos.begin(), lidos.Segmentos.end(), esperados.Segmentos.begin());
        if (diferente.first != lidos.Segmentos.end()) {
            const auto& [caneta, s] = *diferente.first;
            const auto& [esperada, e] = *diferente.second;
            ADD_FAILURE() << "segment " << diferente.first - lidos.Segmentos.begin() << ": " << caneta.toStdString() << ' '
                          << s.X1 << ',' << s.Y1 << ' ' << s.X2 << ',' << s.Y2 << " for " << esperada.toStdString() << ' '
                          << e.X1 << ',' << e.Y1 << ' ' << e.X2 << ',' << e.Y2;
        }
        EXPECT_EQ(lidos.Pixels, esperados.Pixels);
        EXPECT_EQ(lidos.SegmentosPorPath.size(), pathsDeSegmentos);
        EXPECT_EQ(lidos.PixelsPorPath.size(), pathsDePixels);
        for (const std::size_t n : lidos.SegmentosPorPath) EXPECT_LE(n, std::size_t(MaxSegmentosPorPath));
        for (const std::size_t n : lidos.PixelsPorPath) EXPECT_LE(n, std::size_t(MaxPixelsPorPath));
    }
}

TEST_F(ExportaImagemTeste, RefusesAnotherFormatOrAFolderThatIsNotThere) {
    EXPECT_THAT(Erro([&] { ExportaImagem(Caminho(QStringLiteral("vista.jpg")), Cena(), Limites); }),
                HasSubstr("\": o formato da imagem vem do nome: termine-o em .png ou em .svg."));
    EXPECT_THAT(Erro([&] { ExportaImagem(Caminho(QStringLiteral("nao/ha/vista.svg")), Cena(), Limites); }),
                HasSubstr("não existe."));
    EXPECT_TRUE(QDir(pasta_.path()).isEmpty());
}

}  // namespace
