// The main window's files: the scene file, OBJ models, the picture, and the question
// about unsaved work that comes before anything would drop it.
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include "platform/uMensagem.h"
#include "files/uArquivoCena.h"
#include "files/uArquivoObj.h"
#include "document/uCenaInicial.h"
#include "files/uErroArquivo.h"
#include "raster/uExportaImagem.h"
#include "files/uImportacao.h"
#include "ui/uMain.h"
#include "history/uPassoDisplayFile.h"

namespace {

const QString FiltroCena = QStringLiteral("Cenas do QTZ8270 (*.qtz)");
const QString FiltroObj = QStringLiteral("Modelos OBJ (*.obj)");
const QString FiltroPng = QStringLiteral("Imagens PNG (*.png)");
const QString FiltroSvg = QStringLiteral("Imagens SVG (*.svg)");

// Runs a file operation; its failure is shown to the user and gives false.
template <class Operacao>
bool SemFalha(Operacao operacao) {
    try {
        operacao();
        return true;
    } catch (const TErroArquivo& erro) {
        MostraMensagem(erro.what());
        return false;
    }
}

}  // namespace

bool TFormMain::AbreCena(const QString& caminho) {
    if (!SemFalha([&] { AplicaConteudo(LeCena(caminho), cena_); })) return false;
    ComecaHistoria(caminho);
    return true;
}

bool TFormMain::SalvaCena(const QString& caminho) {
    if (!SemFalha([&] { GravaCena(caminho, cena_); })) return false;
    historico_.setClean();
    DefineArquivo(caminho);
    return true;
}

bool TFormMain::ImportaObj(const QString& caminho) {
    std::vector<std::unique_ptr<TObjeto>> objetos;
    if (!SemFalha([&] { objetos = LeObj(caminho); })) return false;
    const int slot = cena_.NumObjetos() + 1, quantidade = static_cast<int>(objetos.size());
    if (quantidade == 0) return true;
    ImportaModelo(std::move(objetos), cena_, ajusteAoImportar_);
    Registra(TPassoDisplayFile::Inclusao(QStringLiteral("Importar OBJ"), cena_, *this, slot, quantidade));
    EntradasIncluidas(slot, quantidade);
    Redesenha();
    return true;
}

bool TFormMain::ExportaObj(const QString& caminho) {
    return SemFalha([&] { GravaObj(caminho, cena_); });
}

bool TFormMain::ExportaImagem(const QString& caminho) {
    return SemFalha([&] { ::ExportaImagem(caminho, cena_, viewport_); });
}

bool TFormMain::AbreArquivo(const QString& caminho) {
    return EModeloObj(caminho) ? ImportaObj(caminho) : AbreCena(caminho);
}

void TFormMain::ComecaHistoria(const QString& arquivo) {
    historico_.clear();
    DefineArquivo(arquivo);
    ProjecaoRestaurada();
    AtualizaLista();
    Redesenha();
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

bool TFormMain::Salva() { return arquivo_.isEmpty() ? SalvaComo() : SalvaCena(arquivo_); }

bool TFormMain::SalvaComo() {
    const QString caminho = PedeArquivo(QStringLiteral("Salvar cena como"), {FiltroCena}, true);
    return !caminho.isEmpty() && SalvaCena(caminho);
}

QString TFormMain::PedeArquivo(const QString& titulo, const QStringList& filtros, bool gravar) {
    QFileDialog dialogo(this, titulo, arquivo_.isEmpty() ? QString() : QFileInfo(arquivo_).path());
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
    MontaCenaInicial(cena_, viewport_);
    ComecaHistoria({});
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
