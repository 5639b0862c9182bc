#pragma once
#include <cstddef>
#include <functional>

// Runs tarefa(0) … tarefa(n - 1) on the calling thread and up to a few others,
// each index once, in any order, and returns when all have ended. What a task
// throws is thrown here once every thread has stopped: the lowest index's, so
// that a failure does not depend on timing. When no thread can be started, the
// calling thread does the whole work.
void EmParalelo(std::size_t n, const std::function<void(std::size_t)>& tarefa);

// How many threads, the calling one among them, EmParalelo runs n tasks on at most.
std::size_t LinhasDeTrabalho(std::size_t n);
