// The main window's files: the scene file, OBJ models, the picture, the recent and
// the dropped files, and the question about unsaved work that comes before anything
// would drop it.
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QUrl>

#include "files/uImportacao.h"
#include "ui/uArquivosRecentes.h"
#include "ui/uFormatacao.h"
#include "ui/uMain.h"

namespace {

// PedeArquivo cuts the default suffix out of these texts, so a translation has to keep one
// pattern, closed by a parenthesis at the very end.
QString FiltroCena() { return TFormMain::tr("Cenas do QTZ8270 (*.qtz)"); }
QString FiltroObj() { return TFormMain::tr("Modelos OBJ (*.obj)"); }
QString FiltroPng() { return TFormMain::tr("Imagens PNG (*.png)"); }
QString FiltroSvg() { return TFormMain::tr("Imagens SVG (*.svg)"); }

// The user's choices kept from one run to the next.
QSettings Preferencias() { return QSettings(QStringLiteral("QTZ8270"), QStringLiteral("qtz8270")); }
// The key is shared by LePreferencias and ActionImportarObjClick; changing it would lose the
// choice users have already stored.
const QString ChaveAjuste = QStringLiteral("importacao/ajustar");

// How long the status bar says what a command did.
constexpr int TempoDoAviso = 10000;

// The scales the picture's dialog offers, in pixels per pixel of the view.
constexpr int EscalasOferecidas[] = {1, 2, 4};

// The local files of a drag that this window takes: scenes and models.
QStringList ArquivosAceitos(const QMimeData* dados) {
    QStringList arquivos;
    if (dados == nullptr) return arquivos;
    for (const QUrl& url : dados->urls()) {
        // The suffix is put in lower case, so Casa.OBJ is taken like casa.obj. Other files of the
        // same drag are left out without refusing the rest.
        const QString sufixo = QFileInfo(url.toLocalFile()).suffix().toLower();
        if (url.isLocalFile() && (sufixo == QLatin1StringView("qtz") || sufixo == QLatin1StringView("obj")))
            arquivos << url.toLocalFile();
    }
    return arquivos;
}

// What an import brought in, and at what scale it was fitted.
QString Importados(int quantidade, std::optional<double> escala) {
    QString texto =
        quantidade == 1 ? TFormMain::tr("1 objeto importado") : TFormMain::tr("%1 objetos importados").arg(quantidade);
    // The scale is absent when there is none to tell, and the text then ends at the count.
    if (escala) texto += TFormMain::tr(", escala ") + FormataGeral(*escala);
    return texto;
}

}  // namespace

// The notice of an earlier success can stay up for ten seconds; clearing it on failure keeps it
// from being read as the result of this command.
void TFormMain::Informa(bool feito, const QString& texto) {
    if (feito)
        statusBar()->showMessage(texto, TempoDoAviso);
    else
        statusBar()->clearMessage();
}

bool TFormMain::AbreCena(const QString& caminho) {
    const bool aberta = documento_.AbreCena(caminho);
    // A scene that failed to open does not join the recent files. SalvaCena and ImportaObj keep
    // the same rule, while the exports add nothing to that list.
    if (aberta) recentes_->Acrescenta(caminho);
    Informa(aberta, tr("Cena aberta de %1").arg(QDir::toNativeSeparators(caminho)));
    return aberta;
}

bool TFormMain::SalvaCena(const QString& caminho) {
    const bool salva = documento_.SalvaCena(caminho);
    if (salva) recentes_->Acrescenta(caminho);
    Informa(salva, tr("Cena salva em %1").arg(QDir::toNativeSeparators(caminho)));
    return salva;
}

bool TFormMain::ImportaObj(const QString& caminho) {
    // An import adds to the scene, so the number brought in is the difference: 5 objects before
    // and 8 after are told as 3 imported.
    const int antes = Cena().NumObjetos();
    const bool importado = documento_.ImportaObj(caminho);
    if (importado) recentes_->Acrescenta(caminho);
    Informa(importado, Importados(Cena().NumObjetos() - antes, documento_.EscalaDaImportacao()));
    return importado;
}

bool TFormMain::ExportaObj(const QString& caminho) {
    const bool exportado = documento_.ExportaObj(caminho);
    Informa(exportado, tr("Modelo exportado em %1").arg(QDir::toNativeSeparators(caminho)));
    return exportado;
}

bool TFormMain::ExportaImagem(const QString& caminho, int escala) {
    const bool exportada = documento_.ExportaImagem(caminho, escala);
    Informa(exportada, tr("Imagem exportada em %1").arg(QDir::toNativeSeparators(caminho)));
    return exportada;
}

bool TFormMain::AbreArquivo(const QString& caminho) {
    // Nothing is asked here about unsaved changes. Callers that may find a modified scene go
    // through AbreEscolhido or ask PodeDescartar themselves.
    return EModeloObj(caminho) ? ImportaObj(caminho) : AbreCena(caminho);
}

void TFormMain::AbreEscolhido(const QString& caminho) {
    // A model is added to the current scene and loses no work, so the question is kept for a
    // scene, which replaces it.
    if (EModeloObj(caminho))
        ImportaObj(caminho);
    else if (PodeDescartar())
        AbreCena(caminho);
}

void TFormMain::dragEnterEvent(QDragEnterEvent* evento) {
    // Unless the proposed action is accepted here, Qt does not deliver the drop to the window.
    if (!ArquivosAceitos(evento->mimeData()).isEmpty()) evento->acceptProposedAction();
}

void TFormMain::dropEvent(QDropEvent* evento) {
    const QStringList arquivos = ArquivosAceitos(evento->mimeData());
    if (arquivos.isEmpty()) return;
    evento->acceptProposedAction();
    // Files are taken in the order of the drag, so a scene that comes after a model replaces what
    // was just imported, once the question is answered. Cancelling there skips that scene alone
    // and goes on with the next file.
    for (const QString& arquivo : arquivos) AbreEscolhido(arquivo);
}

void TFormMain::closeEvent(QCloseEvent* evento) {
    if (PodeDescartar())
        evento->accept();
    else
        evento->ignore();
}

bool TFormMain::PodeDescartar() {
    if (!Modificada()) return true;
    QMessageBox pergunta(QMessageBox::Question, QCoreApplication::applicationName(),
                         tr("A cena foi modificada. Deseja salvar as alterações?"),
                         QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    pergunta.button(QMessageBox::Save)->setText(tr("Salvar"));
    pergunta.button(QMessageBox::Discard)->setText(tr("Descartar"));
    pergunta.button(QMessageBox::Cancel)->setText(tr("Cancelar"));
    pergunta.setDefaultButton(QMessageBox::Save);
    pergunta.setEscapeButton(QMessageBox::Cancel);
    switch (pergunta.exec()) {
        // Choosing to save counts as consent only if the file was written: a cancelled file dialog
        // or a failed save gives false, and the caller drops nothing.
        case QMessageBox::Save: return Salva();
        case QMessageBox::Discard: return true;
        default: return false;  // Cancel, or the box closed some other way
    }
}

bool TFormMain::Salva() {
    const QString& arquivo = documento_.Arquivo();
    // A scene that has no file yet needs a name first, so saving becomes saving as.
    return arquivo.isEmpty() ? SalvaComo() : SalvaCena(arquivo);
}

bool TFormMain::SalvaComo() {
    const QString caminho = PedeArquivo(tr("Salvar cena como"), {FiltroCena()}, true);
    return !caminho.isEmpty() && SalvaCena(caminho);
}

QString TFormMain::PedeArquivo(const QString& titulo, const QStringList& filtros, bool gravar, QWidget* extra) {
    const QString& arquivo = documento_.Arquivo();
    // The dialog starts in the folder of the scene's file; with no file, the empty path leaves the
    // choice to Qt.
    QFileDialog dialogo(this, titulo, arquivo.isEmpty() ? QString() : QFileInfo(arquivo).path());
    dialogo.setNameFilters(filtros);
    // Below the dialog's own fields, which only Qt's own dialog lets one add to; lent
    // to the dialog while it is shown.
    auto* grade = extra != nullptr ? qobject_cast<QGridLayout*>(dialogo.layout()) : nullptr;
    if (extra != nullptr) dialogo.setOption(QFileDialog::DontUseNativeDialog);
    // The control takes a new row under the existing ones, from the second column on. Adding it to
    // the layout also makes it a child of the dialog, which is undone after exec().
    if (grade != nullptr) grade->addWidget(extra, grade->rowCount(), 0, 1, grade->columnCount());
    dialogo.setAcceptMode(gravar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialogo.setFileMode(gravar ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // A name typed without a suffix takes that of the chosen filter.
    auto sufixo = [&dialogo](const QString& filtro) {
        // From Imagens PNG (*.png) the part after the last *. is png), and chopping one character
        // leaves png.
        const qsizetype ponto = filtro.lastIndexOf(QStringLiteral("*."));
        dialogo.setDefaultSuffix(filtro.mid(ponto + 2).chopped(1));
    };
    if (gravar) {
        // filterSelected tells only of later changes, so the first filter's suffix is set by hand;
        // it is also needed for the proposed name below.
        sufixo(filtros.front());
        connect(&dialogo, &QFileDialog::filterSelected, &dialogo, sufixo);
        // The scene's own name, or "cena", with the suffix of what is written.
        const QString base = arquivo.isEmpty() ? tr("cena") : QFileInfo(arquivo).completeBaseName();
        // completeBaseName() drops only the last suffix: for casa.v2.qtz, exported as PNG, the
        // name proposed is casa.v2.png. With no file it is cena.png.
        dialogo.selectFile(base + QLatin1Char('.') + dialogo.defaultSuffix());
    }
    const bool escolhido = dialogo.exec() == QDialog::Accepted && !dialogo.selectedFiles().isEmpty();
    // The control belongs to the caller, which keeps it on the stack. It has to leave the dialog
    // before the dialog is destroyed, or the dialog would delete it as its child; the caller can
    // then still read its state.
    if (grade != nullptr) {
        grade->removeWidget(extra);
        extra->setParent(nullptr);
    }
    return escolhido ? dialogo.selectedFiles().front() : QString();
}

void TFormMain::ActionNovoClick() {
    // The question comes before anything is touched, so Cancel leaves the scene as it is.
    if (!PodeDescartar()) return;
    documento_.Novo();
}

void TFormMain::ActionAbrirClick() {
    // Asked before the file dialog. Changes dropped here are lost only when AbreCena runs, so
    // cancelling the file dialog still keeps the scene.
    if (!PodeDescartar()) return;
    const QString caminho = PedeArquivo(tr("Abrir cena"), {FiltroCena()}, false);
    if (!caminho.isEmpty()) AbreCena(caminho);
}

void TFormMain::ActionImportarObjClick() {
    // The dialog asks whether to fit the model too, as it was last answered.
    QCheckBox ajustar(tr("Ajustar à window"));
    ajustar.setObjectName(QStringLiteral("CheckBoxAjustar"));
    ajustar.setChecked(AjusteAoImportar());
    const QString caminho = PedeArquivo(tr("Importar modelo OBJ"), {FiltroObj()}, false, &ajustar);
    // Cancelling forgets the state of the check box too: neither the document's setting nor the
    // stored preference changes.
    if (caminho.isEmpty()) return;
    // The setting has to reach the document before ImportaObj, which takes no argument for it. The
    // preference is stored whether or not the import then succeeds.
    DefineAjusteAoImportar(ajustar.isChecked());
    Preferencias().setValue(ChaveAjuste, ajustar.isChecked());
    ImportaObj(caminho);
}

// With nothing stored yet, models are fitted.
void TFormMain::LePreferencias() { DefineAjusteAoImportar(Preferencias().value(ChaveAjuste, true).toBool()); }

void TFormMain::ActionExportarObjClick() {
    const QString caminho = PedeArquivo(tr("Exportar modelo OBJ"), {FiltroObj()}, true);
    if (!caminho.isEmpty()) ExportaObj(caminho);
}

void TFormMain::ActionExportarImagemClick() {
    // The row lives on the stack and owns its label and combo box. PedeArquivo only borrows it, so
    // the chosen scale can still be read after the dialog is gone.
    QWidget linha;
    auto* layout = new QHBoxLayout(&linha);  // these are the line's children
    layout->setContentsMargins(0, 0, 0, 0);
    auto* escala = new QComboBox(&linha);
    escala->setObjectName(QStringLiteral("ComboBoxEscala"));
    auto* rotulo = new QLabel(tr("Escala do PNG:"), &linha);
    rotulo->setBuddy(escala);
    layout->addWidget(rotulo);
    layout->addWidget(escala, 1);
    // The number travels as the item's data, so the export does not depend on the translated text:
    // the entry 2× carries 2.
    for (const int vezes : EscalasOferecidas)
        escala->addItem(vezes == 1 ? tr("1× (os pixels da vista)") : tr("%1×").arg(vezes), vezes);
    escala->setToolTip(
        tr("Um PNG com esse tanto de pixels por pixel da vista, para impressão; as "
           "linhas ficam de um pixel. Um SVG é o mesmo em qualquer escala"));
    const QString caminho = PedeArquivo(tr("Exportar imagem"), {FiltroPng(), FiltroSvg()}, true, &linha);
    // The scale is passed whatever the suffix; it makes no difference to an SVG.
    if (!caminho.isEmpty()) ExportaImagem(caminho, escala->currentData().toInt());
}
