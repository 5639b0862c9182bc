// The main window's files: the scene file, OBJ models, the picture, and the question
// about unsaved work that comes before anything would drop it.
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include "ui/uMain.h"

namespace {

const QString FiltroCena = QStringLiteral("Cenas do QTZ8270 (*.qtz)");
const QString FiltroObj = QStringLiteral("Modelos OBJ (*.obj)");
const QString FiltroPng = QStringLiteral("Imagens PNG (*.png)");
const QString FiltroSvg = QStringLiteral("Imagens SVG (*.svg)");

}  // namespace

void TFormMain::closeEvent(QCloseEvent* evento) {
    if (PodeDescartar())
        evento->accept();
    else
        evento->ignore();
}

bool TFormMain::PodeDescartar() {
    if (!Modificada()) return true;
    QMessageBox pergunta(QMessageBox::Question, QCoreApplication::applicationName(),
                         QStringLiteral("A cena foi modificada. Deseja salvar as alterações?"),
                         QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    pergunta.button(QMessageBox::Save)->setText(QStringLiteral("Salvar"));
    pergunta.button(QMessageBox::Discard)->setText(QStringLiteral("Descartar"));
    pergunta.button(QMessageBox::Cancel)->setText(QStringLiteral("Cancelar"));
    pergunta.setDefaultButton(QMessageBox::Save);
    pergunta.setEscapeButton(QMessageBox::Cancel);
    switch (pergunta.exec()) {
        case QMessageBox::Save: return Salva();
        case QMessageBox::Discard: return true;
        default: return false;  // Cancel, or the box closed some other way
    }
}

bool TFormMain::Salva() {
    const QString& arquivo = documento_.Arquivo();
    return arquivo.isEmpty() ? SalvaComo() : SalvaCena(arquivo);
}

bool TFormMain::SalvaComo() {
    const QString caminho = PedeArquivo(QStringLiteral("Salvar cena como"), {FiltroCena}, true);
    return !caminho.isEmpty() && SalvaCena(caminho);
}

QString TFormMain::PedeArquivo(const QString& titulo, const QStringList& filtros, bool gravar) {
    const QString& arquivo = documento_.Arquivo();
    QFileDialog dialogo(this, titulo, arquivo.isEmpty() ? QString() : QFileInfo(arquivo).path());
    dialogo.setNameFilters(filtros);
    dialogo.setAcceptMode(gravar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialogo.setFileMode(gravar ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // A name typed without a suffix takes that of the chosen filter.
    auto sufixo = [&dialogo](const QString& filtro) {
        const qsizetype ponto = filtro.lastIndexOf(QStringLiteral("*."));
        dialogo.setDefaultSuffix(filtro.mid(ponto + 2).chopped(1));
    };
    if (gravar) {
        sufixo(filtros.front());
        connect(&dialogo, &QFileDialog::filterSelected, &dialogo, sufixo);
    }
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return {};
    return dialogo.selectedFiles().front();
}

void TFormMain::ActionNovoClick() {
    if (!PodeDescartar()) return;
    documento_.Novo();
}

void TFormMain::ActionAbrirClick() {
    if (!PodeDescartar()) return;
    const QString caminho = PedeArquivo(QStringLiteral("Abrir cena"), {FiltroCena}, false);
    if (!caminho.isEmpty()) AbreCena(caminho);
}

void TFormMain::ActionImportarObjClick() {
    const QString caminho = PedeArquivo(QStringLiteral("Importar modelo OBJ"), {FiltroObj}, false);
    if (!caminho.isEmpty()) ImportaObj(caminho);
}

void TFormMain::ActionExportarObjClick() {
    const QString caminho = PedeArquivo(QStringLiteral("Exportar modelo OBJ"), {FiltroObj}, true);
    if (!caminho.isEmpty()) ExportaObj(caminho);
}

void TFormMain::ActionExportarImagemClick() {
    const QString caminho = PedeArquivo(QStringLiteral("Exportar imagem"), {FiltroPng, FiltroSvg}, true);
    if (!caminho.isEmpty()) ExportaImagem(caminho);
}
