#pragma once
#include <condition_variable>
#include <cstddef>
#include <functional>

// Runs tarefa(0) … tarefa(n - 1) on the calling thread and up to a few others,
// each index once, in any order, and returns when all have ended. What a task
// throws is thrown here once every thread has stopped: the lowest index's, so
// that a failure does not depend on timing. The other threads are started for the
// call: a task may allocate, and its heap goes with its thread. When no thread can
// be started, the calling thread does the whole work.
void EmParalelo(std::size_t n, const std::function<void(std::size_t)>& tarefa);

// The same for tasks that neither throw nor allocate, run on the kept helpers
// (TAjuda): a call starts no thread and allocates nothing once they exist.
void NosAjudantes(std::size_t n, const std::function<void(std::size_t)>& tarefa);

// How many threads, the calling one among them, EmParalelo runs n tasks on at most.
std::size_t LinhasDeTrabalho(std::size_t n);

// Work that the process's kept helper threads join while the calling thread goes
// on with its own: trabalho() runs once on each of up to `ajudantes` helpers that
// are free (none may be), each from its start. Termina (or the destructor) takes
// back the helpers that have not started yet and waits for those that have, so
// the calling thread must never wait for the helpers' work by other means: it
// does itself whatever no helper took. trabalho must not throw, must outlive the
// help and must allocate nothing (a helper that did would keep a heap of its own,
// which a process under an address-space limit cannot spare). Once the helpers
// exist (started at the first help), a help starts no thread and allocates nothing.
class TAjuda {
public:
    TAjuda(std::size_t ajudantes, const std::function<void()>& trabalho);
    ~TAjuda() { Termina(); }
    TAjuda(const TAjuda&) = delete;
    TAjuda& operator=(const TAjuda&) = delete;

    void Termina();

private:
    friend class TEquipe;
    const std::function<void()>& trabalho_;
    std::size_t pendentes_;   // helpers still to join
    std::size_t ativos_ = 0;  // helpers running trabalho now
    TAjuda* proxima_ = nullptr;  // the next help waiting for helpers
    std::condition_variable fim_;
};
