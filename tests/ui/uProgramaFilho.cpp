/*
 * Starts the program in a child process and reports how it ended. The environment, the argument
 * strings and the pointer arrays over them are built first; fork and execve then start the child,
 * whose standard error comes back through a pipe. The parent reads it until end of file or the
 * deadline, waits for the child and turns its status into a TFim.
 */
#include "tests/ui/uProgramaFilho.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace ProgramaFilho {

namespace {

// The test's environment without a display, with a runtime folder of its own (Qt
// complains on standard error when there is none).
std::vector<std::string> Ambiente(const QTemporaryDir& execucao) {
    std::vector<std::string> ambiente;
    for (char** variavel = environ; *variavel != nullptr; ++variavel) {
        const std::string texto = *variavel;
        const std::string nome = texto.substr(0, texto.find('='));
        // The inherited runtime folder is dropped because another is appended below; keeping both
        // would define the variable twice.
        if (nome != "DISPLAY" && nome != "WAYLAND_DISPLAY" && nome != "QT_QPA_PLATFORM" && nome != "XDG_RUNTIME_DIR")
            ambiente.push_back(texto);
    }
    ambiente.push_back("XDG_RUNTIME_DIR=" + QFile::encodeName(execucao.path()).toStdString());
    return ambiente;
}

// The pointers look into the strings' own buffers, so textos must stay alive and unchanged while
// they are used. The closing nullptr marks the end of the array for execve.
std::vector<char*> Ponteiros(std::vector<std::string>& textos) {
    std::vector<char*> ponteiros;
    for (std::string& texto : textos) ponteiros.push_back(texto.data());
    ponteiros.push_back(nullptr);
    return ponteiros;
}

}  // namespace

TFim Roda(const std::vector<QByteArray>& argumentos, rlim_t limite, int segundos) {
    QTemporaryDir execucao;
    QFile::setPermissions(execucao.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    std::vector<std::string> argv{QTZ8270_PROGRAMA}, envp = Ambiente(execucao);
    for (const QByteArray& argumento : argumentos) argv.push_back(argumento.toStdString());
    std::vector<char*> ponteirosArgv = Ponteiros(argv), ponteirosEnvp = Ponteiros(envp);

    // Everything the child needs is made before the fork: after it, in a process
    // with threads, only the system's own calls are safe.
    int erro[2];
    // O_CLOEXEC closes both ends at execve, while the copy that dup2 makes on standard error stays
    // open.
    if (pipe2(erro, O_CLOEXEC) != 0) return {};
    const int nulo = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    const rlimit espaco{limite, limite};
    const pid_t filho = fork();
    if (filho == 0) {
        if (limite != RLIM_INFINITY) setrlimit(RLIMIT_AS, &espaco);
        dup2(nulo, STDOUT_FILENO);
        dup2(erro[1], STDERR_FILENO);
        execve(ponteirosArgv[0], ponteirosArgv.data(), ponteirosEnvp.data());
        // Reached when execve fails: _exit skips the exit handlers and buffers copied from the
        // parent, and Codigo becomes 126.
        _exit(126);
    }
    ::close(erro[1]);
    ::close(nulo);
    TFim fim;
    const auto prazo = std::chrono::steady_clock::now() + std::chrono::seconds(segundos);
    for (;;) {
        // Computed anew on each pass, so a child that keeps writing cannot push the deadline back.
        const auto resta = std::chrono::duration_cast<std::chrono::milliseconds>(prazo - std::chrono::steady_clock::now());
        pollfd espera{erro[0], POLLIN, 0};
        if (resta.count() <= 0 || poll(&espera, 1, static_cast<int>(resta.count())) == 0) {
            kill(filho, SIGKILL);
            break;
        }
        char bloco[4096];
        const ssize_t lidos = ::read(erro[0], bloco, sizeof bloco);
        if (lidos < 0 && errno == EINTR) continue;
        if (lidos <= 0) {
            fim.Terminou = true;
            break;
        }
        fim.Erro.append(bloco, static_cast<std::size_t>(lidos));
    }
    ::close(erro[0]);
    // A child killed at the deadline gives Terminou false, Codigo −1 and Sinal 9.
    int estado = 0;
    waitpid(filho, &estado, 0);
    if (WIFEXITED(estado)) fim.Codigo = WEXITSTATUS(estado);
    if (WIFSIGNALED(estado)) fim.Sinal = WTERMSIG(estado);
    return fim;
}

}  // namespace ProgramaFilho
