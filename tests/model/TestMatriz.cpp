#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "model/uMatriz.h"
#include "platform/uMensagem.h"
#include "tests/apoio/uMensagensCapturadas.h"

namespace {

constexpr const char* MensagemMultiplicacao = "Não é possível fazer a multiplicação de AxB";

// Fills element (i, j) with i·10 + j, a value no other element holds.
TMatriz Numerada(int linhas, int colunas) {
    TMatriz m(linhas, colunas);
    for (int i = 1; i <= linhas; ++i)
        for (int j = 1; j <= colunas; ++j) m.DefinirElemento(i, j, i * 10 + j);
    return m;
}

TEST(Matriz, NovaLeZeroEmTodaParte) {
    const TMatriz m(2, 3);
    EXPECT_EQ(m.Linhas(), 2);
    EXPECT_EQ(m.Colunas(), 3);
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 3; ++j) EXPECT_EQ(m.ObterElemento(i, j), 0.0) << i << ", " << j;
}

TEST(Matriz, DefinirMudaSoOElemento) {
    TMatriz m(2, 3);
    m.DefinirElemento(1, 1, 5.0);
    EXPECT_EQ(m.ObterElemento(1, 1), 5.0);
    EXPECT_EQ(m.ObterElemento(1, 2), 0.0);
    m.DefinirElemento(1, 1, -1.5);
    EXPECT_EQ(m.ObterElemento(1, 1), -1.5);
}

// In a matrix that is not square, (2, 1) and (1, 3) would share a cell if rows and
// columns were mixed up in the layout.
TEST(Matriz, CadaElementoTemACelulaPropria) {
    for (auto [linhas, colunas] : {std::pair{2, 3}, std::pair{3, 2}, std::pair{1, 4}, std::pair{4, 1}}) {
        const TMatriz m = Numerada(linhas, colunas);
        for (int i = 1; i <= linhas; ++i)
            for (int j = 1; j <= colunas; ++j) {
                EXPECT_EQ(m.ObterElemento(i, j), i * 10 + j) << linhas << "x" << colunas << " em " << i << ", " << j;
                EXPECT_EQ(m.Linha(i)[j - 1], i * 10 + j) << linhas << "x" << colunas << " em " << i << ", " << j;
            }
    }
}

struct Indice {
    int i, j;
};

class IndiceForaDaMatriz : public ::testing::TestWithParam<Indice> {};

TEST_P(IndiceForaDaMatriz, LancaSemTocarNaMatriz) {
    TMatriz m = Numerada(2, 3);
    const auto [i, j] = GetParam();
    EXPECT_THROW(m.ObterElemento(i, j), std::out_of_range);
    EXPECT_THROW(m.DefinirElemento(i, j, 99.0), std::out_of_range);
    if (i < 1 || i > 2) {
        EXPECT_THROW(m.Linha(i), std::out_of_range);
    }
    const TMatriz intacta = Numerada(2, 3);
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 3; ++c) EXPECT_EQ(m.ObterElemento(r, c), intacta.ObterElemento(r, c));
}

// (1, 4) and (3, 1) would land on cells of the matrix if only the flat position were checked.
INSTANTIATE_TEST_SUITE_P(Casos, IndiceForaDaMatriz,
                         ::testing::Values(Indice{0, 1}, Indice{1, 0}, Indice{3, 1}, Indice{1, 4}, Indice{2, 4},
                                           Indice{-1, -1}, Indice{INT_MIN, 1}, Indice{1, INT_MAX}));

struct Tamanho {
    int linhas, colunas, linhasEfetivas, colunasEfetivas;
};

class TamanhoNegativo : public ::testing::TestWithParam<Tamanho> {};

TEST_P(TamanhoNegativo, ContaComoZero) {
    const Tamanho& t = GetParam();
    const TMatriz m(t.linhas, t.colunas);
    EXPECT_EQ(m.Linhas(), t.linhasEfetivas);
    EXPECT_EQ(m.Colunas(), t.colunasEfetivas);
    EXPECT_THROW(m.ObterElemento(1, 1), std::out_of_range);
}

INSTANTIATE_TEST_SUITE_P(Casos, TamanhoNegativo,
                         ::testing::Values(Tamanho{-2, -3, 0, 0}, Tamanho{-2, 3, 0, 3}, Tamanho{2, -3, 2, 0},
                                           Tamanho{0, 5, 0, 5}));

// Collects what the core shows to the user and puts the default back afterwards.
class Multiplicacao : public ::testing::Test {
protected:
    TMensagensCapturadas mensagens;
};

TEST_F(Multiplicacao, TamanhosQueNaoCombinamAvisamENaoDaoMatriz) {
    for (auto [a, b] : {std::pair{TMatriz(2, 3), TMatriz(2, 3)}, std::pair{TMatriz(4, 4), TMatriz(1, 4)},
                        std::pair{TMatriz(0, 1), TMatriz(0, 1)}}) {
        mensagens.clear();
        EXPECT_FALSE(TMatriz::Multiplicar(a, b).has_value());
        EXPECT_EQ(mensagens, std::vector<std::string>{MensagemMultiplicacao});
    }
}

TEST_F(Multiplicacao, LinhaPorColunaDaOProdutoEscalar) {
    const TMatriz a = Numerada(1, 4), b = Numerada(4, 1);
    const auto c = TMatriz::Multiplicar(a, b);
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->Linhas(), 1);
    EXPECT_EQ(c->Colunas(), 1);
    EXPECT_EQ(c->ObterElemento(1, 1), 11 * 11 + 12 * 21 + 13 * 31 + 14 * 41);
    EXPECT_TRUE(mensagens.empty());
}

// A 2 × 3 by a 3 × 2 against the product worked by hand; A and B stay as they were.
TEST_F(Multiplicacao, OrdemDosFatoresImporta) {
    const TMatriz a = Numerada(2, 3), b = Numerada(3, 2);
    const auto ab = TMatriz::Multiplicar(a, b);
    const auto ba = TMatriz::Multiplicar(b, a);
    ASSERT_TRUE(ab && ba);
    ASSERT_EQ(ab->Linhas(), 2);
    ASSERT_EQ(ab->Colunas(), 2);
    const double esperado[2][2] = {{11 * 11 + 12 * 21 + 13 * 31, 11 * 12 + 12 * 22 + 13 * 32},
                                   {21 * 11 + 22 * 21 + 23 * 31, 21 * 12 + 22 * 22 + 23 * 32}};
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 2; ++j) EXPECT_EQ(ab->ObterElemento(i, j), esperado[i - 1][j - 1]);
    EXPECT_EQ(ba->Linhas(), 3);
    EXPECT_EQ(ba->Colunas(), 3);
    EXPECT_EQ(ba->ObterElemento(3, 1), 31 * 11 + 32 * 21);
    EXPECT_EQ(a.ObterElemento(2, 3), 23);
    EXPECT_EQ(b.ObterElemento(3, 2), 32);
}

// C(i, j) gathers A(i, k) · B(k, j) for k = 1, 2, 3 in turn, each partial sum a
// double: 1 is lost against 1e16 before −1e16 comes; summed from k = 3 down it would stay.
TEST_F(Multiplicacao, SomaNaOrdemDeK) {
    TMatriz a(1, 3), b(3, 1);
    const double termos[] = {1, 1e16, -1e16};
    for (int k = 1; k <= 3; ++k) {
        a.DefinirElemento(1, k, termos[k - 1]);
        b.DefinirElemento(k, 1, 1);
    }
    const auto c = TMatriz::Multiplicar(a, b);
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->ObterElemento(1, 1), 0.0);
}

TEST_F(Multiplicacao, MatrizQuadradaPorColuna) {
    TMatriz a(4, 4), v(4, 1);
    for (int i = 1; i <= 4; ++i) {
        a.DefinirElemento(i, i, i);  // diagonal 1, 2, 3, 4
        v.DefinirElemento(i, 1, 10 * i);
    }
    a.DefinirElemento(1, 4, 1);
    const auto c = TMatriz::Multiplicar(a, v);
    ASSERT_TRUE(c.has_value());
    ASSERT_EQ(c->Linhas(), 4);
    ASSERT_EQ(c->Colunas(), 1);
    const double esperado[] = {10 + 40, 40, 90, 160};
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(c->ObterElemento(i, 1), esperado[i - 1]);
}

struct Vazia {
    int aLinhas, aColunas, bColunas;
};

class MultiplicacaoVazia : public ::testing::TestWithParam<Vazia> {};

// With no rows there is nothing to compute; with no inner dimension every sum is empty.
TEST_P(MultiplicacaoVazia, DaOTamanhoCertoComZeros) {
    const Vazia& v = GetParam();
    const auto c = TMatriz::Multiplicar(TMatriz(v.aLinhas, v.aColunas), Numerada(v.aColunas, v.bColunas));
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->Linhas(), v.aLinhas);
    EXPECT_EQ(c->Colunas(), v.bColunas);
    for (int i = 1; i <= c->Linhas(); ++i)
        for (int j = 1; j <= c->Colunas(); ++j) EXPECT_EQ(c->ObterElemento(i, j), 0.0);
}

INSTANTIATE_TEST_SUITE_P(Casos, MultiplicacaoVazia,
                         ::testing::Values(Vazia{0, 3, 2}, Vazia{2, 0, 3}, Vazia{0, 0, 0}));

// Without a message box installed, the text goes to standard error.
TEST(MensagemPadrao, VaiParaASaidaDeErros) {
    DefineMostraMensagem(nullptr);
    ::testing::internal::CaptureStderr();
    const auto c = TMatriz::Multiplicar(TMatriz(1, 2), TMatriz(1, 2));
    const std::string saida = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(c.has_value());
    EXPECT_EQ(saida, std::string(MensagemMultiplicacao) + "\n");
}

struct TCasoMarca {
    const char* nome;
    void (*muda)(TMatriz&);
};

class MarcaDaMatriz : public ::testing::TestWithParam<TCasoMarca> {};

// What is kept from a matrix's contents is known stale by its mark: every way of
// writing the matrix gives it a new one, even when no value changes.
TEST_P(MarcaDaMatriz, MudaACadaEscrita) {
    TMatriz m = Numerada(2, 3);
    const std::uint64_t antes = m.Marca();
    GetParam().muda(m);
    EXPECT_NE(m.Marca(), antes);
    EXPECT_EQ(m.Marca(), m.Marca());
}

INSTANTIATE_TEST_SUITE_P(
    Escritas, MarcaDaMatriz,
    ::testing::Values(TCasoMarca{"DefinirElemento", [](TMatriz& m) { m.DefinirElemento(1, 1, 11); }},
                      TCasoMarca{"LinhaEscrevivel", [](TMatriz& m) { m.Linha(2)[0] = 21; }},
                      TCasoMarca{"CopiaDeOutra", [](TMatriz& m) { m = Numerada(2, 3); }},
                      TCasoMarca{"CopiaDeSi", [](TMatriz& m) { m = static_cast<const TMatriz&>(m); }},
                      TCasoMarca{"MovidaDeOutra", [](TMatriz& m) {
                                     TMatriz outra = Numerada(2, 3);
                                     m = std::move(outra);
                                 }},
                      TCasoMarca{"MovidaParaOutra", [](TMatriz& m) { TMatriz outra = std::move(m); }}),
    [](const ::testing::TestParamInfo<TCasoMarca>& info) { return std::string(info.param.nome); });

TEST(MarcaDaMatriz, LeituraECopiaDeixamAMarcaENenhumaDuasPartilham) {
    TMatriz m = Numerada(2, 3);
    const std::uint64_t marca = m.Marca();
    (void)m.ObterElemento(1, 2);
    (void)std::as_const(m).Linha(1);
    const TMatriz copia = m;
    EXPECT_EQ(m.Marca(), marca);
    EXPECT_NE(copia.Marca(), marca);
    EXPECT_NE(TMatriz(2, 3).Marca(), TMatriz(2, 3).Marca());
}

}  // namespace
