#pragma once
#include <functional>
#include <string>

// The message box as the core sees it: the user interface installs a modal box;
// until then messages go to standard error.
void MostraMensagem(const std::string& texto);
void DefineMostraMensagem(std::function<void(const std::string&)> mostrador);
