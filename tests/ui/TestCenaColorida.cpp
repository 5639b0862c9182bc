// A scene with colours, fills and Liang–Barsky clipping through every file it can
// go to: saved and opened again, exported as SVG, exported as OBJ with its
// materials and imported back, each through the main window as the user does it.
#include <QAction>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <set>

#include "tests/ui/uCenaExata.h"
#include "tests/ui/uCenasTeste.h"
#include "tests/ui/uFormMainTeste.h"

namespace {

using ::testing::ElementsAre;
using TCor = std::optional<std::uint32_t>;

constexpr std::uint32_t Vermelho = 0xC00000, Azul = 0x0000FF, Ouro = 0xFFC000, Celeste = 0x80C0FF,
                        Roxo = 0x800080, Petroleo = 0x00A0A0;

class CenaColorida : public FormMainTeste {
protected:
    CenaColorida() {
        Esvazia(Form());
        Adiciona(std::make_unique<TPonto>("P", 12.5, -30.25, 0));
        // Beyond the window on both sides: its ends are cut on the borders.
        Adiciona(std::make_unique<TReta>("Rua", TPonto("Rua", -400, -200, 0), TPonto("Rua", 300, 150, 0)));
        Colore(2, {Vermelho, {}});
        // Concave, filled, outlined in its own colour.
        Adiciona(CenasTeste::ComPontos<TPoligono>(
            "Telhado", {{-150, 50, 0}, {-50, 50, 0}, {-50, 150, 0}, {-100, 100, 0}, {-150, 150, 0}}));
        Colore(3, {Azul, Ouro});
        Adiciona(CenasTeste::ComPontos<TPoligono>("Janela", {{50, -150, 0}, {150, -150, 0}, {150, -50, 0}}));
        Colore(4, {{}, Celeste});
        Adiciona(CenasTeste::ComPontos<TBezier>("Curva", {{0, 0, 0}, {0, 100, 0}, {100, 100, 0}, {100, 0, 0}}));
        Colore(5, {Roxo, {}});
        Adiciona(CenasTeste::Cubo("Cubo", 150, 150, 40, 30));
        Colore(6, {Petroleo, {}});
        Recorte(Form(), QStringLiteral("ActionRecorteLiangBarsky"));
        caminho_ = pasta_.filePath(QStringLiteral("colorida"));
    }

    // Without the start-up axes.
    static void Esvazia(TFormMain& form) {
        while (form.Cena().NumObjetos() > 0) form.Cena().Excluir(1);
        form.AtualizaLista();
        form.Redesenha();
    }
    void Colore(int slot, TAparencia aparencia) {
        Cena().DisplayFile(slot).Aparencia = aparencia;
        Form().Redesenha();
    }
    static void Recorte(TFormMain& form, const QString& acao) {
        QAction* recorte = form.findChild<QAction*>(acao);
        ASSERT_NE(recorte, nullptr);
        recorte->trigger();
    }
    static QImage Imagem(TFormMain& form) {
        return TesteUi::Controle<ViewPort>(form, QStringLiteral("ViewPort")).grab().toImage().convertToFormat(
            QImage::Format_RGB32);
    }

    QTemporaryDir pasta_;
    QString caminho_;  // without its suffix
};

// The colours of the SVG's strokes and of its fills, as its elements give them.
std::pair<std::set<QString>, std::set<QString>> CoresDoSvg(const QString& caminho) {
    QFile arquivo(caminho);
    EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly));
    QXmlStreamReader svg(&arquivo);
    std::set<QString> tracos, preenchimentos;
    while (!svg.atEnd()) {
        if (svg.readNext() != QXmlStreamReader::StartElement) continue;
        const QXmlStreamAttributes a = svg.attributes();
        if (a.hasAttribute(QLatin1StringView("stroke"))) tracos.insert(a.value(QLatin1StringView("stroke")).toString());
        if (a.hasAttribute(QLatin1StringView("fill"))) preenchimentos.insert(a.value(QLatin1StringView("fill")).toString());
    }
    EXPECT_FALSE(svg.hasError()) << svg.errorString().toStdString();
    return {tracos, preenchimentos};
}

QRgb Rgb(std::uint32_t cor) { return qRgb(int(cor >> 16), int(cor >> 8 & 0xFF), int(cor & 0xFF)); }

// A pixel well inside a filled area of that colour: it and its eight neighbours.
std::optional<QPoint> DentroDe(const QImage& imagem, QRgb cor) {
    for (int y = 1; y + 1 < imagem.height(); ++y)
        for (int x = 1; x + 1 < imagem.width(); ++x) {
            bool dentro = true;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) dentro = dentro && imagem.pixel(x + dx, y + dy) == cor;
            if (dentro) return QPoint(x, y);
        }
    return std::nullopt;
}

TEST_F(CenaColorida, SavedOpenedExportedAndImportedKeepsItsColoursFillsAndClipping) {
    const QImage original = Imagem(Form());
    const std::vector<std::string> cena = CenaExata::Cena(Cena());
    ASSERT_EQ(cena.back(), "recorte " + std::to_string(int(TAlgoritmoRecorte::LiangBarsky)));

    // Saved and opened in another window: the same scene, the same picture.
    ASSERT_TRUE(Form().SalvaCena(caminho_ + ".qtz"));
    TFormMain aberta;
    aberta.show();
    ASSERT_TRUE(aberta.AbreCena(caminho_ + ".qtz"));
    EXPECT_EQ(CenaExata::Cena(aberta.Cena()), cena);
    EXPECT_EQ(Imagem(aberta), original);

    // The SVG has the colours and the fills, and draws the fills where they are.
    ASSERT_TRUE(aberta.ExportaImagem(caminho_ + ".svg"));
    const auto [tracos, preenchimentos] = CoresDoSvg(caminho_ + ".svg");
    for (const char* cor : {"#c00000", "#0000ff", "#800080", "#00a0a0", "#000000"})
        EXPECT_TRUE(tracos.contains(QLatin1StringView(cor))) << cor;
    for (const char* cor : {"#ffc000", "#80c0ff"}) EXPECT_TRUE(preenchimentos.contains(QLatin1StringView(cor))) << cor;
    QSvgRenderer svg(caminho_ + ".svg");
    ASSERT_TRUE(svg.isValid());
    QImage desenho(original.size(), QImage::Format_RGB32);
    desenho.fill(Qt::magenta);
    {
        QPainter pintor(&desenho);
        svg.render(&pintor);
    }
    for (const std::uint32_t cor : {Ouro, Celeste}) {
        const std::optional<QPoint> dentro = DentroDe(original, Rgb(cor));
        ASSERT_TRUE(dentro) << std::hex << cor;
        EXPECT_EQ(desenho.pixel(*dentro), Rgb(cor)) << std::hex << cor;
    }

    // The OBJ and its materials, imported as they are into a third window.
    ASSERT_TRUE(aberta.ExportaObj(caminho_ + ".obj"));
    ASSERT_TRUE(QFile::exists(caminho_ + ".mtl"));
    TFormMain importada;
    importada.show();
    Esvazia(importada);
    importada.DefineAjusteAoImportar(false);
    Recorte(importada, QStringLiteral("ActionRecorteLiangBarsky"));
    ASSERT_TRUE(importada.ImportaObj(caminho_ + ".obj"));
    std::vector<std::pair<std::string, TCor>> cores;
    for (int slot = 1; slot <= importada.Cena().NumObjetos(); ++slot)
        cores.emplace_back(importada.Cena().DisplayFile(slot).Nome, importada.Cena().DisplayFile(slot).Aparencia.Traco);
    // The curve is not read; a polygon with only a fill has its fill as line colour.
    EXPECT_THAT(cores, ElementsAre(std::pair{"P", TCor{}}, std::pair{"Rua", TCor{Vermelho}},
                                   std::pair{"Telhado", TCor{Azul}}, std::pair{"Janela", TCor{Celeste}},
                                   std::pair{"Cubo", TCor{Petroleo}}));
    // Every segment and point where it was, in its colour: the picture of the scene
    // as the model holds it, without fills or the curve.
    Cena().Excluir(5);
    Colore(4, {Celeste, {}});
    Colore(3, {Azul, {}});
    EXPECT_EQ(Imagem(importada), Imagem(Form()));
}

}  // namespace
