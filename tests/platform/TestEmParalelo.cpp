#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/uEmParalelo.h"

namespace {

using namespace std::chrono_literals;

using TParaCada = void (*)(std::size_t, const std::function<void(std::size_t)>&);

// How many times each index ran.
std::vector<int> Contagens(std::size_t n, TParaCada paraCada = EmParalelo) {
    std::vector<std::atomic<int>> vezes(n);
    paraCada(n, [&](std::size_t i) { ++vezes[i]; });
    std::vector<int> resultado;
    for (const std::atomic<int>& v : vezes) resultado.push_back(v.load());
    return resultado;
}

// Waits up to a few seconds for the condition; true when it held.
template <class Condicao>
bool Aguarda(Condicao condicao) {
    const auto limite = std::chrono::steady_clock::now() + 10s;
    while (!condicao()) {
        if (std::chrono::steady_clock::now() > limite) return false;
        std::this_thread::yield();
    }
    return true;
}

}  // namespace

TEST(EmParalelo, CadaIndiceUmaVez) {
    for (const TParaCada paraCada : {EmParalelo, NosAjudantes})
        for (const std::size_t n : {0u, 1u, 3u, 1000u}) {
            SCOPED_TRACE(n);
            EXPECT_EQ(Contagens(n, paraCada), std::vector<int>(n, 1));
        }
}

TEST(EmParalelo, FalhaDoMenorIndiceDepoisDeTodosOsAnteriores) {
    constexpr std::size_t n = 200;
    std::vector<std::atomic<int>> vezes(n);
    try {
        EmParalelo(n, [&](std::size_t i) {
            ++vezes[i];
            if (i == 150 || i == 90) throw std::runtime_error(std::to_string(i));
        });
        FAIL() << "nada lançado";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "90");
    }
    for (std::size_t i = 0; i <= 90; ++i) EXPECT_EQ(vezes[i], 1) << i;
}

// A task that itself works on the helpers, and calls from several threads at once,
// all end with every index run once: the kept helpers are shared, never waited for.
TEST(EmParalelo, AninhadoEConcorrenteNosAjudantes) {
    std::atomic<int> total{0};
    std::vector<std::thread> chamadores;
    for (int c = 0; c < 4; ++c)
        chamadores.emplace_back([&] {
            NosAjudantes(8, [&](std::size_t) { NosAjudantes(50, [&](std::size_t) { ++total; }); });
        });
    for (std::thread& t : chamadores) t.join();
    EXPECT_EQ(total, 4 * 8 * 50);
}

TEST(Ajuda, OsAjudantesTrabalhamEnquantoOChamadorSegue) {
    if (LinhasDeTrabalho(2) < 2) GTEST_SKIP() << "um núcleo só";
    std::atomic<bool> comecou{false}, liberado{false};
    const std::function<void()> trabalho = [&] {
        comecou = true;
        Aguarda([&] { return liberado.load(); });
    };
    TAjuda ajuda(1, trabalho);
    EXPECT_TRUE(Aguarda([&] { return comecou.load(); }));
    liberado = true;
    ajuda.Termina();
}

// With every helper busy, a new help gets none, and ending it takes back the
// helpers it asked for instead of waiting for them.
TEST(Ajuda, SemAjudanteLivreTerminaSemEsperar) {
    std::atomic<int> ocupados{0};
    std::atomic<bool> liberado{false};
    const std::function<void()> ocupa = [&] {
        ++ocupados;
        Aguarda([&] { return liberado.load(); });
    };
    const std::size_t ajudantes = LinhasDeTrabalho(64) - 1;
    TAjuda ocupacao(ajudantes, ocupa);
    ASSERT_TRUE(Aguarda([&] { return ocupados.load() == int(ajudantes); }));
    std::atomic<int> feitos{0};
    const std::function<void()> conta = [&] { ++feitos; };
    {
        TAjuda ajuda(ajudantes, conta);
    }
    EXPECT_EQ(feitos, 0);
    liberado = true;
    ocupacao.Termina();
    EXPECT_EQ(Contagens(5), std::vector<int>(5, 1));
}
