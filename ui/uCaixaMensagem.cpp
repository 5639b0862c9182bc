#include "ui/uCaixaMensagem.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/uMensagem.h"

void InstalaCaixaDeMensagem() {
    DefineMostraMensagem([](const std::string& texto) {
        // Over whatever window is in front, a dialog included; the box lives only
        // as long as it is shown.
        QWidget* dono = QApplication::activeModalWidget();
        if (dono == nullptr) dono = QApplication::activeWindow();
        QMessageBox caixa(QMessageBox::NoIcon, QCoreApplication::applicationName(), QString::fromStdString(texto),
                          QMessageBox::Ok, dono);
        caixa.setTextFormat(Qt::PlainText);
        caixa.setWindowModality(Qt::ApplicationModal);
        caixa.exec();
    });
}
