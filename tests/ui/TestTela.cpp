#include <QAction>
#include <QDialog>
#include <QFile>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include "tests/ui/uFormMainTeste.h"
#include "ui/uFormManual.h"
#include "ui/uTela.h"

// Windows on a screen smaller than they would be: the headless screen of the tests
// is 800 × 600.
namespace {

QRect Disponivel(const QWidget& janela) { return janela.screen()->availableGeometry(); }

// A size asked for, as a whole (w, h) or as so many times the screen's (-k).
struct TCasoTela {
    int largura, altura;
};

TEST(Tela, AWindowGetsTheSizeAskedForOrTheScreensAndLiesWhollyOnIt) {
    const TCasoTela casos[] = {{300, 200}, {-2, 200}, {300, -2}, {-3, -3}};
    for (const TCasoTela& caso : casos) {
        SCOPED_TRACE(::testing::PrintToString(std::pair(caso.largura, caso.altura)));
        QWidget janela;
        const QRect area = Disponivel(janela);
        auto pedido = [](int valor, int tela) { return valor < 0 ? -valor * tela : valor; };
        DimensionaNaTela(janela, {pedido(caso.largura, area.width()), pedido(caso.altura, area.height())});
        CentraNaTela(janela);
        EXPECT_EQ(janela.size(), QSize(caso.largura < 0 ? area.width() : caso.largura,
                                       caso.altura < 0 ? area.height() : caso.altura));
        // Centred where it fits; filling the screen, and so wholly on it, where it does not.
        const QPoint centro = QRect(janela.pos(), janela.size()).center();
        EXPECT_LE(std::abs(centro.x() - area.center().x()), 1);
        EXPECT_LE(std::abs(centro.y() - area.center().y()), 1);
        EXPECT_TRUE(area.contains(QRect(janela.pos(), janela.size())));
    }
}

TEST(Tela, TheManualIsThePageOfTheRepositoryShownFromItsMarkdown) {
    QWidget dono;
    TFormManual manual(&dono);
    EXPECT_EQ(manual.objectName(), "FormManual");
    EXPECT_FALSE(manual.isModal());
    QFile pagina(QStringLiteral(QTZ8270_DOCS "/manual.md"));
    ASSERT_TRUE(pagina.open(QIODevice::ReadOnly));
    QFile embutida(QStringLiteral(":/qtz8270/manual.md"));
    ASSERT_TRUE(embutida.open(QIODevice::ReadOnly));
    EXPECT_EQ(embutida.readAll(), pagina.readAll());
    const auto& texto = TesteUi::Controle<QTextBrowser>(manual, QStringLiteral("TextoManual"));
    EXPECT_TRUE(texto.toPlainText().startsWith(QStringLiteral("Manual do QTZ8270")));
    EXPECT_TRUE(texto.toPlainText().contains(QStringLiteral("--exportar-imagem")));
    EXPECT_TRUE(Disponivel(manual).contains(QRect(QPoint(), manual.size()).translated(Disponivel(manual).topLeft())));
}

TEST(Tela, TheWindowsIconIsBuiltIntoTheProgram) {
    const QIcon icone(QStringLiteral(":/qtz8270/qtz8270.svg"));
    EXPECT_FALSE(icone.pixmap(64, 64).isNull());
}

using TelaMain = FormMainTeste;

TEST_F(TelaMain, TheInspectionWindowNeverOpensLargerThanTheScreen) {
    TesteUi::Controle<QAction>(Form(), QStringLiteral("ActionInspecionar")).trigger();
    auto& inspecao = TesteUi::Controle<QDialog>(Form(), QStringLiteral("FormInspecao"));
    ASSERT_TRUE(inspecao.isVisible());
    EXPECT_LE(inspecao.width(), Disponivel(inspecao).width());
    EXPECT_LE(inspecao.height(), Disponivel(inspecao).height());
}

}  // namespace

namespace {

// A window smaller than its panel, as on a small screen: the panel scrolls, and
// every control and the ViewPort keep their places and sizes in it.
TEST_F(TelaMain, WhereTheWindowIsSmallerThanThePanelThePanelScrolls) {
    auto& rolagem = TesteUi::Controle<QScrollArea>(Form(), QStringLiteral("RolagemPainel"));
    const QWidget& painel = *rolagem.widget();
    const QImage antes = Imagem();
    EXPECT_EQ(rolagem.verticalScrollBar()->maximum(), 0);
    Form().setMinimumSize(0, 0);
    Form().resize(400, 300);
    QCoreApplication::processEvents();
    EXPECT_EQ(painel.size(), QSize(703, 585));
    EXPECT_GT(rolagem.verticalScrollBar()->maximum(), 0);
    EXPECT_GT(rolagem.horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(Viewport().size(), QSize(ViewPort::Largura, ViewPort::Altura));
    EXPECT_EQ(Viewport().mapTo(&painel, QPoint(0, 0)), QPoint(201 + 24, 15));
    rolagem.verticalScrollBar()->setValue(rolagem.verticalScrollBar()->maximum());
    EXPECT_TRUE(Imagem() == antes);
}

}  // namespace
