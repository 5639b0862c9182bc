#pragma once
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

// Work handed over from the one thread that makes it to others that take it, each
// item once, in the order made; a taker waits for the next while more may come.
// Every item is kept until the end, for what the takers leave in it.
template <class T>
class TEntregas {
public:
    void Entrega(std::unique_ptr<T> item) {
        {
            const std::lock_guard trava(mutex_);
            itens_.push_back(std::move(item));
        }
        chegou_.notify_one();
    }
    // No more items come; what waits is let go.
    void Encerra() {
        {
            const std::lock_guard trava(mutex_);
            encerrada_ = true;
        }
        chegou_.notify_all();
    }
    // The next item not taken yet; none once all are taken and no more come.
    T* Proxima() {
        std::unique_lock trava(mutex_);
        chegou_.wait(trava, [this] { return proxima_ < itens_.size() || encerrada_; });
        return proxima_ < itens_.size() ? itens_[proxima_++].get() : nullptr;
    }
    // Every item, in the order made, once no thread takes any more.
    std::vector<std::unique_ptr<T>>& Todas() { return itens_; }

private:
    std::mutex mutex_;
    std::condition_variable chegou_;
    std::vector<std::unique_ptr<T>> itens_;
    std::size_t proxima_ = 0;
    bool encerrada_ = false;
};
