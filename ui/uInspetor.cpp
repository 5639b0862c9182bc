/*
 * Keeps the scene's recording on the object selected in the list: a new selection goes to
 * Rastreia, then redesenha_ redraws, which comes back to Atualiza to show the passages.
 */
#include "ui/uInspetor.h"

#include <QListWidget>

#include "ui/uFormRastro.h"

TInspetor::TInspetor(TCena& cena, const TViewport& viewport, QListWidget& lista, QWidget& janela,
                     std::function<void()> redesenha)
    : QObject(&janela), cena_(cena), viewport_(viewport), lista_(lista), redesenha_(std::move(redesenha)),
      formulario_(new TFormRastro(&janela)) {
    connect(&lista_, &QListWidget::itemSelectionChanged, this, [this] {
        if (formulario_->isVisible()) SegueSelecao();
    });
    connect(formulario_, &QDialog::finished, this, [this] { Fecha(); });
}

void TInspetor::Mostra() {
    // The form is shown first because Atualiza does nothing while it is hidden, and the redraw
    // that SegueSelecao asks for would leave it unfilled.
    formulario_->show();
    formulario_->raise();
    SegueSelecao();
}

void TInspetor::SegueSelecao() {
    const QList<QListWidgetItem*> selecionados = lista_.selectedItems();
    const int slot = selecionados.isEmpty() ? 0 : lista_.row(selecionados.front()) + 1;
    cena_.Rastreia(slot == 0 ? nullptr : &cena_.DisplayFile(slot));
    redesenha_();
}

void TInspetor::Fecha() {
    cena_.Rastreia(nullptr);  // nothing more to record
}

void TInspetor::Atualiza() {
    if (formulario_->isVisible()) formulario_->Atualiza(cena_, viewport_);
}
