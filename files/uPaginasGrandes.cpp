#include "files/uPaginasGrandes.h"

#include <cstdint>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// Below this the faults are too few to matter.
constexpr std::size_t MenorBuffer = std::size_t{8} << 20;

}  // namespace

void PedePaginasGrandes(const void* inicio, std::size_t bytes) {
    if (bytes < MenorBuffer) return;
    // The whole pages inside the buffer, which belong to it alone.
    const auto pagina = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto comeco = reinterpret_cast<std::uintptr_t>(inicio);
    const std::uintptr_t primeira = (comeco + pagina - 1) / pagina * pagina;
    const std::uintptr_t fim = (comeco + bytes) / pagina * pagina;
    if (fim > primeira) ::madvise(reinterpret_cast<void*>(primeira), fim - primeira, MADV_HUGEPAGE);
}
