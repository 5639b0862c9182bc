#include "platform/uEmParalelo.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace {

// Enough to overlap the work without crowding a shared machine.
constexpr std::size_t MaximoDeLinhas = 8;

std::size_t Nucleos() { return std::max<std::size_t>(1, std::thread::hardware_concurrency()); }

}  // namespace

// The process's helper threads, started once and kept: each waits for a help that
// still wants helpers, takes part in it and waits again. Helps are served in the
// order they came.
class TEquipe {
public:
    static TEquipe& DoProcesso() {
        static TEquipe equipe;
        return equipe;
    }

    ~TEquipe() {
        {
            const std::lock_guard trava(mutex_);
            parar_ = true;
        }
        chamada_.notify_all();
        for (std::size_t k = 0; k < iniciadas_; ++k) linhas_[k].join();
    }

    void Chama(TAjuda& ajuda) {
        {
            const std::lock_guard trava(mutex_);
            Completa(ajuda.pendentes_);
            ajuda.pendentes_ = std::min(ajuda.pendentes_, iniciadas_);
            if (ajuda.pendentes_ == 0) return;
            (ultima_ ? ultima_->proxima_ : primeira_) = &ajuda;
            ultima_ = &ajuda;
        }
        chamada_.notify_all();
    }

    void Termina(TAjuda& ajuda) {
        std::unique_lock trava(mutex_);
        if (ajuda.pendentes_ > 0) Retira(ajuda);
        ajuda.fim_.wait(trava, [&] { return ajuda.ativos_ == 0; });
    }

private:
    TEquipe() = default;

    // Starts helpers up to the number asked for, no more than there are cores
    // (each kept one holds its stack); when the system refuses one, the help goes
    // on with those there are and a later help tries again.
    void Completa(std::size_t pedidos) {
        const std::size_t tamanho = std::min({pedidos, Nucleos() - 1, MaximoDeLinhas - 1});
        try {
            for (; iniciadas_ < tamanho; ++iniciadas_) linhas_[iniciadas_] = std::thread([this] { Serve(); });
        } catch (const std::system_error&) {
        } catch (const std::bad_alloc&) {
        }
    }

    void Retira(TAjuda& ajuda) {
        TAjuda* anterior = nullptr;
        for (TAjuda* a = primeira_; a != &ajuda; a = a->proxima_) anterior = a;
        (anterior ? anterior->proxima_ : primeira_) = ajuda.proxima_;
        if (ultima_ == &ajuda) ultima_ = anterior;
        ajuda.proxima_ = nullptr;
        ajuda.pendentes_ = 0;
    }

    void Serve() {
        std::unique_lock trava(mutex_);
        for (;;) {
            chamada_.wait(trava, [&] { return parar_ || primeira_; });
            if (parar_) return;
            TAjuda& ajuda = *primeira_;
            if (ajuda.pendentes_ == 1)
                Retira(ajuda);
            else
                --ajuda.pendentes_;
            ++ajuda.ativos_;
            trava.unlock();
            ajuda.trabalho_();
            trava.lock();
            // Told under the lock: the help cannot end, and go away, before this
            // thread has let go of it.
            if (--ajuda.ativos_ == 0) ajuda.fim_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable chamada_;
    std::array<std::thread, MaximoDeLinhas - 1> linhas_;
    std::size_t iniciadas_ = 0;
    TAjuda *primeira_ = nullptr, *ultima_ = nullptr;  // helps waiting for helpers, in order
    bool parar_ = false;
};

TAjuda::TAjuda(std::size_t ajudantes, const std::function<void()>& trabalho)
    : trabalho_(trabalho), pendentes_(ajudantes) {
    TEquipe::DoProcesso().Chama(*this);
}

void TAjuda::Termina() { TEquipe::DoProcesso().Termina(*this); }

std::size_t LinhasDeTrabalho(std::size_t n) { return std::min({n, Nucleos(), MaximoDeLinhas}); }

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

void NosAjudantes(std::size_t n, const std::function<void(std::size_t)>& tarefa) {
    struct {
        std::atomic<std::size_t> proxima{0};
        std::size_t n;
        const std::function<void(std::size_t)>& tarefa;
    } indices{.n = n, .tarefa = tarefa};
    // One reference captured, which the function holds in place.
    const std::function<void()> trabalha = [&indices] {
        for (std::size_t i; (i = indices.proxima.fetch_add(1, std::memory_order_relaxed)) < indices.n;)
            indices.tarefa(i);
    };
    TAjuda ajuda(LinhasDeTrabalho(n) - (n > 0), trabalha);
    trabalha();
}
