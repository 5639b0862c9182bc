// libFuzzer target for the viewing pipeline: a window (any that a scene file may
// hold), a projection mode and one segment, seen as a line of the display file (the
// visible list) and as the one edge of a wireframe (drawn through DesenhaVisiveis).
// Whatever is drawn lies in the window and in front of the near plane; a segment
// that clearly crosses the window's interior is drawn.
#include <fuzzer/FuzzedDataProvider.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "model/uObjeto3d.h"
#include "tests/fuzz/uOraculo.h"
#include "viewing/uCena.h"
#include "viewing/uDesenho.h"

namespace {

struct TEntrada {
    double XMin, XMax, YMin, YMax;
    bool Perspectiva;
    TPonto A{"", 0, 0, 0}, B{"", 0, 0, 0};
    double Distancia() const { return Perspectiva ? TCena::DistanciaPerspectiva : 0.0; }
};

// A number of any kind, often one near a value that matters (a bound, the plane).
double Numero(FuzzedDataProvider& dados, double base, double escala) {
    static const double especiais[] = {0.0,
                                           -0.0,
                                           std::numeric_limits<double>::infinity(),
                                           -std::numeric_limits<double>::infinity(),
                                           std::numeric_limits<double>::quiet_NaN(),
                                           DBL_MAX,
                                           -DBL_MAX,
                                           DBL_MIN,
                                           std::numeric_limits<double>::denorm_min(),
                                           1e300,
                                           -1e300,
                                           50.0,
                                           std::nextafter(50.0, 0.0),
                                           std::nextafter(50.0, 100.0)};
    switch (dados.ConsumeIntegralInRange(0, 6)) {
        case 0: return std::bit_cast<double>(dados.ConsumeIntegral<std::uint64_t>());
        case 1: return dados.ConsumeIntegralInRange(-300, 300);
        case 2: return base + escala * dados.ConsumeIntegralInRange(-1000, 2000) / 1000.0;
        case 3: return base + escala * dados.ConsumeProbability<double>();
        case 4: return especiais[dados.ConsumeIntegralInRange<std::size_t>(0, std::size(especiais) - 1)];
        case 5:
            return dados.ConsumeFloatingPointInRange(-10.0, 10.0) * std::pow(10.0, dados.ConsumeIntegralInRange(-310, 308));
        default: return dados.ConsumeFloatingPoint<double>();
    }
}

// The bounds along one axis: a span of at least 50 from a bound of any magnitude, or
// two bounds of any kind in order.
void Extensao(FuzzedDataProvider& dados, double& menor, double& maior) {
    if (dados.ConsumeBool()) {
        menor = Numero(dados, -25, 50);
        maior = menor + (dados.ConsumeBool() ? 50.0 : 50.0 + std::fabs(Numero(dados, 0, 1000)));
    } else {
        menor = Numero(dados, -25, 50);
        maior = Numero(dados, 25, 50);
        if (maior < menor) std::swap(menor, maior);
    }
}

// Any window a scene file may hold (the reader refuses every other).
bool Le(FuzzedDataProvider& dados, TEntrada& e) {
    Extensao(dados, e.XMin, e.XMax);
    Extensao(dados, e.YMin, e.YMax);
    if (!LimitesUtilizaveis({e.XMin, e.XMax, e.YMin, e.YMax})) return false;
    e.Perspectiva = dados.ConsumeBool();
    for (TPonto* p : {&e.A, &e.B}) {
        p->X = Numero(dados, e.XMin, e.XMax - e.XMin);
        p->Y = Numero(dados, e.YMin, e.YMax - e.YMin);
        p->Z = Numero(dados, e.Distancia(), 100);
    }
    return true;
}

[[noreturn]] void Falha(const TEntrada& e, const char* oque, double x = 0, double y = 0, double z = 0) {
    std::fprintf(stderr, "\n%s: (%.17g, %.17g, %.17g)\n", oque, x, y, z);
    std::fprintf(stderr, "window X [%.17g, %.17g] Y [%.17g, %.17g], %s\n", e.XMin, e.XMax, e.YMin, e.YMax,
                 e.Perspectiva ? "perspective" : "parallel");
    for (const TPonto* p : {&e.A, &e.B}) std::fprintf(stderr, "end (%a, %a, %a) = (%.17g, %.17g, %.17g)\n", p->X, p->Y, p->Z, p->X, p->Y, p->Z);
    std::abort();
}

void NaWindow(const TEntrada& e, double x, double y) {
    if (!(e.XMin <= x && x <= e.XMax && e.YMin <= y && y <= e.YMax)) Falha(e, "drawn outside the window", x, y);
}

// Records what the drawing sends, checking it against the window.
class TGravador : public TDesenhista {
public:
    explicit TGravador(const TEntrada& entrada) : entrada_(entrada) {}
    void CorCaneta(TCor) override {}
    void DesenhaPonto(double x, double y) override {
        NaWindow(entrada_, x, y);
        ++Desenhos;
    }
    void DesenhaReta(double x1, double y1, double x2, double y2) override {
        NaWindow(entrada_, x1, y1);
        NaWindow(entrada_, x2, y2);
        ++Desenhos;
    }
    int Desenhos = 0;

private:
    const TEntrada& entrada_;
};

TCena CenaDa(const TEntrada& e) {
    TCena cena(TWindow(e.XMin, e.XMax, e.YMin, e.YMax));
    cena.Perspectiva = e.Perspectiva;
    cena.Distancia = e.Distancia();
    return cena;
}

// The segment as a line of the display file: the visible list and its drawing.
int ComoReta(const TEntrada& e) {
    TCena cena = CenaDa(e);
    cena.Adicionar(std::make_unique<TReta>("s", e.A, e.B));
    cena.MontaVisiveis();
    if (cena.NumVisiveis() > 1) Falha(e, "one line made several visible entries");
    if (cena.NumVisiveis() == 1) {
        const auto* visivel = dynamic_cast<const TReta*>(&cena.Visiveis(1));
        if (visivel == nullptr) Falha(e, "the visible entry of a line is not a line");
        for (const TPonto* p : {&visivel->PontoInicial, &visivel->PontoFinal}) {
            NaWindow(e, p->X, p->Y);
            const Oraculo::TPonto3 q{p->X, p->Y, p->Z};
            if (!(p->Z >= e.Distancia() - Oraculo::Epsilon(e.Distancia(), q)))
                Falha(e, "a visible end lies behind the near plane", p->X, p->Y, p->Z);
        }
    }
    TGravador gravador(e);
    DesenhaVisiveis(cena, gravador);
    if (gravador.Desenhos != cena.NumVisiveis()) Falha(e, "the visible line was not drawn once");
    return gravador.Desenhos;
}

// The segment as the one edge of a wireframe, generated and drawn at redraw time.
int ComoAresta(const TEntrada& e) {
    TCena cena = CenaDa(e);
    TTabelaVertices vertices{};
    vertices[0] = {e.A.X, e.A.Y, e.A.Z, 2, 0, 0, 0, 0, 0};
    vertices[1] = {e.B.X, e.B.Y, e.B.Z, 0, 0, 0, 0, 0, 0};
    auto wireframe = std::make_unique<TObjeto3d>("w", 2);
    wireframe->CarregarVertices(vertices);
    cena.Adicionar(std::move(wireframe));
    cena.MontaVisiveis();
    TGravador gravador(e);
    DesenhaVisiveis(cena, gravador);
    if (gravador.Desenhos > 1) Falha(e, "one edge was drawn as several segments");
    return gravador.Desenhos;
}

bool Finito(const TPonto& p) { return std::isfinite(p.X) && std::isfinite(p.Y) && std::isfinite(p.Z); }

// Whether the segment, trimmed to the near side and projected, passes through the
// window's interior by a clear margin. Undecided cases (ends not finite, or within
// rounding of the plane, where trimming may go either way) count as not.
bool DeveAparecer(const TEntrada& e) {
    using Oraculo::Real;
    const Real d = e.Distancia();
    const Oraculo::TPonto3 a{e.A.X, e.A.Y, e.A.Z}, b{e.B.X, e.B.Y, e.B.Z};
    if (!Finito(e.A) || !Finito(e.B)) return false;
    for (const auto& p : {a, b})
        if (std::fabs(p.Z - d) <= 1000 * Oraculo::Epsilon(d, p)) return false;
    auto recortada = Oraculo::Recorta(a, b, d);
    if (!recortada) return false;
    auto [p, q] = *recortada;
    if (e.Perspectiva) {
        p = Oraculo::Projeta(p, d);
        q = Oraculo::Projeta(q, d);
    }
    Real escala = 1;
    for (const Real v : {Real{e.XMin}, Real{e.XMax}, Real{e.YMin}, Real{e.YMax}, p.X, p.Y, q.X, q.Y})
        escala = std::max(escala, std::fabs(v));
    // Past half the largest double the differences of the pipeline's values
    // overflow, and no clear answer is owed (ClipReta's disabled test shows a case).
    if (!(escala <= DBL_MAX / 2)) return false;
    const Oraculo::TRetangulo window{e.XMin, e.XMax, e.YMin, e.YMax};
    return Oraculo::Atravessa(p, q, window, 2 + 1e-7L * escala);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t tamanho) {
    FuzzedDataProvider dados(bytes, tamanho);
    TEntrada entrada;
    if (!Le(dados, entrada)) return 0;
    const int comoReta = ComoReta(entrada);
    const int comoAresta = ComoAresta(entrada);
    if (DeveAparecer(entrada)) {
        if (comoReta == 0) Falha(entrada, "a line across the window's interior was not drawn");
        if (comoAresta == 0) Falha(entrada, "an edge across the window's interior was not drawn");
    }
    return 0;
}
