#pragma once
#include <string>
#include <vector>

#include "platform/uMensagem.h"

// The messages shown while it lives, in order, recorded instead of shown; when it
// goes, messages go back to the default (standard error). A test's fixture holds
// one, so that no test leaves its hook behind for the next.
class TMensagensCapturadas : public std::vector<std::string> {
public:
    TMensagensCapturadas() {
        DefineMostraMensagem([this](const std::string& texto) { push_back(texto); });
    }
    ~TMensagensCapturadas() { DefineMostraMensagem(nullptr); }
    TMensagensCapturadas(const TMensagensCapturadas&) = delete;
    TMensagensCapturadas& operator=(const TMensagensCapturadas&) = delete;
};
