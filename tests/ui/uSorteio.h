#pragma once
#include <cstdint>
#include <random>
#include <string>
#include <vector>

// Seeded random choices that come out the same on every platform: mt19937_64's
// sequence is fixed by the standard, and the numbers are made from its bits here
// rather than by a distribution, whose results the standard leaves open.
class TSorteio {
public:
    explicit TSorteio(std::uint64_t semente) : gerador_(semente) {}
    double Real(double de, double ate) {
        return de + (ate - de) * static_cast<double>(gerador_() >> 11) * 0x1.0p-53;
    }
    int Inteiro(int de, int ate) {
        return de + static_cast<int>(gerador_() % static_cast<std::uint64_t>(ate - de + 1));
    }
    bool Chance(int porcento) { return Inteiro(1, 100) <= porcento; }
    template <class T>
    const T& Um(const std::vector<T>& opcoes) {
        return opcoes[static_cast<std::size_t>(Inteiro(0, static_cast<int>(opcoes.size()) - 1))];
    }

private:
    std::mt19937_64 gerador_;
};
