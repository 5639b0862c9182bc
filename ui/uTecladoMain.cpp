#include "ui/uTecladoMain.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <array>

namespace {

// The controls of the menu panel in the order of the layout, group by group; the
// projection's items follow them.
constexpr std::array OrdemDoMenu{
    "ListDisplayFile", "btIncluir", "ButtonTranslada",
    "Button2", "Button4", "Button1", "Button6", "Button3", "Button5", "ButtonZoomIn", "ButtonZoomOut",  // "Window"
    "Edit1", "Button7", "Button8", "Button9"};  // "Rotação da Window"

}  // namespace

void DefineTecladoDoMain(QWidget& formMain) {
    // Looked up inside the panel: the dialogs have controls of the same names.
    const auto& menu = *formMain.findChild<QGroupBox*>(QStringLiteral("GroupBox1"));
    QList<QWidget*> ordem;
    for (const char* nome : OrdemDoMenu) ordem << menu.findChild<QWidget*>(QString::fromLatin1(nome));
    for (QRadioButton* item : menu.findChild<QGroupBox*>(QStringLiteral("RadioGroup1"))->findChildren<QRadioButton*>())
        ordem << item;
    for (qsizetype i = 1; i < ordem.size(); ++i) QWidget::setTabOrder(ordem[i - 1], ordem[i]);

    // Outside a dialog a button takes Enter only when it is an auto-default one.
    for (QPushButton* botao : menu.findChildren<QPushButton*>()) botao->setAutoDefault(true);
}
