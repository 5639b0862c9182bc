/*
 * Loads the built-in Markdown manual into a text browser once, in the constructor; Mostra then
 * just brings that same window forward, so the reader's place is kept.
 */
#include "ui/uFormManual.h"

#include <QFile>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "ui/uTela.h"

namespace {

QString Manual() {
    QFile arquivo(QStringLiteral(":/qtz8270/manual.md"));
    // If the resource cannot be opened the text is empty and the window shows blank.
    return arquivo.open(QIODevice::ReadOnly) ? QString::fromUtf8(arquivo.readAll()) : QString();
}

}  // namespace

TFormManual::TFormManual(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormManual"));
    setWindowTitle(tr("Manual do QTZ8270"));
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    texto_ = new QTextBrowser(this);
    texto_->setObjectName(QStringLiteral("TextoManual"));
    texto_->setOpenExternalLinks(true);
    texto_->setMarkdown(Manual());
    layout->addWidget(texto_);
    DimensionaNaTela(*this, {720, 800});
}

void TFormManual::Mostra() {
    show();
    raise();
    activateWindow();
}
