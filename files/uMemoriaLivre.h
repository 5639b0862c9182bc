#pragma once
#include <QString>
#include <cstddef>

// How many bytes this process can still take: the memory the system says is
// available (without swapping), or less when a limit is set on the process's
// address space. For a reader to refuse, before building anything, a file whose
// content would not fit.
std::size_t MemoriaLivre();

// An amount of memory for a message: "12 MB", rounded up.
QString TextoDeMemoria(std::size_t bytes);
