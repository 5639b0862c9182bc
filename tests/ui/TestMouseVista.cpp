// The mouse and the keys on the view, driven with real events.
#include <QApplication>
#include <QLabel>
#include <QWheelEvent>
#include <limits>

#include "model/UPonto.h"
#include "tests/ui/uHistoricoTeste.h"
#include "ui/uMouseVista.h"
#include "viewing/uCoordenadas.h"
#include "viewing/uNavegacao.h"
#include "viewing/uViewport.h"

namespace {

// Tela depends on these being the bounds the view really draws in: x from 10 to 466 and y from 10
// to 524.
constexpr TViewport Mapa{10, 466, 10, 524};
constexpr QPoint Centro{238, 267};  // where the world origin is drawn at start-up

class MouseVista : public HistoricoTeste {
protected:
    // One turn of the wheel by angulo units (120 a notch; forward is positive).
    void Roda(int angulo, QPoint onde = Centro) {
        ViewPort& vista = Viewport();
        // The pixel delta is left null, so the turn is told by the angle alone.
        QWheelEvent evento(onde, vista.mapToGlobal(onde), QPoint(), QPoint(0, angulo), Qt::NoButton, Qt::NoModifier,
                           Qt::NoScrollPhase, false);
        // Delivered synchronously, so the window can be checked as soon as this returns.
        QApplication::sendEvent(&vista, &evento);
    }
    // Presses at de, passes through each point and releases at the last one; with an empty path it
    // releases where it pressed.
    void Arrasta(QPoint de, std::initializer_list<QPoint> caminho) {
        QTest::mousePress(&Viewport(), Qt::LeftButton, {}, de);
        QPoint ultimo = de;
        for (QPoint p : caminho) QTest::mouseMove(&Viewport(), ultimo = p);
        QTest::mouseRelease(&Viewport(), Qt::LeftButton, {}, ultimo);
    }
    double Largura() { return Cena().Window().GetXwMax() - Cena().Window().GetXwMin(); }
    // Where a world point is drawn now.
    TPontoViewport Tela(double x, double y) { return TransformaViewport(Mapa, Cena().Window(), x, y); }
    QString Rotulo() { return TesteUi::Controle<QLabel>(Form(), QStringLiteral("LabelCoordenadas")).text(); }
    // Rows count from 0 and slots from 1, so slot 3 is row 2. No selection gives -1.
    int LinhaSelecionada() {
        const auto selecionadas = Lista().selectedItems();
        return selecionadas.isEmpty() ? -1 : Lista().row(selecionadas.front());
    }
};

TEST_F(MouseVista, EachNotchIsOneZoomStepAboutTheCentre) {
    struct TCaso {
        std::vector<int> angulos;
        double largura;
        // Undo steps added: a single event of two notches must add two.
        int passos;
    };
    // Half notches add up; a notch backwards widens.
    const TCaso casos[] = {{{120}, 426, 1}, {{240}, 386, 2}, {{60, 60}, 426, 1}, {{-120}, 506, 1}, {{60}, 466, 0}};
    // A step changes the width by 40, so 466 becomes 426 or 506. The lone half notch comes last
    // because what it leaves over could add to a following case.
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.largura);
        const int antes = Form().Historico().index();
        for (int angulo : caso.angulos) Roda(angulo);
        EXPECT_EQ(Largura(), caso.largura);
        EXPECT_EQ(Form().Historico().index() - antes, caso.passos);
        // Zooming moves both sides equally, so a window centred on the origin stays centred.
        EXPECT_EQ(Cena().Window().GetXwMin(), -Cena().Window().GetXwMax());
        while (Form().Historico().canUndo()) Form().Desfaz();
    }
}

// A device may send any angle: added to what is short of a notch it must neither
// wrap around nor turn the wheel for ever.
TEST_F(MouseVista, AWheelTurnOfAnyAngleAddsUpWithoutWrapping) {
    // Leaves 100 units pending; adding the lowest int to them would overflow an int.
    Roda(-100);
    Roda(std::numeric_limits<int>::min());
    // A sum that wrapped around would zoom in and make the window narrower than 466.
    ASSERT_GT(Largura(), 466);
    // One event counts for at most MaximoDeEntalhes notches, each widening the window by PassoZoom
    // on both sides.
    EXPECT_EQ(Largura(), 466 + 2 * PassoZoom * TMouseVista::MaximoDeEntalhes);
    while (Form().Historico().canUndo()) Form().Desfaz();
    Roda(100);
    Roda(std::numeric_limits<int>::max());
    // Ten steps of 40 take 466 down to 66, and the window goes no narrower.
    EXPECT_EQ(Largura(), 66);  // in to the limit
}

TEST_F(MouseVista, AtTheLimitTheWheelStopsSilentlyWithNoStep) {
    const auto mensagens = TesteUi::Mensagens([&] {
        for (int i = 0; i < 10; ++i) Roda(120);  // the last step the window allows
    });
    EXPECT_TRUE(mensagens.empty());
    EXPECT_EQ(Largura(), 66);
    EXPECT_EQ(Passos(), 10);
    // Set after the permitted steps, so that Redesenhou answers only for the three notches that
    // follow.
    MarcaSentinela();
    EXPECT_TRUE(TesteUi::Mensagens([&] { Roda(360); }).empty());
    EXPECT_EQ(Largura(), 66);
    EXPECT_EQ(Passos(), 10);
    EXPECT_FALSE(Redesenhou());
    Roda(-120);  // and back out
    // One notch back widens at once, 66 + 40, so the notches refused at the limit were not saved
    // up.
    EXPECT_EQ(Largura(), 106);
    // The button still says so.
    Roda(120);
    // The same refusal is silent from the wheel but shown as a message when it comes from the
    // button.
    EXPECT_EQ(ClicaVendo(QStringLiteral("ButtonZoomIn")), std::vector<std::string>{"Limite já alcançado"});
}

TEST_F(MouseVista, ADragKeepsThePointUnderTheCursorAsOneStep) {
    const std::vector<double> antes = CoordenadasDe(Cena());
    for (bool perspectiva : {false, true}) {
        SCOPED_TRACE(perspectiva);
        if (perspectiva) {
            EscolheProjecao(1);
            Roda(240);  // another scale
        }
        // Read after the projection and the zoom have changed, so that only the drag is counted.
        const int passos = Passos();
        // The X axis's left end, on the projection plane in either mode.
        const TPonto& ponta = Reta(1).PontoInicial;
        const TPontoViewport de = Tela(ponta.X, ponta.Y);
        // Mouse positions are whole pixels while de has a fraction, so the checks below compare
        // the shift from de and not the point of release.
        const QPoint pressao(static_cast<int>(std::lround(de.X)), static_cast<int>(std::lround(de.Y)));
        const QPoint soltura = pressao + QPoint(57, -41);
        // The path wanders on purpose: only the offset from press to release, (57, -41), may
        // count.
        Arrasta(pressao, {pressao + QPoint(5, 5), pressao + QPoint(30, -70), soltura});
        const TPontoViewport depois = Tela(ponta.X, ponta.Y);
        EXPECT_NEAR(depois.X, de.X + 57, 1e-9);
        EXPECT_NEAR(depois.Y, de.Y - 41, 1e-9);
        EXPECT_EQ(Passos(), passos + 1);
        EXPECT_EQ(Acao("ActionDesfazer").text(), "&Desfazer Arrastar");
    }
    EscolheProjecao(0);
    while (Form().Historico().canUndo()) Form().Desfaz();
    // An exact comparison of doubles: undoing has to restore the old values, without rounding left
    // over from the drags.
    EXPECT_EQ(CoordenadasDe(Cena()), antes);
}

TEST_F(MouseVista, AClickMovingAtMostThreePixelsPicksTheNearestObjectDrawn) {
    // Slots 1 and 2 already hold the X and Y axes.
    Adiciona(std::make_unique<TPonto>("P", 100, 100, 0));  // slot 3, drawn at about (335.9, 164.6)
    const TPontoViewport ponto = Tela(100, 100);
    const QPoint sobreOPonto(static_cast<int>(std::lround(ponto.X)), static_cast<int>(std::lround(ponto.Y)));
    struct TCaso {
        QPoint pressao, soltura;
        int linha;  // selected afterwards; −1 none
    };
    // The axes are drawn at y = 267 and x = 238, so y = 271 is 4 pixels away and y = 273 is 6. The
    // move from (242, 150) to (240, 152) is about 2.8 pixels long, still a click.
    const TCaso casos[] = {
        {sobreOPonto, sobreOPonto, 2},
        {sobreOPonto + QPoint(6, 0), sobreOPonto + QPoint(6, 0), 2},  // 4 pixels from the marker's rim
        {{100, 271}, {100, 271}, 0},                                     // 4 pixels below the X axis
        {{100, 273}, {100, 273}, -1},                                    // 6: too far
        {{242, 150}, {240, 152}, 1},                                     // moved under 3 pixels
        {{238, 100}, {238, 100}, 1},                                     // on the Y axis
        {{400, 450}, {400, 450}, -1},                                    // nothing near
    };
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.linha);
        // Starts with the Y axis selected, so a click on nothing has to clear the selection and
        // not merely leave it alone.
        Lista().setCurrentRow(1);
        QTest::mousePress(&Viewport(), Qt::LeftButton, {}, caso.pressao);
        QTest::mouseMove(&Viewport(), caso.soltura);
        QTest::mouseRelease(&Viewport(), Qt::LeftButton, {}, caso.soltura);
        EXPECT_EQ(LinhaSelecionada(), caso.linha);
        // Selecting is not an edit and adds nothing to undo.
        EXPECT_EQ(Passos(), 0);
    }
}

TEST_F(MouseVista, ADoubleClickOpensTransformarForTheObject) {
    const auto vistos = TesteUi::ExecutaComModais([&] { QTest::mouseDClick(&Viewport(), Qt::LeftButton, {}, {238, 100}); },
                                                  {Transformacao("TabSheetTranslacao", {{"EditDx", "2"}, {"EditDy", "3"}})});
    EXPECT_EQ(vistos.DialogosRespondidos, 1);
    // The Y axis ran from (0, -200) to (0, 200) and moved by the 2 and 3 typed in the dialog; the
    // X axis must not move.
    ExpectReta(Reta(2), {2, -197, 0}, {2, 203, 0});
    ExpectReta(Reta(1), {-200, 0, 0}, {200, 0, 0});
    EXPECT_EQ(LinhaSelecionada(), 1);
    // On nothing, no dialog.
    EXPECT_EQ(TesteUi::ExecutaComModais([&] { QTest::mouseDClick(&Viewport(), Qt::LeftButton, {}, {400, 450}); })
                  .DialogosRecusados,
              0);
}

TEST_F(MouseVista, TheLabelShowsTheWorldUnderTheCursorAndTheWidth) {
    // The expected texts use a decimal comma, so the locale cannot be left to the machine.
    TesteUi::TLocaleDoTeste local(QLocale(QLocale::Portuguese, QLocale::Brazil));
    QTest::mouseMove(&Viewport(), Centro);
    EXPECT_EQ(Rotulo(), "X: 0,00   Y: 0,00   Largura: 466");
    QTest::mouseMove(&Viewport(), {10, 10});
    EXPECT_EQ(Rotulo(), "X: -233,00   Y: 262,00   Largura: 466");
    // No mouse move follows, so the zoom itself has to refresh the label: each side comes in by
    // 20, giving -213 and 242 at the same pixel.
    Roda(120, {10, 10});  // the window changed under the cursor
    EXPECT_EQ(Rotulo(), "X: -213,00   Y: 242,00   Largura: 426");
    // Once the cursor is gone there is no point to show, and only the width stays.
    QEvent saida(QEvent::Leave);
    QApplication::sendEvent(&Viewport(), &saida);
    EXPECT_EQ(Rotulo(), "Largura: 426");
}

TEST_F(MouseVista, KeysRunTheButtonsCommands) {
    const std::pair<Qt::Key, const char*> casos[] = {
        {Qt::Key_Up, "Button2"},     {Qt::Key_Down, "Button5"},     {Qt::Key_Left, "Button4"},
        {Qt::Key_Right, "Button3"},  {Qt::Key_PageUp, "Button1"},   {Qt::Key_PageDown, "Button6"},
        {Qt::Key_Plus, "ButtonZoomIn"}, {Qt::Key_Minus, "ButtonZoomOut"}};
    Form().activateWindow();
    // Key events and focus need an active window; without one the test would fail for reasons
    // unrelated to the keys.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form()));
    QTest::mouseClick(&Viewport(), Qt::LeftButton, {}, {400, 450});  // the view takes the focus
    ASSERT_TRUE(Viewport().hasFocus());
    for (const auto& [tecla, botao] : casos) {
        SCOPED_TRACE(botao);
        // The button's result is recorded and undone, then the key must reach the same state from
        // the same start.
        const TEstadoCena inicial = Estado();
        Clica(QString::fromLatin1(botao));
        const TEstadoCena pelaTecla = Estado();
        Form().Desfaz();
        // Clicking the button may have taken the focus, and the key has to go to the view.
        Viewport().setFocus();
        QTest::keyClick(&Viewport(), tecla);
        EXPECT_EQ(Estado(), pelaTecla);
        EXPECT_EQ(Passos(), 1);
        Form().Desfaz();
        EXPECT_EQ(Estado(), inicial);
    }
}

}  // namespace
