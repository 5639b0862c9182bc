#include <QGroupBox>
#include <QImage>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <gtest/gtest.h>

#include "tests/ui/uTesteUi.h"
#include "ui/uFormTransformarObjetos.h"
#include "ui/uMain.h"

namespace {

using TesteUi::Controle;

// The lines of the group box's frame, as drawn: the rectangle from the top line to
// the bottom one and from the left line to the right one. Found in the box painted
// alone, without its items, along the middle column and the middle row; the title
// lies at the left, clear of the middle column.
QRect LinhasDaMoldura(QGroupBox& grupo) {
    QImage caixa(grupo.size(), QImage::Format_RGB32);
    grupo.render(&caixa, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    const QRgb fundo = caixa.pixel(caixa.width() / 2, 0);
    const auto linha = [&](int x, int y) { return caixa.pixel(x, y) != fundo; };
    QRect moldura;
    const int meio = caixa.width() / 2;
    for (int y = 0; y < caixa.height(); ++y)
        if (linha(meio, y)) {
            if (moldura.isNull()) moldura.setTop(y);
            moldura.setBottom(y);
        }
    const int altura = moldura.center().y();
    for (int x = caixa.width() - 1; x >= 0; --x)
        if (linha(x, altura)) moldura.setLeft(x);
    for (int x = 0; x < caixa.width(); ++x)
        if (linha(x, altura)) moldura.setRight(x);
    return moldura;
}

// Every item lies within the frame, none across one of its lines or over another
// item, each tall enough for its whole indicator.
void ConfereItensDentroDaMoldura(QGroupBox& grupo) {
    SCOPED_TRACE(grupo.objectName().toStdString());
    const QRect moldura = LinhasDaMoldura(grupo);
    ASSERT_GT(moldura.height(), 2) << "no frame found";
    const QList<QRadioButton*> itens = grupo.findChildren<QRadioButton*>();
    ASSERT_FALSE(itens.isEmpty());
    for (const QRadioButton* item : itens) {
        SCOPED_TRACE(item->text().toStdString());
        const QRect r = item->geometry();
        EXPECT_TRUE(moldura.contains(r)) << "frame " << moldura.top() << " to " << moldura.bottom() << ", item "
                                         << r.top() << " to " << r.bottom();
        EXPECT_GE(r.height(), item->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, item));
        for (const QRadioButton* outro : itens) {
            if (outro != item) {
                EXPECT_FALSE(r.intersects(outro->geometry())) << outro->text().toStdString();
            }
        }
    }
}

TEST(GrupoOpcoes, TheRotationTabsItemsLieInsideTheirFrames) {
    TFormTransform dialogo;
    dialogo.show();
    auto& abas = Controle<QTabWidget>(dialogo, QStringLiteral("PageControlTransform"));
    abas.setCurrentWidget(&Controle<QWidget>(dialogo, QStringLiteral("TabSheetRotacao")));
    for (const char* nome : {"RadioGroupTipoRotacao", "RadioGroupEixoRotacao"})
        ConfereItensDentroDaMoldura(Controle<QGroupBox>(dialogo, QString::fromLatin1(nome)));
}

TEST(GrupoOpcoes, TheProjectionsItemsLieInsideTheirFrame) {
    TFormMain form;
    form.show();
    ConfereItensDentroDaMoldura(
        Controle<QGroupBox>(Controle<QGroupBox>(form, QStringLiteral("GroupBox1")), QStringLiteral("RadioGroup1")));
}

}  // namespace
