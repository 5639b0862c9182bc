#include "platform/uEmParalelo.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

namespace {

// Enough to overlap the work without crowding a shared machine.
constexpr std::size_t MaximoDeLinhas = 8;

}  // namespace

std::size_t LinhasDeTrabalho(std::size_t n) {
    const std::size_t nucleos = std::max<std::size_t>(1, std::thread::hardware_concurrency());
    return std::min({n, nucleos, MaximoDeLinhas});
}

void EmParalelo(std::size_t n, const std::function<void(std::size_t)>& tarefa) {
    std::atomic<std::size_t> proxima{0};
    // Indices are handed out in order, and none after a failed one: every index
    // below the lowest failure runs, wherever the threads are.
    std::atomic<std::size_t> primeiraFalha{n};
    std::vector<std::exception_ptr> falhas(n);
    auto trabalha = [&] {
        for (std::size_t i; (i = proxima.fetch_add(1)) < primeiraFalha.load();) {
            try {
                tarefa(i);
            } catch (...) {
                falhas[i] = std::current_exception();
                for (std::size_t antes = primeiraFalha.load(); i < antes && !primeiraFalha.compare_exchange_weak(antes, i);) {
                }
            }
        }
    };
    std::vector<std::thread> outras;
    try {
        outras.reserve(LinhasDeTrabalho(n) - (n > 0));
        for (std::size_t k = 1; k < LinhasDeTrabalho(n); ++k) outras.emplace_back(trabalha);
    } catch (const std::system_error&) {
        // fewer helpers, or none
    } catch (const std::bad_alloc&) {
    }
    trabalha();
    for (std::thread& outra : outras) outra.join();
    if (primeiraFalha < n) std::rethrow_exception(falhas[primeiraFalha]);
}
