/*
 * Shows the window, then leaves the file, its name captured by copy, to the event loop.
 */
#include "ui/uInicio.h"

#include <QTimer>

#include "ui/uMain.h"

void MostraAoIniciar(TFormMain& formMain, const QString& arquivo) {
    formMain.show();
    if (!arquivo.isEmpty())
        QTimer::singleShot(0, &formMain, [&formMain, arquivo] { formMain.AbreArquivo(arquivo); });
}
