#pragma once
#include <cstddef>

// Memory that runs out on purpose, for the commands' all-or-nothing tests. The test
// program's operator new counts what the thread that armed it allocates; the other
// threads are left alone. Only one is armed at a time, and it is disarmed when it goes.
class TFalhaDeAlocacao {
public:
    // The n-th allocation from now (n from 1) throws std::bad_alloc, once.
    static TFalhaDeAlocacao NaAlocacao(long n);
    // Every allocation throws once the bytes allocated since now, less those freed,
    // would pass the limit: memory as a full machine has it.
    static TFalhaDeAlocacao AlemDe(std::size_t bytes);

    ~TFalhaDeAlocacao();
    TFalhaDeAlocacao(const TFalhaDeAlocacao&) = delete;
    TFalhaDeAlocacao& operator=(const TFalhaDeAlocacao&) = delete;

    // Whether an allocation was refused.
    static bool Falhou();

private:
    TFalhaDeAlocacao() = default;
};
