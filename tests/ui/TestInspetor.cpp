#include <QAction>
#include <QDialog>
#include <QTableWidget>
#include <gtest/gtest.h>
#include <memory>

#include "tests/ui/uFormMainTeste.h"

namespace {

// The trace window as a user opens it: an object selected in the list, then
// "Exibir" → "Inspecionar objeto".
class Inspetor : public FormMainTeste {
protected:
    void Abre(int linha) {
        SelecionaLinha(linha);
        Form().findChild<QAction*>(QStringLiteral("ActionInspecionar"))->trigger();
    }
    QDialog& Janela() { return *Form().findChild<QDialog*>(QStringLiteral("FormInspecao")); }
    QTableWidget& Tabela() { return *Janela().findChild<QTableWidget*>(QStringLiteral("SGInspecao")); }
    // The row whose heading is titulo; -1 when there is none.
    int Linha(const QString& titulo) {
        for (int r = 0; r < Tabela().rowCount(); ++r)
            if (Tabela().verticalHeaderItem(r)->text() == titulo) return r;
        return -1;
    }
    std::string Celula(const QString& linha, int coluna) {
        return Tabela().item(Linha(linha), coluna)->text().toStdString();
    }

    enum { Mundo, NaFrente, Projetada, Codigos, Visivel, Pixels, Resultado };
};

// A line cut by the near side and then by the window's left border: its points,
// then its one segment stage by stage, down to the pixels it lands on.
TEST_F(Inspetor, LinhaCortadaPeloLadoProximoEPelaWindow) {
    Adiciona(std::make_unique<TReta>("r", TPonto("", -300, 100, 10), TPonto("", 100, 100, -10)));
    Abre(2);
    ASSERT_TRUE(Janela().isVisible());
    EXPECT_FALSE(Janela().isModal());
    EXPECT_EQ(Tabela().rowCount(), 3);
    EXPECT_EQ(Celula("Ponto 1", Mundo), "(-300; 100; 10)");
    EXPECT_EQ(Celula("Ponto 2", Mundo), "(100; 100; -10)");
    EXPECT_EQ(Celula("Segmento 1", Mundo), "(-300; 100; 10) → (100; 100; -10)");
    EXPECT_EQ(Celula("Segmento 1", NaFrente), "(-300; 100; 10) → (-100; 100; 0) (cortado em Z)");
    EXPECT_EQ(Celula("Segmento 1", Codigos), "1 (esquerda) | 0 (dentro)");
    EXPECT_EQ(Celula("Segmento 1", Visivel), "(-232; 100; 10) → (-100; 100; 0)");
    EXPECT_EQ(Celula("Segmento 1", Pixels), "(11, 169) → (140, 169)");
    EXPECT_EQ(Celula("Segmento 1", Resultado), "desenhado");
    const QImage imagem = Imagem();  // the pixels said are those drawn
    EXPECT_EQ(imagem.pixel(11, 169), ImagemTeste::Preto);
    EXPECT_EQ(imagem.pixel(140, 169), ImagemTeste::Preto);
    EXPECT_EQ(imagem.pixel(141, 169), ImagemTeste::Branco);
}

// What vanishes says where; the window follows every redraw and the selection.
TEST_F(Inspetor, SegueORedesenhoEASelecao) {
    Adiciona(std::make_unique<TReta>("atras", TPonto("", 1, 1, -5), TPonto("", 2, 2, -1)));
    Abre(2);
    EXPECT_EQ(Celula("Segmento 1", Resultado), "some no recorte Z: nada na frente de Z = 0");
    EXPECT_EQ(Celula("Segmento 1", Codigos), "");
    for (int i = 0; i < 3; ++i) Clica(QStringLiteral("Button6"));  // "Dist.": the objects move 30 along +Z
    EXPECT_EQ(Celula("Segmento 1", Resultado), "desenhado");
    SelecionaLinha(0);
    EXPECT_EQ(Celula("Segmento 1", Mundo), "(-200; 0; 30) → (200; 0; 30)");
    Janela().close();
    EXPECT_EQ(Cena().Rastreado(), nullptr);
}

}  // namespace
