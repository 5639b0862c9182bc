#include <QLineEdit>
#include <QPoint>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>

#include "curves/uBezier.h"
#include "curves/uSpline.h"
#include "curves/uSuperficie.h"
#include "model/uObjeto3d.h"
#include "tests/ui/uFormMainTeste.h"
#include "viewing/uViewport.h"

namespace {

const QRgb Marrom = qRgb(128, 0, 0);
const QRgb AzulCeu = qRgb(166, 202, 240);
const QRgb Roxo = qRgb(128, 0, 128);

// The start-up viewport inside the 476 × 534 picture.
constexpr TViewport ViewportInicial{10, 466, 10, 524};

template <class TCurva>
std::unique_ptr<TObjeto> Curva(const std::string& nome, std::initializer_list<std::array<int, 2>> pontos) {
    auto curva = std::make_unique<TCurva>(nome);
    for (const auto& [x, y] : pontos) curva->AdicionarPonto(x, y, 0);
    return curva;
}

// A flat patch over [100, 130] × [100, 130].
std::unique_ptr<TObjeto> Superficie(const std::string& nome) {
    auto superficie = std::make_unique<TSuperficie>(nome);
    for (int k = 1; k <= 16; ++k) superficie->DefinirPonto(k, 100 + 10 * ((k - 1) % 4), 100 + 10 * ((k - 1) / 4), 0);
    return superficie;
}

// A triangle whose vertices each link to the next.
std::unique_ptr<TObjeto> Triangulo(const std::string& nome) {
    TTabelaVertices vertices{};
    vertices[0] = {-150, 100, 0, 2, 0, 0, 0, 0, 0};
    vertices[1] = {-100, 100, 0, 3, 0, 0, 0, 0, 0};
    vertices[2] = {-100, 150, 0, 1, 0, 0, 0, 0, 0};
    auto objeto = std::make_unique<TObjeto3d>(nome, 3);
    objeto->CarregarVertices(vertices);
    return objeto;
}

struct TCasoCor {
    const char* caso;
    std::function<std::unique_ptr<TObjeto>()> objeto;
    std::set<QRgb> cores;
    QRectF mundo;  // where the object lies, in world X and Y
};

void PrintTo(const TCasoCor& caso, std::ostream* saida) { *saida << caso.caso; }

class DesenhoTela : public FormMainTeste, public ::testing::WithParamInterface<TCasoCor> {
protected:
    QPoint Pixel(double x, double y) {
        const TPontoViewport p = TransformaViewport(ViewportInicial, Cena().Window(), x, y);
        return {static_cast<int>(std::nearbyint(p.X)), static_cast<int>(std::nearbyint(p.Y))};
    }
};

// The pixels an object adds to the start-up picture have its routine's colours and
// lie where the object is (a marker overhangs by two pixels).
TEST_P(DesenhoTela, CadaRotinaDesenhaComSuaCor) {
    const QImage antes = Imagem();
    Adiciona(GetParam().objeto());
    const QImage depois = Imagem();
    const QRectF& mundo = GetParam().mundo;
    const QRect onde = QRect(Pixel(mundo.left(), mundo.bottom()), Pixel(mundo.right(), mundo.top())).adjusted(-2, -2, 2, 2);
    std::map<QRgb, int> novas;
    for (int y = 0; y < depois.height(); ++y)
        for (int x = 0; x < depois.width(); ++x)
            if (depois.pixel(x, y) != antes.pixel(x, y)) {
                ++novas[depois.pixel(x, y)];
                EXPECT_TRUE(onde.contains(x, y)) << x << "," << y;
            }
    std::set<QRgb> cores;
    for (const auto& [cor, quantas] : novas) cores.insert(cor);
    EXPECT_EQ(cores, GetParam().cores);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DesenhoTela,
    ::testing::Values(
        TCasoCor{"Spline", [] { return Curva<TSpline>("S", {{20, 100}, {70, 100}, {120, 100}, {170, 100}}); },
                 {Marrom, AzulCeu}, {20, 100, 150, 0}},
        TCasoCor{"Bezier", [] { return Curva<TBezier>("B", {{0, 100}, {0, 200}, {100, 200}, {100, 100}}); },
                 {Roxo}, {0, 100, 100.5, 100}},
        TCasoCor{"BezierDeNomeEixo",
                 [] { return Curva<TBezier>("Eixo B", {{0, 100}, {0, 200}, {100, 200}, {100, 100}}); }, {Roxo},
                 {0, 100, 100.5, 100}},
        TCasoCor{"Superficie", [] { return Superficie("Casco"); }, {ImagemTeste::Preto}, {100, 100, 30, 30}},
        TCasoCor{"SuperficieDeNomeEixo", [] { return Superficie("Eixo Z"); }, {ImagemTeste::Verde},
                 {100, 100, 30, 30}},
        TCasoCor{"WireFrame", [] { return Triangulo("Prisma"); }, {ImagemTeste::Preto}, {-150, 100, 50, 50}},
        TCasoCor{"WireFrameDeNomeEixo", [] { return Triangulo("Eixos"); }, {ImagemTeste::Verde},
                 {-150, 100, 50, 50}}),
    [](const auto& info) { return std::string(info.param.caso); });

// The markers sit on the control points; the curve, drawn over them, runs from the
// second control point to the third.
TEST_F(DesenhoTela, SplineMarcaOsPontosDeControleEDesenhaACurvaPorCima) {
    Adiciona(Curva<TSpline>("S", {{20, 100}, {70, 100}, {120, 100}, {170, 100}}));
    const QImage imagem = Imagem();
    EXPECT_EQ(ImagemTeste::PixelsDaCor(imagem, AzulCeu), ImagemTeste::Trecho(Pixel(70, 100), Pixel(120, 100)));
    for (const int x : {20, 70, 120, 170}) {
        const QPoint centro = Pixel(x, 100);
        EXPECT_EQ(imagem.pixel(centro + QPoint(0, -2)), Marrom) << x;
        EXPECT_EQ(imagem.pixel(centro + QPoint(0, 2)), Marrom) << x;
    }
}

}  // namespace

namespace {

// A flat curve switched into perspective lies on the projection plane, where it
// keeps its size: sampled at Z = 49.999999999999986 instead of 50, it must still
// count as in front and draw every pixel it drew in parallel mode, and so must a
// turn of the window by half or a whole turn, which leaves the picture as it was.
class MesmaImagem : public FormMainTeste {};

TEST_F(MesmaImagem, CurvasPlanasEmPerspectivaComoEmParalelo) {
    Adiciona(Curva<TSpline>("spline", {{0, 0}, {50, 50}, {100, 50}, {150, 0}}));
    Adiciona(Curva<TBezier>("bezier", {{0, 0}, {50, 50}, {100, 50}, {150, 0}}));
    Adiciona(Curva<TBezier>("baixo", {{-150, -100}, {-100, -50}, {-50, -50}, {0, -100}}));
    const QImage paralela = Imagem();
    ASSERT_TRUE(DefinirProjecao(Cena(), true));
    Form().Redesenha();
    EXPECT_TRUE(Imagem() == paralela);
}

TEST_F(MesmaImagem, MeiaVoltaEVoltaInteiraDaWindow) {
    const QImage inicial = Imagem();
    for (const char* botao : {"Button7", "Button8"})
        for (const char* angulo : {"180", "360"}) {
            SCOPED_TRACE(std::string(botao) + " " + angulo);
            DoMenu<QLineEdit>(QStringLiteral("Edit1")).setText(QString::fromLatin1(angulo));
            Clica(QString::fromLatin1(botao));
            EXPECT_TRUE(Imagem() == inicial);
        }
}

}  // namespace
