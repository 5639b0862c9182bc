/*
 * Estimates the memory left to the process as the smaller of two figures, the system's and that of
 * the address space limit. Either one gives the largest size_t when it is unknown or unlimited, so
 * that the minimum then falls to the other.
 */
#include "files/uMemoriaLivre.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <limits>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// A line "Nome:  1234 kB" of /proc/meminfo, in bytes; none when it is not there.
std::size_t CampoDeMeminfo(const QByteArray& meminfo, const QByteArray& nome) {
    for (const QByteArray& linha : meminfo.split('\n'))
        if (linha.startsWith(nome + ':')) {
            bool ok = false;
            // " 1234 kB" is trimmed and split to "1234", which gives 1234 * 1024 = 1263616 bytes.
            const qulonglong kb = linha.mid(nome.size() + 1).trimmed().split(' ').value(0).toULongLong(&ok);
            if (ok) return static_cast<std::size_t>(kb) * 1024;
        }
    return std::numeric_limits<std::size_t>::max();
}

std::size_t MemoriaDoSistema() {
    QFile arquivo(QStringLiteral("/proc/meminfo"));
    if (arquivo.open(QIODevice::ReadOnly)) {
        const std::size_t disponivel = CampoDeMeminfo(arquivo.readAll(), "MemAvailable");
        if (disponivel != std::numeric_limits<std::size_t>::max()) return disponivel;
    }
    // Used only when /proc/meminfo cannot be opened or has no readable MemAvailable.
    const long paginas = sysconf(_SC_AVPHYS_PAGES), tamanho = sysconf(_SC_PAGESIZE);
    if (paginas > 0 && tamanho > 0) return static_cast<std::size_t>(paginas) * static_cast<std::size_t>(tamanho);
    return std::numeric_limits<std::size_t>::max();
}

// What a limit on the address space leaves to this process.
std::size_t MemoriaDoLimite() {
    rlimit limite{};
    if (getrlimit(RLIMIT_AS, &limite) != 0 || limite.rlim_cur == RLIM_INFINITY)
        return std::numeric_limits<std::size_t>::max();
    // Stays 0 when statm cannot be opened, and the whole limit then counts as free.
    std::size_t emUso = 0;
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (statm.open(QIODevice::ReadOnly))
        emUso = static_cast<std::size_t>(statm.readAll().split(' ').value(0).toULongLong()) *
                static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const std::size_t total = static_cast<std::size_t>(limite.rlim_cur);
    // The sizes are unsigned: a plain subtraction would wrap to a huge amount once the use passes
    // the limit.
    return total > emUso ? total - emUso : 0;
}

}  // namespace

std::size_t MemoriaLivre() { return std::min(MemoriaDoSistema(), MemoriaDoLimite()); }

// 12.5 MB gives "13 MB", and 0 bytes still give "1 MB".
QString TextoDeMemoria(std::size_t bytes) {
    constexpr double MB = 1024.0 * 1024.0;
    return QStringLiteral("%1 MB").arg(static_cast<qulonglong>(std::max(1.0, std::ceil(static_cast<double>(bytes) / MB))));
}
