/*
 * Keeps one replaceable handler for messages; while it is empty they go to standard error.
 */
#include "platform/uMensagem.h"

#include <iostream>
#include <utility>

namespace {
std::function<void(const std::string&)>& Mostrador() {
    // Built at the first call, so static initialisers elsewhere can already use it.
    static std::function<void(const std::string&)> mostrador;
    return mostrador;
}
}  // namespace

void MostraMensagem(const std::string& texto) {
    if (Mostrador())
        Mostrador()(texto);
    else
        std::cerr << texto << '\n';
}

void DefineMostraMensagem(std::function<void(const std::string&)> mostrador) {
    Mostrador() = std::move(mostrador);
}
