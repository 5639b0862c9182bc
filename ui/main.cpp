#include <QApplication>

#include "ui/uMain.h"

int main(int argc, char** argv) {
    QApplication aplicacao(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QTZ8270"));
    TFormMain formMain;
    formMain.show();
    return QApplication::exec();
}
