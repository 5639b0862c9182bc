/*
 * Runs OK through two checks, fields first and then content, and records in done() how the dialog
 * ended.
 */
#include "ui/uDialogoConfirmado.h"

#include <QPushButton>

#include "platform/uMensagem.h"

void TDialogoConfirmado::done(int resultado) {
    // Set before QDialog::done, whose signals may lead a listener to ask Confirmado().
    confirmado_ = resultado == QDialog::Accepted;
    QDialog::done(resultado);
}

void TDialogoConfirmado::ConectaBotoes(QPushButton& ok, QPushButton& cancela) {
    ok.setDefault(true);
    connect(&ok, &QPushButton::clicked, this, &TDialogoConfirmado::Button1Click);
    connect(&cancela, &QPushButton::clicked, this, &QDialog::reject);
}

void TDialogoConfirmado::Button1Click() {
    if (!ValidaCampos())
        MostraMensagem(tr("Verifique os campos!").toStdString());
    else if (ConfereConteudo())
        accept();
}
