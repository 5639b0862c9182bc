#include <QAction>
#include <QDialog>
#include <QTableWidget>
#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "document/uDocumento.h"
#include "model/uPoligono.h"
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
    // The column's cells in the four border rows under the segment's row, left,
    // right, bottom, top, joined by "; ".
    std::string PorBorda(const QString& segmento, int coluna) {
        static const char* const Bordas[] = {"borda esquerda", "borda direita", "borda abaixo", "borda acima"};
        const int linha = Linha(segmento);
        std::string texto;
        for (int k = 1; k <= 4; ++k) {
            EXPECT_EQ(Tabela().verticalHeaderItem(linha + k)->text().toStdString(), Bordas[k - 1]);
            texto += (k > 1 ? "; " : "") + Tabela().item(linha + k, coluna)->text().toStdString();
        }
        return texto;
    }
    void Escolhe(const char* acao) { Form().findChild<QAction*>(QString::fromLatin1(acao))->trigger(); }
    // Which of the two algorithms' columns the table shows.
    bool MostraCodigos() { return !Tabela().isColumnHidden(Codigos); }
    bool MostraLiangBarsky() {
        for (int c = P; c <= Veredito; ++c)
            if (Tabela().isColumnHidden(c)) return false;
        return true;
    }

    enum { Mundo, NaFrente, Projetada, Codigos, Visivel, Pixels, Resultado, P, Q, T, TEntrada, TSaida, Veredito };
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

// Liang–Barsky's numbers, worked by hand in the start-up window x ∈ [−233, 233],
// y ∈ [−262, 262], for a + t·(b − a): p = (−dx, dx, −dy, dy) and
// q = (a.x + 233, 233 − a.x, a.y + 262, 262 − a.y) for the left, right, bottom and
// top borders, t = q / p; t0 is the largest t where p < 0 (and 0), t1 the smallest
// where p > 0 (and 1). Differences of powers of two keep every t exact.
struct CasoLiangBarsky {
    const char* nome;
    TPonto a, b;
    const char *p, *q, *t, *papeis, *t0, *t1, *veredito, *visivel, *resultado;
};

// Where dx and dy are positive, the left and bottom borders are where the segment
// may enter, the right and top where it may leave.
constexpr const char* Alternadas =
    "p < 0: entra (para t0); p > 0: sai (para t1); p < 0: entra (para t0); p > 0: sai (para t1)";

const CasoLiangBarsky CasosLiangBarsky[] = {
    // dx = dy = 512: t = 64/512 = 0.125 (enters across the left border),
    // 530/512, −162/512, 362/512 = 0.70703125 (leaves across the top): from
    // (−297 + 64, −100 + 64) to (−297 + 362, −100 + 362).
    {"cortada nas duas pontas", TPonto("", -297, -100, 0), TPonto("", 215, 412, 0), "-512; 512; -512; 512",
     "-64; 530; 162; 362", "0.125; 1.03515625; -0.31640625; 0.70703125", Alternadas, "0.125", "0.70703125",
     "t0 ≤ t1: visível de t0 a t1", "(-233; -36; 0) → (65; 262; 0)", "desenhado"},
    // dx = dy = 128: enters across the left border at 64/128 = 0.5, after it has
    // left across the top at 62/128 = 0.484375: it passes above the corner.
    {"passa fora do canto", TPonto("", -297, 200, 0), TPonto("", -169, 328, 0), "-128; 128; -128; 128",
     "-64; 530; 462; 62", "0.5; 4.140625; -3.609375; 0.484375", Alternadas, "0.5", "0.484375", "t0 > t1: nada dentro", "",
     "some no recorte: nada dentro da window"},
    // dy = 0: along the top border, 38 above it (q = 262 − 300 < 0); no t there.
    {"paralela acima da window", TPonto("", -105, 300, 0), TPonto("", 151, 300, 0), "-256; 256; 0; 0",
     "128; 338; 562; -38", "-0.5; 1.3203125; —; —",
     "p < 0: entra (para t0); p > 0: sai (para t1); p = 0: paralelo, dentro; p = 0 e q < 0: paralelo, fora", "0", "1",
     "p = 0 e q < 0: paralelo à borda acima e fora dela", "", "some no recorte: nada dentro da window"},
    // Wholly inside: every t lies outside [0, 1], and the ends stay.
    {"inteira dentro", TPonto("", 0, 0, 0), TPonto("", 64, 128, 0), "-64; 64; -128; 128", "233; 233; 262; 262",
     "-3.640625; 3.640625; -2.046875; 2.046875", Alternadas, "0", "1", "t0 ≤ t1: visível de t0 a t1", "(0; 0; 0) → (64; 128; 0)",
     "desenhado"},
};

// With Liang–Barsky chosen, each segment shows p, q and t per border, the
// entering and leaving parameters and the verdict, in place of the region codes.
TEST_F(Inspetor, MostraOsNumerosDeLiangBarsky) {
    for (const CasoLiangBarsky& c : CasosLiangBarsky) Adiciona(std::make_unique<TReta>(c.nome, c.a, c.b));
    Escolhe("ActionRecorteLiangBarsky");
    Abre(2);
    EXPECT_FALSE(MostraCodigos());
    EXPECT_TRUE(MostraLiangBarsky());
    for (std::size_t k = 0; k < std::size(CasosLiangBarsky); ++k) {
        const CasoLiangBarsky& c = CasosLiangBarsky[k];
        SCOPED_TRACE(c.nome);
        SelecionaLinha(static_cast<int>(k) + 2);
        const QString s = QStringLiteral("Segmento 1");
        EXPECT_EQ(PorBorda(s, P), c.p);
        EXPECT_EQ(PorBorda(s, Q), c.q);
        EXPECT_EQ(PorBorda(s, T), c.t);
        EXPECT_EQ(PorBorda(s, Veredito), c.papeis);
        EXPECT_EQ(Celula(s, TEntrada), c.t0);
        EXPECT_EQ(Celula(s, TSaida), c.t1);
        EXPECT_EQ(Celula(s, Veredito), c.veredito);
        EXPECT_EQ(Celula(s, Visivel), c.visivel);
        EXPECT_EQ(Celula(s, Resultado), c.resultado);
    }
}

// Choosing the other algorithm redraws, and the open window follows: its columns
// and the cut it shows are the chosen algorithm's.
TEST_F(Inspetor, TrocarOAlgoritmoAtualizaAJanela) {
    const CasoLiangBarsky& c = CasosLiangBarsky[0];
    Adiciona(std::make_unique<TReta>(c.nome, c.a, c.b));
    Abre(2);
    const QString s = QStringLiteral("Segmento 1");
    ASSERT_TRUE(MostraCodigos());
    EXPECT_FALSE(MostraLiangBarsky());
    EXPECT_EQ(Celula(s, Codigos), "1 (esquerda) | 8 (acima)");
    const std::string cohenSutherland = Celula(s, Visivel);
    EXPECT_NE(cohenSutherland, c.visivel);  // its cut ends lie one unit inside

    Escolhe("ActionRecorteLiangBarsky");
    EXPECT_FALSE(MostraCodigos());
    EXPECT_TRUE(MostraLiangBarsky());
    EXPECT_EQ(Celula(s, Visivel), c.visivel);
    EXPECT_EQ(Celula(s, TEntrada), c.t0);

    Escolhe("ActionRecorteCohenSutherland");
    EXPECT_TRUE(MostraCodigos());
    EXPECT_FALSE(MostraLiangBarsky());
    EXPECT_EQ(Celula(s, Visivel), cohenSutherland);
    EXPECT_EQ(Celula(s, Codigos), "1 (esquerda) | 8 (acima)");
}

// Filled triangles worked by hand in the start-up window x ∈ [−233, 233],
// y ∈ [−262, 262], a row per vertex and a column per stage.
struct CasoPoligono {
    const char* nome;
    bool perspectiva;
    std::vector<std::array<int, 3>> vertices;
    // The vertices after the near side, the projection (shown in perspective
    // only) and the left, right, bottom and top borders.
    std::vector<std::string> etapas[6];
};

using Vertices = std::vector<std::string>;
const Vertices Triangulo{"(0; 0; 0)", "(466; 0; 0)", "(0; 1048; 0)"};
const Vertices TrianguloSemCanto{"(0; 0; 0)", "(233; 0; 0)", "(233; 524; 0)", "(0; 1048; 0)"};
const Vertices NaFrenteDoPlano{"(0; 50; 50)", "(0; 0; 100)", "(600; 0; 100)", "(300; 50; 50)"};
const Vertices ProjetadoDoPlano{"(0; 50; 50)", "(0; 0; 100)", "(300; 0; 100)", "(300; 50; 50)"};
const Vertices RetanguloNoPlano{"(233; 50; 50)", "(0; 50; 50)", "(0; 0; 100)", "(233; 0; 100)"};

const CasoPoligono CasosPoligono[] = {
    // Across the right and top borders. The right border x = 233 halves the edges
    // from (0, 0) and from (0, 1048) to (466, 0): (233, 0) and (233, 524) replace
    // (466, 0). The top y = 262 cuts the edge up from (0, 0) a quarter of the way,
    // at (0, 262), and the edge up the border from (233, 0) half-way, at
    // (233, 262); (233, 524) and (0, 1048) are dropped, leaving [0, 233] × [0, 262].
    {"paralela, nas bordas direita e acima",
     false,
     {{0, 0, 0}, {466, 0, 0}, {0, 1048, 0}},
     {Triangulo, {}, Triangulo, TrianguloSemCanto, TrianguloSemCanto,
      {"(0; 262; 0)", "(0; 0; 0)", "(233; 0; 0)", "(233; 262; 0)"}}},
    // In perspective (Z = 50 the near side) from (0, 0, 100) and (600, 0, 100) to
    // (0, 100, 0) behind: both edges to it are halved at Z = 50, at (0, 50, 50) and
    // (300, 50, 50). Projected, X and Y are scaled by 50 / Z: (600, 0, 100) lands
    // on (300, 0). The right border then cuts (300, 50)–(0, 50) and (0, 0)–(300, 0)
    // at x = 233, leaving [0, 233] × [0, 50].
    {"perspectiva, no lado próximo e na borda direita",
     true,
     {{0, 0, 100}, {600, 0, 100}, {0, 100, 0}},
     {NaFrenteDoPlano, ProjetadoDoPlano, ProjetadoDoPlano, RetanguloNoPlano, RetanguloNoPlano, RetanguloNoPlano}},
};

// A filled polygon shows its vertices after each stage of its clipping as a
// polygon: the near side first, then (in perspective) the projection, then the
// four borders in turn.
TEST_F(Inspetor, MostraOsVerticesAposCadaEtapaDoPreenchimento) {
    for (const CasoPoligono& c : CasosPoligono) {
        SCOPED_TRACE(c.nome);
        if (c.perspectiva) Form().Documento().DefineProjecao(true);
        auto poligono = std::make_unique<TPoligono>(c.nome);
        for (const auto& [x, y, z] : c.vertices) poligono->AdicionarPonto(x, y, z);
        poligono->Aparencia.Preenchimento = 0xFF8000;
        Adiciona(std::move(poligono));
        Abre(Lista().count() - 1);
        auto& etapas = *Janela().findChild<QTableWidget*>(QStringLiteral("SGEtapasPoligono"));
        ASSERT_TRUE(etapas.isVisible());
        EXPECT_EQ(etapas.isColumnHidden(1), !c.perspectiva);  // the projection, in perspective only
        for (int e = 0; e < 6; ++e) {
            if (etapas.isColumnHidden(e)) continue;
            Vertices vertices;
            for (int r = 0; r < etapas.rowCount(); ++r)
                if (!etapas.item(r, e)->text().isEmpty()) vertices.push_back(etapas.item(r, e)->text().toStdString());
            EXPECT_EQ(vertices, c.etapas[e]) << "etapa " << e;
        }
        EXPECT_EQ(etapas.verticalHeaderItem(3)->text(), "Vértice 4");
        if (!c.perspectiva) {
            // Inside the rectangle the fill is drawn, right of x = 233 not.
            EXPECT_EQ(Imagem().pixel(350, 140), qRgb(255, 128, 0));
            EXPECT_EQ(Imagem().pixel(350, 400), ImagemTeste::Branco);
        }
        SelecionaLinha(0);  // an object that is not a filled polygon: no stages
        EXPECT_FALSE(etapas.isVisible());
    }
}

}  // namespace
