/*
 * Checks how a scene keeps its objects: slots are numbered from 1 in order of entry, and removing
 * or inserting shifts the ones after. The visible list is separate: MontaVisiveis fills it, and
 * the tests expect it empty after an object is removed or replaced, until the next rebuild.
 * Refused calls are followed by checks that the scene is as it was.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "tests/apoio/uGeometria.h"
#include "viewing/uCena.h"

namespace {

// GoogleTest makes a new fixture for each test, so each starts with an empty scene.
class DisplayFile : public ::testing::Test {
protected:
    void AdicionaPonto(const std::string& nome) {
        cena.Adicionar(std::make_unique<TPonto>(nome, 0, 0, 0));
    }

    TCena cena{TWindow(-233, 233, -262, 262)};
};

TEST_F(DisplayFile, ComecaVazioEmModoParalelo) {
    EXPECT_EQ(cena.NumObjetos(), 0);
    EXPECT_EQ(cena.NumVisiveis(), 0);
    EXPECT_FALSE(cena.Perspectiva);
    EXPECT_EQ(cena.Distancia, 0);
    EXPECT_EQ(cena.Window().GetXwMax(), 233);
}

TEST_F(DisplayFile, CresceAlemDeTrintaNaOrdemDeEntrada) {
    for (int i = 1; i <= 40; ++i) AdicionaPonto("p" + std::to_string(i));
    ASSERT_EQ(cena.NumObjetos(), 40);
    EXPECT_EQ(cena.DisplayFile(1).Nome, "p1");
    EXPECT_EQ(cena.DisplayFile(31).Nome, "p31");
    EXPECT_EQ(cena.DisplayFile(40).Nome, "p40");
}

TEST_F(DisplayFile, ExcluirFechaOBuracoELimpaOsVisiveis) {
    AdicionaPonto("a");
    AdicionaPonto("b");
    AdicionaPonto("c");
    cena.MontaVisiveis();
    ASSERT_EQ(cena.NumVisiveis(), 3);
    cena.Excluir(2);
    ASSERT_EQ(cena.NumObjetos(), 2);
    EXPECT_EQ(cena.DisplayFile(1).Nome, "a");
    EXPECT_EQ(cena.DisplayFile(2).Nome, "c");
    EXPECT_EQ(cena.NumVisiveis(), 0);
    cena.MontaVisiveis();
    EXPECT_EQ(cena.NumVisiveis(), 2);
}

TEST_F(DisplayFile, SlotForaDaFaixaLancaOutOfRange) {
    AdicionaPonto("a");
    AdicionaPonto("b");
    cena.MontaVisiveis();
    // With two objects, 3 is the first slot past the end; 0 and −1 lie below the first.
    for (int slot : {0, -1, 3}) {
        EXPECT_THROW(cena.DisplayFile(slot), std::out_of_range) << slot;
        EXPECT_THROW(std::as_const(cena).DisplayFile(slot), std::out_of_range) << slot;
        EXPECT_THROW(cena.Excluir(slot), std::out_of_range) << slot;
        EXPECT_THROW(cena.Visiveis(slot), std::out_of_range) << slot;
    }
    EXPECT_EQ(cena.NumObjetos(), 2);
    EXPECT_EQ(cena.NumVisiveis(), 2);
}

TEST_F(DisplayFile, RecusaObjetoNulo) {
    EXPECT_THROW(cena.Adicionar(nullptr), std::invalid_argument);
    // With one object in the scene slot 1 is valid, so the null pointer is what the next two calls
    // refuse.
    AdicionaPonto("a");
    EXPECT_THROW(cena.Inserir(1, nullptr), std::invalid_argument);
    EXPECT_THROW(cena.Substituir(1, nullptr), std::invalid_argument);
    EXPECT_EQ(cena.NumObjetos(), 1);
    EXPECT_EQ(cena.DisplayFile(1).Nome, "a");
}

// Joins the names in slot order, so one string shows both contents and order.
std::string Nomes(const TCena& cena) {
    std::string nomes;
    for (int slot = 1; slot <= cena.NumObjetos(); ++slot) nomes += cena.DisplayFile(slot).Nome;
    return nomes;
}

// Taking an object out and putting it back where it was gives the same display
// file, the same object included; no visible entry survives a change of slots.
TEST_F(DisplayFile, RetirarInserirESubstituirGuardamOsObjetos) {
    for (const char* nome : {"a", "b", "c"}) AdicionaPonto(nome);
    cena.MontaVisiveis();
    // Kept to compare addresses: the object put back must be the same one, not a copy with the
    // same name.
    const TObjeto* b = &cena.DisplayFile(2);
    std::unique_ptr<TObjeto> retirado = cena.Retirar(2);
    EXPECT_EQ(retirado.get(), b);
    EXPECT_EQ(Nomes(cena), "ac");
    EXPECT_EQ(cena.NumVisiveis(), 0);
    cena.Inserir(2, std::move(retirado));
    EXPECT_EQ(Nomes(cena), "abc");
    EXPECT_EQ(&cena.DisplayFile(2), b);

    cena.MontaVisiveis();
    std::unique_ptr<TObjeto> antigo = cena.Substituir(3, std::make_unique<TPonto>("d", 0, 0, 0));
    EXPECT_EQ(antigo->Nome, "c");
    EXPECT_EQ(Nomes(cena), "abd");
    EXPECT_EQ(cena.NumVisiveis(), 0);
    // One past the last of three slots is allowed here and appends.
    cena.Inserir(4, std::move(antigo));
    EXPECT_EQ(Nomes(cena), "abdc");

    // With four objects Inserir accepts 1 to 5, whereas Retirar and Substituir need a filled slot,
    // 1 to 4; the values tried lie just outside.
    for (int slot : {0, 6}) EXPECT_THROW(cena.Inserir(slot, std::make_unique<TPonto>("x", 0, 0, 0)), std::out_of_range);
    for (int slot : {0, 5}) {
        EXPECT_THROW(cena.Retirar(slot), std::out_of_range);
        EXPECT_THROW(cena.Substituir(slot, std::make_unique<TPonto>("x", 0, 0, 0)), std::out_of_range);
    }
    EXPECT_EQ(Nomes(cena), "abdc");
    cena.MontaVisiveis();
    cena.Limpar();
    EXPECT_EQ(cena.NumObjetos(), 0);
    EXPECT_EQ(cena.NumVisiveis(), 0);
}

}  // namespace
