/*
 * Reports exhausted memory in a message, or on stderr when building or showing that message throws
 * bad_alloc again.
 */
#include "document/uFaltaDeMemoria.h"

#include <QCoreApplication>
#include <cstdio>

#include "files/uNomeDoSistema.h"
#include "platform/uMensagem.h"

void MostraFaltaDeMemoria(const QString& arquivo) {
    try {
        // A free function has no tr, so the context is named here; an empty arquivo gets the
        // sentence without a file.
        MostraMensagem((arquivo.isEmpty()
                            ? QCoreApplication::translate("TDocumento", "Memória insuficiente: nada foi alterado.")
                            : QCoreApplication::translate("TDocumento", "Memória insuficiente para %1: nada foi alterado.")
                                  .arg(NomeLegivel(arquivo)))
                           .toStdString());
    } catch (const std::bad_alloc&) {
        // Not even the message box fits: the least that can still be said.
        std::fputs("Memória insuficiente.\n", stderr);
    }
}
