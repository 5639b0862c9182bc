/*
 * Adds the help menu to a window's menu bar, with one item that shows a manual form created once
 * and kept as the window's child, and another that builds a modal "about" box afresh at each use.
 */
#include "ui/uMenuAjuda.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>

#include "ui/uFormManual.h"

namespace {

// The box lives on the stack: exec runs its own event loop until the user closes it, and the box
// is gone on return.
void MostraSobre(QWidget& janela) {
    QMessageBox sobre(
        QMessageBox::NoIcon, QCoreApplication::translate("TMenuAjuda", "Sobre o QTZ8270"),
        QCoreApplication::translate("TMenuAjuda",
                                    "<p><b>QTZ8270 %1</b></p>"
                                    "<p>Bancada de computação gráfica: pontos, retas, polígonos, curvas de "
                                    "Bézier e B-spline, sólidos em wireframe e superfícies bicúbicas, vistos "
                                    "pelo pipeline de visualização.</p>"
                                    "<p>Licença MIT (Expat): livre para usar, copiar, modificar e distribuir, "
                                    "sem garantia. Veja /usr/share/doc/qtz8270/copyright.</p>")
            .arg(QStringLiteral(QTZ8270_VERSAO)),
        QMessageBox::Ok, &janela);
    sobre.setObjectName(QStringLiteral("FormSobre"));
    sobre.setTextFormat(Qt::RichText);
    // Replaces the absent standard icon with the window's own, at most 64 pixels a side.
    sobre.setIconPixmap(janela.windowIcon().pixmap(64, 64));
    sobre.exec();
}

}  // namespace

void CriaMenuAjuda(QMainWindow& janela) {
    QMenu* ajuda = janela.menuBar()->addMenu(QCoreApplication::translate("TMenuAjuda", "Aj&uda"));
    auto* manual = new TFormManual(&janela);  // a child of the window, kept for every showing
    QAction* abre = ajuda->addAction(QCoreApplication::translate("TMenuAjuda", "&Manual"));
    abre->setObjectName(QStringLiteral("ActionManual"));
    abre->setShortcuts(QKeySequence::HelpContents);
    QObject::connect(abre, &QAction::triggered, manual, &TFormManual::Mostra);
    QAction* sobre = ajuda->addAction(QCoreApplication::translate("TMenuAjuda", "&Sobre"));
    sobre->setObjectName(QStringLiteral("ActionSobre"));
    // The window is also the connection's context, so the connection ends with it and the captured
    // reference is never used after it is destroyed.
    QObject::connect(sobre, &QAction::triggered, &janela, [&janela] { MostraSobre(janela); });
}
