#pragma once
#include <QByteArray>
#include <string>
#include <sys/resource.h>
#include <vector>

// The program run as a script runs it, in a process of its own, with no display: its
// arguments passed as bytes (a file name need not be valid UTF-8) and, when one is
// given, a limit on its address space, as on a machine without the memory.
namespace ProgramaFilho {

struct TFim {
    bool Terminou = false;  // within the time given (otherwise it was killed)
    int Codigo = -1;        // the exit code, when it exited
    int Sinal = 0;          // the signal that ended it, when one did
    std::string Erro;       // what it wrote on standard error
};

TFim Roda(const std::vector<QByteArray>& argumentos, rlim_t limite = RLIM_INFINITY, int segundos = 30);

}  // namespace ProgramaFilho
