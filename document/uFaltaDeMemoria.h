#pragma once
#include <QString>
#include <new>

// What a command says when memory runs out: that nothing was changed, naming the
// file when it was one's command.
void MostraFaltaDeMemoria(const QString& arquivo = {});

// Runs a command that changes nothing before it has everything it needs (building an
// object from a dialog, say); out of memory, shows the message and gives false.
template <class Comando>
bool SemFaltarMemoria(Comando comando) {
    try {
        comando();
        return true;
    } catch (const std::bad_alloc&) {
        MostraFaltaDeMemoria();
        return false;
    }
}
