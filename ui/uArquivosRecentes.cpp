#include "ui/uArquivosRecentes.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

#include "files/uNomeDoSistema.h"
#include "platform/uMensagem.h"

namespace {

const QString Chave = QStringLiteral("arquivosRecentes");

QSettings Configuracao() { return QSettings(QStringLiteral("QTZ8270"), QStringLiteral("qtz8270")); }

}  // namespace

TArquivosRecentes::TArquivosRecentes(QMenu& menu, std::function<void(const QString&)> abre)
    : QObject(&menu), menu_(menu.addMenu(tr("Abrir recen&te"))), abre_(std::move(abre)) {
    menu_->setObjectName(QStringLiteral("MenuRecentes"));
    // Filled as it opens: an item may not go while it is being chosen.
    connect(menu_, &QMenu::aboutToShow, this, &TArquivosRecentes::PreencheMenu);
    menu_->menuAction()->setEnabled(!Lista().isEmpty());
}

QStringList TArquivosRecentes::Lista() const { return Configuracao().value(Chave).toStringList(); }

void TArquivosRecentes::Acrescenta(const QString& caminho) {
    // The settings would give back another name for one that is not valid text.
    if (!NomeDeTexto(caminho)) return;
    const QString absoluto = QFileInfo(caminho).absoluteFilePath();
    QStringList lista = Lista();
    lista.removeAll(absoluto);
    lista.prepend(absoluto);
    Grava(lista.mid(0, Maximo));
}

void TArquivosRecentes::Grava(const QStringList& lista) {
    Configuracao().setValue(Chave, lista);
    menu_->menuAction()->setEnabled(!lista.isEmpty());
}

void TArquivosRecentes::PreencheMenu() {
    menu_->clear();
    const QStringList lista = Lista();
    for (qsizetype i = 0; i < lista.size(); ++i) {
        // The number is the item's key, as in every program's list of recent files.
        QAction* acao = menu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(lista[i]).fileName()));
        acao->setToolTip(lista[i]);
        acao->setStatusTip(lista[i]);
        connect(acao, &QAction::triggered, this, [this, caminho = lista[i]] { Escolhe(caminho); });
    }
}

void TArquivosRecentes::Escolhe(const QString& caminho) {
    if (QFileInfo(caminho).isFile()) {
        abre_(caminho);
        return;
    }
    QStringList lista = Lista();
    lista.removeAll(caminho);
    Grava(lista);
    MostraMensagem(tr("O arquivo \"%1\" não existe mais e saiu da lista de recentes.").arg(caminho).toStdString());
}
