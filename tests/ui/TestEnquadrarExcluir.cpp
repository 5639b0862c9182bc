// Seeing and editing from the main window: framing, the wheel at the cursor, a click
// inside a polygon, Delete from the list and the view, the import's fit.
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QWheelEvent>

#include "model/UPonto.h"
#include "model/uObjeto3d.h"
#include "model/uPoligono.h"
#include "tests/ui/uHistoricoTeste.h"
#include "viewing/uCoordenadas.h"
#include "viewing/uViewport.h"

namespace {

constexpr TViewport Mapa{10, 466, 10, 524};

class VerEEditar : public HistoricoTeste {
protected:
    std::array<double, 4> Window() {
        const TRetanguloWindow w = Cena().Window().Limites();
        return {w.XMin, w.XMax, w.YMin, w.YMax};
    }
    TPontoViewport Tela(double x, double y) { return TransformaViewport(Mapa, Cena().Window(), x, y); }
    void Roda(int angulo, QPointF onde) {
        QWheelEvent evento(onde, Viewport().mapToGlobal(onde), QPoint(), QPoint(0, angulo), Qt::NoButton,
                           Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&Viewport(), &evento);
    }
    void ClicaNaVista(QPoint onde) {
        QTest::mousePress(&Viewport(), Qt::LeftButton, {}, onde);
        QTest::mouseRelease(&Viewport(), Qt::LeftButton, {}, onde);
    }
    int LinhaSelecionada() {
        const auto selecionadas = Lista().selectedItems();
        return selecionadas.isEmpty() ? -1 : Lista().row(selecionadas.front());
    }
    static std::unique_ptr<TPoligono> Quadrado(double x0, double y0, double lado, double z = 0) {
        auto poligono = std::make_unique<TPoligono>("q");
        for (const auto& [dx, dy] : {std::pair{0.0, 0.0}, {lado, 0.0}, {lado, lado}, {0.0, lado}}) {
            poligono->AdicionarPonto(0, 0, 0);
            poligono->DefinirPonto(poligono->NumPontos(), x0 + dx, y0 + dy, z);
        }
        return poligono;
    }
};

TEST_F(VerEEditar, FramingIsOneStepThatUndoesExactlyAndNothingToFrameIsNoStep) {
    // The start-up axes are framed already: centred, in front, and a zoom step in
    // would leave them more than 90 % of the window.
    Acao("ActionEnquadrarTudo").trigger();
    EXPECT_EQ(Passos(), 0);

    Adiciona(std::make_unique<TPonto>("longe", 1000, 0, -30));
    const TEstadoCena antes = Estado();
    Form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form()));
    QTest::keyClick(&Form(), Qt::Key_Home);
    ASSERT_EQ(Passos(), 1);
    EXPECT_EQ(Acao("ActionDesfazer").text(), "&Desfazer Enquadrar tudo");
    const auto& eixoX = dynamic_cast<const TReta&>(Cena().DisplayFile(1));
    EXPECT_EQ(eixoX.PontoInicial.X, -600) << "the box from -200 to 1000 centred";
    EXPECT_EQ(eixoX.PontoInicial.Z, 30) << "the nearest point on the projection plane";
    const auto [xMin, xMax, yMin, yMax] = Window();
    EXPECT_GE(xMax - xMin, 1200 / 0.9);
    EXPECT_LT(xMax - xMin - 40, 1200 / 0.9);
    const TEstadoCena depois = Estado();
    Form().Desfaz();
    EXPECT_EQ(Estado(), antes);
    Form().Refaz();
    EXPECT_EQ(Estado(), depois);

    // Framing the selection: a small square, at the zoom limit; none selected, nothing.
    Adiciona(Quadrado(300, 300, 4));
    Seleciona(-1);
    Form().EnquadraSelecao();
    EXPECT_EQ(Passos(), 1);
    Seleciona(3);
    Acao("ActionEnquadrarSelecao").trigger();
    EXPECT_EQ(Passos(), 2);
    EXPECT_EQ(Window(), (std::array<double, 4>{-33, 33, -62, 62}));
    const TPonto centro = dynamic_cast<const TPoligono&>(Cena().DisplayFile(4)).ObterPonto(1);
    EXPECT_EQ(centro.X, -2);
    EXPECT_EQ(centro.Y, -2);

    while (Cena().NumObjetos() > 0) Cena().Excluir(1);
    Form().EnquadraTudo();
    EXPECT_EQ(Passos(), 2) << "an empty display file";
}

// Each notch keeps the world point under the cursor where it was drawn, in either
// projection (on the projection plane in perspective); buttons and keys still zoom
// about the centre.
TEST_F(VerEEditar, TheWheelZoomsAboutThePointUnderTheCursor) {
    Adiciona(std::make_unique<TPonto>("p", 0, 0, 0));  // on the projection plane in either mode
    const auto& ponto = dynamic_cast<const TPonto&>(Cena().DisplayFile(3));
    for (const bool perspectiva : {false, true}) {
        SCOPED_TRACE(perspectiva);
        EscolheProjecao(perspectiva ? 1 : 0);
        for (const auto& [angulo, cursor] : {std::pair{120, QPointF(400.3, 90.6)}, {-120, QPointF(30, 500)},
                                             {240, QPointF(123, 321)}}) {
            const TPontoMundo sob = PontoDoMundo(Mapa, Cena().Window(), cursor.x(), cursor.y());
            const double x0 = ponto.X, y0 = ponto.Y;
            const int passos = Passos();
            Roda(angulo, cursor);
            EXPECT_EQ(Passos(), passos + std::abs(angulo) / 120) << "a step per notch";
            // Where that world point is drawn now that every object has moved.
            const TPontoViewport agora = Tela(sob.X + (ponto.X - x0), sob.Y + (ponto.Y - y0));
            EXPECT_NEAR(agora.X, cursor.x(), 0.5);
            EXPECT_NEAR(agora.Y, cursor.y(), 0.5);
        }
        const double x = ponto.X, y = ponto.Y;
        Botao("ButtonZoomIn");
        EXPECT_EQ(ponto.X, x) << "the button zooms about the centre: nothing moves";
        EXPECT_EQ(ponto.Y, y);
    }
    const TEstadoCena fim = Estado();
    while (Form().Historico().canUndo()) Form().Desfaz();
    EXPECT_EQ(Window(), (std::array<double, 4>{-233, 233, -262, 262}));
    while (Form().Historico().canRedo()) Form().Refaz();
    EXPECT_EQ(Estado(), fim);
}

TEST_F(VerEEditar, AClickInsideAPolygonPicksItUnlessALineIsNearer) {
    Adiciona(Quadrado(-100, -150, 250));  // slot 3, around the origin and both axes
    Adiciona(Quadrado(60, 60, 40));       // slot 4, inside it and drawn over it
    const TPontoViewport dentro = Tela(-50, -100), pequeno = Tela(80, 80), eixo = Tela(-50, 3);
    for (const auto& [onde, linha] : {std::pair{dentro, 2}, {pequeno, 3}, {eixo, 0}}) {
        ClicaNaVista(QPoint(static_cast<int>(std::lround(onde.X)), static_cast<int>(std::lround(onde.Y))));
        EXPECT_EQ(LinhaSelecionada(), linha);
    }
    ClicaNaVista({30, 30});
    EXPECT_EQ(LinhaSelecionada(), -1) << "outside every polygon";
    // In perspective a polygon wholly in front is picked where it is drawn.
    EscolheProjecao(1);
    ClicaNaVista(QPoint(static_cast<int>(std::lround(dentro.X)), static_cast<int>(std::lround(dentro.Y))));
    EXPECT_EQ(LinhaSelecionada(), 2);
}

// The selection is highlighted over the picture, on screen only: the window shows it
// where the ViewPort is, the ViewPort's own picture and its grab() do not.
TEST_F(VerEEditar, TheSelectionIsHighlightedOverThePictureNotInIt) {
    Adiciona(Quadrado(-150, 100, 60));
    Form().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form()));
    const QImage antes = Viewport().Imagem().copy();
    auto destacados = [](const QImage& imagem) {
        int n = 0;
        for (int y = 0; y < imagem.height(); ++y)
            for (int x = 0; x < imagem.width(); ++x) {
                const QColor c = imagem.pixelColor(x, y);
                n += c.red() > 200 && c.green() > 110 && c.green() < 200 && c.blue() < 120;
            }
        return n;
    };
    auto naJanela = [&] {
        const QRect onde(Viewport().mapTo(&Form(), QPoint(0, 0)), Viewport().size());
        return Form().grab(onde).toImage().convertToFormat(QImage::Format_RGB32);
    };
    EXPECT_EQ(destacados(naJanela()), 0);
    Seleciona(2);
    QApplication::processEvents();
    const int noQuadrado = destacados(naJanela());
    EXPECT_GT(noQuadrado, 4 * 60) << "its four edges and its vertices' marks";
    EXPECT_EQ(destacados(Imagem()), 0) << "the ViewPort's grab()";
    EXPECT_TRUE(Viewport().Imagem() == antes) << "the picture itself";
    // It follows the redraws and the selection.
    Botao("Button3");
    EXPECT_GT(destacados(naJanela()), 0);
    Seleciona(-1);
    QApplication::processEvents();
    EXPECT_EQ(destacados(naJanela()), 0);
}

// "Excluir" takes the selected object out, from the list or the view, as one step;
// Delete in the list removes one object, not two.
TEST_F(VerEEditar, DeleteFromTheListTheViewAndTheMenu) {
    Adiciona(std::make_unique<TPonto>("a", 100, 100, 0));
    Adiciona(std::make_unique<TPonto>("b", -100, -100, 0));
    Exclui(3);
    EXPECT_EQ(LinhasDaLista(), (QStringList{"Reta(Eixo X)", "Reta(Eixo Y)", "Ponto(a)"}));
    EXPECT_EQ(Passos(), 1);

    Form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form()));
    const TPontoViewport a = Tela(100, 100);
    ClicaNaVista(QPoint(static_cast<int>(std::lround(a.X)), static_cast<int>(std::lround(a.Y))));
    ASSERT_EQ(LinhaSelecionada(), 2);
    ASSERT_TRUE(Viewport().hasFocus());
    QTest::keyClick(&Viewport(), Qt::Key_Delete);
    EXPECT_EQ(LinhasDaLista(), (QStringList{"Reta(Eixo X)", "Reta(Eixo Y)"}));
    EXPECT_EQ(Passos(), 2);
    EXPECT_EQ(Acao("ActionDesfazer").text(), "&Desfazer Excluir");

    Seleciona(-1);
    Acao("ActionExcluir").trigger();
    EXPECT_EQ(Cena().NumObjetos(), 2) << "nothing selected, nothing deleted";
    Seleciona(0);
    Acao("ActionExcluir").trigger();
    EXPECT_EQ(LinhasDaLista(), (QStringList{"Reta(Eixo Y)"}));
    EXPECT_EQ(Passos(), 3);
}

// The import's dialog asks whether to fit, as it was last answered; the status bar
// says what came in.
TEST_F(VerEEditar, TheImportDialogsCheckBoxAndTheStatusBar) {
    QTemporaryDir pasta;
    const QString modelo = pasta.filePath(QStringLiteral("quadrado.obj"));
    {
        QFile arquivo(modelo);
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write("v 0 0 0\nv 2 0 0\nv 2 1 0\nv 0 1 0\nf 1 2 3 4\n");
    }
    auto importa = [&](bool ajustar) {
        return [=](QDialog& dialogo) {
            auto& caixa = TesteUi::Controle<QCheckBox>(dialogo, QStringLiteral("CheckBoxAjustar"));
            EXPECT_EQ(caixa.text(), QString::fromUtf8("Ajustar à window"));
            caixa.setChecked(ajustar);
            auto& arquivos = static_cast<QFileDialog&>(dialogo);
            // The name typed, then Enter, as the user does.
            auto& nome = TesteUi::Controle<QLineEdit>(arquivos, QStringLiteral("fileNameEdit"));
            nome.setText(modelo);
            QTest::keyClick(&nome, Qt::Key_Return);
            EXPECT_EQ(arquivos.result(), QDialog::Accepted) << arquivos.selectedFiles().join(' ').toStdString();
        };
    };
    Executa([&] { Acao("ActionImportarObj").trigger(); }, {importa(false)});
    ASSERT_EQ(Cena().NumObjetos(), 3);
    EXPECT_FALSE(Form().AjusteAoImportar());
    EXPECT_EQ(Form().statusBar()->currentMessage(), "1 objeto importado");
    EXPECT_EQ(dynamic_cast<const TObjeto3d&>(Cena().DisplayFile(3)).ObterVertice(2).X, 2) << "as in the file";

    Executa([&] { Acao("ActionImportarObj").trigger(); }, {[&](QDialog& dialogo) {
                EXPECT_FALSE(TesteUi::Controle<QCheckBox>(dialogo, QStringLiteral("CheckBoxAjustar")).isChecked())
                    << "as it was last left";
                importa(true)(dialogo);
            }});
    ASSERT_EQ(Cena().NumObjetos(), 4);
    EXPECT_TRUE(Form().AjusteAoImportar());
    // 0.9 · 233 / 1 = 209.7: the width 2 fills 420 of 466.
    EXPECT_EQ(Form().statusBar()->currentMessage(), "1 objeto importado, escala 210");
    EXPECT_EQ(dynamic_cast<const TObjeto3d&>(Cena().DisplayFile(4)).ObterVertice(2).X, 210);
    EXPECT_TRUE(QSettings(QStringLiteral("QTZ8270"), QStringLiteral("qtz8270")).value("importacao/ajustar").toBool());
}

}  // namespace
