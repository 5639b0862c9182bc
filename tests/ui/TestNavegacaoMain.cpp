/*
 * Presses the main form's navigation controls and checks the scene behind them. Moves, turns and
 * the choice of projection change the coordinates of the objects, while zoom changes only the
 * window. The scene starts with two lines, Reta(1) along X and Reta(2) along Y, each from -200 to
 * 200. Results are read from their end points, from the window's limits and from the green pixels
 * the lines leave in the picture. MarcaSentinela comes before an action and Redesenhou after it,
 * to tell whether the picture was drawn again.
 */
#include <QRadioButton>

#include "tests/ui/uFormMainTeste.h"

namespace {

using ImagemTeste::Trecho;

class NavegacaoMain : public FormMainTeste {
protected:
    void DefineAngulo(const QString& texto) { DoMenu<QLineEdit>(QStringLiteral("Edit1")).setText(texto); }
    void EscolheProjecao(int item) {
        // Items go in the order findChildren gives: 0 is parallel, 1 is perspective.
        QRadioButton* botao = DoMenu<QGroupBox>(QStringLiteral("RadioGroup1")).findChildren<QRadioButton*>().at(item);
        QTest::mouseClick(botao, Qt::LeftButton, {}, QPoint(6, botao->height() / 2));  // on its indicator
    }
    TRetanguloWindow Window() { return Cena().Window().Limites(); }
};

struct TCasoMovimento {
    const char* botao;
    const char* oposto;                  // the button that undoes it
    std::array<double, 3> deslocamento;  // of every object
};

TEST_F(NavegacaoMain, MovesShiftEveryObjectTheOtherWayAndLeaveTheWindow) {
    // The view goes one way and the objects the other: Button3 takes Reta(1) from -200..200 to
    // -210..190 in X.
    const TCasoMovimento casos[] = {{"Button3", "Button4", {-10, 0, 0}}, {"Button4", "Button3", {10, 0, 0}},
                                    {"Button2", "Button5", {0, -10, 0}}, {"Button5", "Button2", {0, 10, 0}},
                                    {"Button1", "Button6", {0, 0, -10}}, {"Button6", "Button1", {0, 0, 10}}};
    const auto window = Window();
    for (const TCasoMovimento& caso : casos) {
        SCOPED_TRACE(caso.botao);
        Clica(QString::fromLatin1(caso.botao));
        const auto [dx, dy, dz] = caso.deslocamento;
        ExpectReta(Reta(1), {-200 + dx, dy, dz}, {200 + dx, dy, dz});
        ExpectReta(Reta(2), {dx, -200 + dy, dz}, {dx, 200 + dy, dz});
        // Brings the objects back, so that the next case starts from the same coordinates.
        Clica(QString::fromLatin1(caso.oposto));
    }
    EXPECT_EQ(Window(), window);
}

TEST_F(NavegacaoMain, RightAndUpMoveThePicture) {
    Clica(QStringLiteral("Button3"));  // "Dir.": the Y axis is now at world x = −10
    auto verdes = PixelsVerdes();
    // World x = -10 falls at 10 + 223 · 456 / 466, about 228. The Y axis covers rows 71 to 463,
    // which makes 393 pixels.
    EXPECT_EQ(std::count_if(verdes.begin(), verdes.end(), [](QPoint p) { return p.x() == 228; }), 393);
    // Undoes the move to the right, so only the vertical one shows below.
    Clica(QStringLiteral("Button4"));
    Clica(QStringLiteral("Button2"));  // "Cima": the X axis is drawn lower, at world y = −10
    verdes = PixelsVerdes();
    // World y = -10 falls at 524 - 252 · 514 / 524, about 277.
    EXPECT_EQ(std::count_if(verdes.begin(), verdes.end(), [](QPoint p) { return p.y() == 277; }), 393);
}

TEST_F(NavegacaoMain, ApproachingInParallelModeHidesTheAxesAndRecedingBringsThemBack) {
    const QImage inicial = Imagem();
    Clica(QStringLiteral("Button1"));
    // One step takes the axes from Z = 0 to Z = -10, which the parallel view does not show.
    EXPECT_TRUE(PixelsVerdes().empty());
    Clica(QStringLiteral("Button6"));
    EXPECT_EQ(Imagem(), inicial);
}

TEST_F(NavegacaoMain, ZoomInStopsAtTheLimit) {
    // Each zoom takes 20 from every side, so ten bring 233 to 33 and 262 to 62.
    for (int vez = 1; vez <= 10; ++vez) EXPECT_TRUE(ClicaVendo(QStringLiteral("ButtonZoomIn")).empty()) << vez;
    EXPECT_EQ(Window(), (TRetanguloWindow{-33, 33, -62, 62}));
    const QImage noLimite = Imagem();
    // Marked after the reference picture is taken. The refused zoom leaves the window alone but
    // still redraws, which must wipe the mark.
    MarcaSentinela();
    EXPECT_EQ(ClicaVendo(QStringLiteral("ButtonZoomIn")), std::vector<std::string>{"Limite já alcançado"});
    EXPECT_EQ(Window(), (TRetanguloWindow{-33, 33, -62, 62}));
    EXPECT_TRUE(Redesenhou());
    EXPECT_EQ(Imagem(), noLimite);
}

TEST_F(NavegacaoMain, ZoomOutWidensWithoutEverMeetingTheLimit) {
    for (int vez = 0; vez < 30; ++vez) EXPECT_TRUE(ClicaVendo(QStringLiteral("ButtonZoomOut")).empty());
    EXPECT_EQ(Window(), (TRetanguloWindow{-833, 833, -862, 862}));
    // The axes shrink towards the centre of the picture: world x = ±200 is now at
    // 10 + (833 ± 200) · 456 / 1666, y = −200 at 524 − 662 · 514 / 1724.
    const auto verdes = PixelsVerdes();
    // The X axis is on row 524 - 862 · 514 / 1724 = 267, from column 183 to 293.
    EXPECT_EQ(std::count_if(verdes.begin(), verdes.end(), [](QPoint p) { return p.y() == 267; }), 293 - 183 + 1);
    EXPECT_TRUE(std::find(verdes.begin(), verdes.end(), QPoint(183, 267)) != verdes.end());
    // The last green pixel is the lowest one, the bottom end of the Y axis.
    EXPECT_EQ(verdes.back(), QPoint(238, 327));
}

TEST_F(NavegacaoMain, RotationsTurnTheObjectsTheOtherWay) {
    Clica(QStringLiteral("Button9"));  // "Z" by the default 45
    const double r = 200 / std::sqrt(2.0);
    // Asking for 45 turns the objects by -45: the end at (-200, 0) goes to about (-141.4, 141.4).
    ExpectReta(Reta(1), {-r, r, 0}, {r, -r, 0});

    // A second 45 makes 90 in all. The two turns by -45 that follow cancel it, and both lines must
    // be back where they began.
    Clica(QStringLiteral("Button9"));
    DefineAngulo(QStringLiteral("-45"));
    Clica(QStringLiteral("Button9"));
    Clica(QStringLiteral("Button9"));
    ExpectReta(Reta(1), {-200, 0, 0}, {200, 0, 0});
    ExpectReta(Reta(2), {0, -200, 0}, {0, 200, 0});
}

TEST_F(NavegacaoMain, TurningAboutXLaysTheYAxisAlongTheView) {
    // The spaces around the number are accepted.
    DefineAngulo(QStringLiteral(" 90 "));
    Clica(QStringLiteral("Button7"));
    ExpectReta(Reta(2), {0, 0, 200}, {0, 0, -200});
    const auto verdes = PixelsVerdes();
    // Seen end on, the Y axis adds nothing: the one pixel left in its column belongs to the X
    // axis.
    EXPECT_EQ(std::count_if(verdes.begin(), verdes.end(), [](QPoint p) { return p.x() == 238; }), 1);
    EXPECT_EQ(verdes, Trecho({42, 267}, {434, 267}));
}

TEST_F(NavegacaoMain, TurningAboutYMirrorsTheXAxis) {
    DefineAngulo(QStringLiteral("180"));
    Clica(QStringLiteral("Button8"));
    ExpectReta(Reta(1), {200, 0, 0}, {-200, 0, 0});
}

// −a of the smallest int does not fit: the objects turn by (−a) mod 360 = 128.
TEST_F(NavegacaoMain, TheSmallestAngleTurnsBy128Degrees) {
    // A copy, turned on its own to give the expected ends while the scene's line stays unturned.
    TReta esperada = Reta(1);
    esperada.Rotacionar(0, 2, 128);
    DefineAngulo(QStringLiteral("-2147483648"));
    EXPECT_TRUE(ClicaVendo(QStringLiteral("Button9")).empty());
    ExpectReta(Reta(1), {esperada.PontoInicial.X, esperada.PontoInicial.Y, 0},
               {esperada.PontoFinal.X, esperada.PontoFinal.Y, 0});
}

TEST_F(NavegacaoMain, AnAngleThatIsNotAnIntegerChangesNothing) {
    // Text, a fraction, and one more than the largest int, 2147483647.
    for (const QString& texto : {QStringLiteral("abc"), QStringLiteral("4.5"), QStringLiteral("2147483648")}) {
        SCOPED_TRACE(texto.toStdString());
        DefineAngulo(texto);
        MarcaSentinela();
        for (const char* botao : {"Button7", "Button8", "Button9"})
            EXPECT_EQ(ClicaVendo(QString::fromLatin1(botao)),
                      std::vector<std::string>{"'" + texto.toStdString() + "' is not a valid integer value"});
        ExpectReta(Reta(1), {-200, 0, 0}, {200, 0, 0});
        ExpectReta(Reta(2), {0, -200, 0}, {0, 200, 0});
        EXPECT_FALSE(Redesenhou());
    }
}

TEST_F(NavegacaoMain, WithAnEmptyDisplayFileTheAngleIsNotRead) {
    // The last goes first, so that removing it cannot shift the number of the other.
    Cena().Excluir(2);
    Cena().Excluir(1);
    DefineAngulo(QStringLiteral("abc"));
    MarcaSentinela();
    // The text would be refused if it were read. With no objects there is no message, yet the
    // picture is redrawn.
    EXPECT_TRUE(ClicaVendo(QStringLiteral("Button7")).empty());
    EXPECT_TRUE(Redesenhou());
}

TEST_F(NavegacaoMain, PerspectiveShiftsTheObjectsInDepthAndBack) {
    const QImage inicial = Imagem();
    EscolheProjecao(1);
    EXPECT_TRUE(Cena().Perspectiva);
    // Entering perspective adds 50 to every Z, which puts the axes on the projection plane, where
    // they keep their size.
    ExpectReta(Reta(1), {-200, 0, 50}, {200, 0, 50});
    EXPECT_EQ(Imagem(), inicial) << "on the projection plane the axes look the same";

    Clica(QStringLiteral("Button6"));  // Z = 60: 50/60 of their length
    // The ends at y = ±200 are seen at ±166.7, which fall on rows 104 and 430.
    EXPECT_EQ(PixelsVerdes().front(), QPoint(238, 104));
    EXPECT_EQ(PixelsVerdes().back(), QPoint(238, 430));
    Clica(QStringLiteral("Button1"));
    Clica(QStringLiteral("Button1"));  // Z = 40, behind the projection plane
    EXPECT_TRUE(PixelsVerdes().empty());

    // Returns Z from 40 to 50, so that leaving perspective, which takes 50 away, ends at exactly
    // 0.
    Clica(QStringLiteral("Button6"));
    EscolheProjecao(0);
    EXPECT_FALSE(Cena().Perspectiva);
    ExpectReta(Reta(2), {0, -200, 0}, {0, 200, 0});
    EXPECT_EQ(Imagem(), inicial);
}

TEST_F(NavegacaoMain, SettingTheRadioItemFromCodeRunsTheHandler) {
    auto itens = DoMenu<QGroupBox>(QStringLiteral("RadioGroup1")).findChildren<QRadioButton*>();
    // No click is made here: the change of state alone must set both the mode and the distance.
    itens[1]->setChecked(true);
    EXPECT_TRUE(Cena().Perspectiva);
    EXPECT_EQ(Cena().Distancia, 50);
    itens[0]->setChecked(true);
    EXPECT_FALSE(Cena().Perspectiva);
    EXPECT_EQ(Cena().Distancia, 0);
}

}  // namespace
