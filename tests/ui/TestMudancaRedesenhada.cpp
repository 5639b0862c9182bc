/*
 * Checks that a redraw forgets what it kept of an object once the object's points change. A list
 * of cases pairs a way of making an object out of view with a way of bringing it in. Each case
 * draws the scene once, makes the change and draws the same scene again. The result must equal the
 * picture of a new scene whose twin object had the change before its first drawing. Every case
 * runs in parallel and in perspective.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "curves/uBezier.h"
#include "curves/uSpline.h"
#include "curves/uSuperficie.h"
#include "document/uCenaInicial.h"
#include "model/uObjeto3d.h"
#include "model/uPoligono.h"
#include "model/uRotacao.h"
#include "raster/uRedesenho.h"
#include "viewing/uCena.h"
#include "viewing/uCoordenadas.h"

// A redraw keeps what it can of an object between redraws (a wireframe's or a
// surface's box, a wireframe's links). An object first drawn where nothing of it is
// seen, then brought into view through any of the ways its points can change, must
// show in the next picture exactly as the same object drawn afresh.

namespace {

// Where an object is first put: beyond the window's right border, or behind the
// viewer (for a turn about Y, which brings it in front).
struct TLugar {
    double X, Z;
};
// The window ends at X = 233, and the objects made at ADireita have no X below 860, so none of
// their edges reaches it. Taking 900 from their X centres them near 0, where Perto puts them
// directly.
constexpr TLugar ADireita{900, 60}, Atras{0, -900}, Perto{0, 60};

std::unique_ptr<TObjeto3d> Cubo(TLugar l) {
    TTabelaVertices tabela{};
    // Bit 0 of i picks the side in X, bit 1 in Y and bit 2 in Z, so flipping one bit gives a
    // neighbour along an edge. Links are numbered from 1: i = 5 is the corner (+30, -30, +40) and
    // links to 5, 8 and 2. The last three link places stay 0.
    for (int i = 0; i < 8; ++i)
        tabela[static_cast<std::size_t>(i)] = {l.X + ((i & 1) ? 30 : -30), (i & 2) ? 30.0 : -30.0, l.Z + ((i & 4) ? 40 : 0),
                                               double((i ^ 1) + 1), double((i ^ 2) + 1), double((i ^ 4) + 1), 0, 0, 0};
    auto cubo = std::make_unique<TObjeto3d>("cubo", 8);
    cubo->CarregarVertices(tabela);
    return cubo;
}

std::unique_ptr<TSuperficie> Superficie(TLugar l) {
    auto superficie = std::make_unique<TSuperficie>("superficie");
    // The points form a grid of four to a row, by integer division: k = 6 is column 1, row 1, at X
    // - 10, Y = -10, Z + 18. Z grows with k, so the surface is not flat to the view.
    for (int k = 1; k <= TSuperficie::NumPontosControle; ++k)
        superficie->DefinirPonto(k, l.X - 30 + 20 * ((k - 1) % 4), -30 + 20 * ((k - 1) / 4), l.Z + 3 * k);
    return superficie;
}

template <class TPontos>
std::unique_ptr<TPontos> ComPontos(TLugar l, int n) {
    auto objeto = std::make_unique<TPontos>("pontos");
    // X zigzags by 40 to each side while Y climbs. The sum is in integers and multiplies before
    // dividing: for n = 4, Y runs -50, -25, 0, 25.
    for (int k = 0; k < n; ++k)
        objeto->AdicionarPonto(static_cast<int>(l.X) + (k % 2 ? 40 : -40), -50 + 100 * k / n, static_cast<int>(l.Z) + 5 * k);
    return objeto;
}

// The change is made ready before the first redraw (a reference or a pointer taken
// then is used after it) and made after it.
using TMudanca = std::function<void()>;
// Faz runs twice in a test, for the object and for its twin, so it must build equal objects each
// time. The change Prepara returns refers to the object it was given and must not outlive it.
struct TCaso {
    std::string Nome;
    std::function<std::unique_ptr<TObjeto>()> Faz;
    std::function<TMudanca(TObjeto&)> Prepara;
};

// Every control point of a curve held by the reference ObterPonto gives, and moved
// through it later.
template <class TCurva>
TMudanca PontosGuardados(TObjeto& o) {
    auto& curva = Como<TCurva>(o);
    std::vector<TPonto*> pontos;
    for (int i = 1; i <= curva.NumPontos(); ++i) pontos.push_back(&curva.ObterPonto(i));
    // The vector is captured by value, being a local that is gone when the change runs. Only the
    // pointers are copied: they still lead to the curve's own points.
    return TMudanca([pontos] {
        for (TPonto* p : pontos) p->X -= 900;
    });
}

// Every X of a point matrix moved by dx, through the way given.
void MoveLinhas(TMatriz& m, double dx) {
    // Rows and columns count from 1 here, and column 1 is X.
    for (int i = 1; i <= m.Linhas(); ++i) m.DefinirElemento(i, 1, m.ObterElemento(i, 1) + dx);
}

// The moves that every kind takes: its own transformations, and the history giving
// back the coordinates of its twin already moved.
std::vector<TCaso> Transformacoes(const std::string& tipo, std::function<std::unique_ptr<TObjeto>(TLugar)> faz) {
    // Fixes the place, giving the maker without arguments that a case needs. Both lambdas copy
    // faz, because the cases outlive this call.
    const auto em = [faz](TLugar l) { return [faz, l] { return faz(l); }; };
    // The scale of 0.05 is about the origin: a cube spanning X 870 to 930 comes to 43.5 to 46.5.
    // The half turn about Y takes Z = -900 to 900.
    return {
        {tipo + ": Transladar", em(ADireita), [](TObjeto& o) { return TMudanca([&o] { o.Transladar(-900, 0, 0); }); }},
        {tipo + ": Escalonar", em(ADireita), [](TObjeto& o) { return TMudanca([&o] { o.Escalonar(true, 0.05, 1, 1); }); }},
        {tipo + ": Rotacionar", em(Atras),
         [](TObjeto& o) { return TMudanca([&o] { Rotaciona(o, TModoRotacao::Origem, TEixo::Y, 180); }); }},
        {tipo + ": RestauraCoordenadas", em(ADireita),
         [faz](TObjeto& o) {
             // The twin comes from the same maker, so its list of coordinates has the length and
             // order that o expects. Only numbers pass to o, and none of its own transformations
             // runs.
             return TMudanca([&o, faz] {
                 const std::unique_ptr<TObjeto> gemeo = faz(ADireita);
                 gemeo->Transladar(-900, 0, 0);
                 std::vector<double> coordenadas;
                 AcrescentaCoordenadas(*gemeo, coordenadas);
                 RestauraCoordenadas(o, coordenadas);
             });
         }},
    };
}

std::vector<TCaso> Casos() {
    std::vector<TCaso> casos;
    const auto junta = [&](std::vector<TCaso> mais) { casos.insert(casos.end(), mais.begin(), mais.end()); };
    const auto cubo = [] { return Cubo(ADireita); };
    const auto superficie = [] { return Superficie(ADireita); };
    // Ways into a matrix of points, for a wireframe's vertices and a surface's
    // control points alike.
    const auto matrizes = [&](const std::string& tipo, auto faz, auto matriz) {
        // Four ways to write the same move of -900 in X. In each, the reference to the matrix is
        // taken while the change is prepared, before the first redraw, so a later write through it
        // has to be noticed.
        return std::vector<TCaso>{
            {tipo + ": DefinirElemento", faz, [matriz](TObjeto& o) { return TMudanca([&m = matriz(o)] { MoveLinhas(m, -900); }); }},
            {tipo + ": Linha", faz,
             [matriz](TObjeto& o) {
                 TMatriz& m = matriz(o);
                 return TMudanca([&m] {
                     // The row is numbered from 1 but the pointer it gives is indexed from 0, so
                     // [0] is X.
                     for (int i = 1; i <= m.Linhas(); ++i) m.Linha(i)[0] -= 900;
                 });
             }},
            {tipo + ": Elementos", faz,
             [matriz](TObjeto& o) {
                 return TMudanca([&m = matriz(o)] {
                     // The elements lie row after row, so here rows count from 0 and the X of row
                     // i is at i * Colunas().
                     double* e = m.Elementos();
                     for (int i = 0; i < m.Linhas(); ++i) e[i * m.Colunas()] -= 900;
                 });
             }},
            {tipo + ": matriz atribuida", faz,
             [matriz](TObjeto& o) {
                 return TMudanca([&m = matriz(o)] {
                     // The copy is moved on its own and leaves the object as it was. Only the
                     // assignment changes the object, replacing the whole matrix at once.
                     TMatriz outra = m;
                     MoveLinhas(outra, -900);
                     m = outra;
                 });
             }},
        };
    };
    // The return type must be spelled out: without it the lambda would return a copy, to which the
    // reference captures above could not bind.
    junta(matrizes("cubo", cubo, [](TObjeto& o) -> TMatriz& { return Como<TObjeto3d>(o).MatrizVertices; }));
    junta(matrizes("superficie", superficie, [](TObjeto& o) -> TMatriz& { return Como<TSuperficie>(o).MatrizPontos; }));
    junta(Transformacoes("cubo", [](TLugar l) { return Cubo(l); }));
    junta(Transformacoes("superficie", [](TLugar l) { return Superficie(l); }));
    junta(Transformacoes("poligono", [](TLugar l) { return ComPontos<TPoligono>(l, 5); }));
    junta(Transformacoes("bezier", [](TLugar l) { return ComPontos<TBezier>(l, 4); }));
    junta(Transformacoes("spline", [](TLugar l) { return ComPontos<TSpline>(l, 6); }));
    // Changes peculiar to one kind of object. The Bezier to be completed is the one that starts
    // inside the window: its three points draw nothing until the fourth is added.
    junta({
        {"CarregarVertices", cubo,
         [](TObjeto& o) {
             return TMudanca([&o] {
                 TTabelaVertices tabela{};
                 // Copied, because the cube that Cubo returns is destroyed at the end of this
                 // statement.
                 const TObjeto3d perto = *Cubo(Perto);
                 for (int i = 1; i <= 8; ++i) {
                     // A table row joins what the object holds in two matrices: three coordinates,
                     // then six links. Matrix rows count from 1 and the table from 0.
                     const double* v = perto.MatrizVertices.Linha(i);
                     const double* l = perto.MatrizLigacoes.Linha(i);
                     tabela[std::size_t(i - 1)] = {v[0], v[1], v[2], l[0], l[1], l[2], l[3], l[4], l[5]};
                 }
                 Como<TObjeto3d>(o).CarregarVertices(tabela);
             });
         }},
        {"wireframe atribuido", cubo, [](TObjeto& o) { return TMudanca([&o] { Como<TObjeto3d>(o) = *Cubo(Perto); }); }},
        {"superficie atribuida", superficie,
         [](TObjeto& o) { return TMudanca([&o] { Como<TSuperficie>(o) = *Superficie(Perto); }); }},
        {"DefinirPonto da superficie", superficie,
         [](TObjeto& o) {
             return TMudanca([&o] {
                 auto& s = Como<TSuperficie>(o);
                 for (int k = 1; k <= TSuperficie::NumPontosControle; ++k)
                     s.DefinirPonto(k, s.MatrizPontos.ObterElemento(k, 1) - 900, s.MatrizPontos.ObterElemento(k, 2),
                                    s.MatrizPontos.ObterElemento(k, 3));
             });
         }},
        {"DefinirPonto do poligono", [] { return ComPontos<TPoligono>(ADireita, 5); },
         [](TObjeto& o) {
             return TMudanca([&o] {
                 auto& p = Como<TPoligono>(o);
                 for (int i = 1; i <= p.NumPontos(); ++i) {
                     // A copy, so the old coordinates are at hand while the point is redefined.
                     const TPonto v = p.ObterPonto(i);
                     p.DefinirPonto(i, v.X - 900, v.Y, v.Z);
                 }
             });
         }},
        {"ponto guardado de uma Bezier", [] { return ComPontos<TBezier>(ADireita, 4); }, PontosGuardados<TBezier>},
        {"ponto guardado de um poligono", [] { return ComPontos<TPoligono>(ADireita, 5); },
         [](TObjeto& o) {
             TPonto& p = Como<TPoligono>(o).ObterPonto(1);
             // One vertex brought in: the edges to it cross the window.
             return TMudanca([&p] { p.X = 0; });
         }},
        {"ponto guardado de uma spline", [] { return ComPontos<TSpline>(ADireita, 6); }, PontosGuardados<TSpline>},
        {"Bezier completada", [] { return ComPontos<TBezier>(Perto, 3); },
         [](TObjeto& o) { return TMudanca([&o] { Como<TBezier>(o).AdicionarPonto(40, 60, 30); }); }},
        {"campo de um ponto", [] { return std::make_unique<TPonto>("p", 900, 10, 60); },
         [](TObjeto& o) { return TMudanca([&p = Como<TPonto>(o)] { p.X = 10; }); }},
        {"campo de uma reta", [] { return std::make_unique<TReta>("r", TPonto("", 900, 0, 60), TPonto("", 950, 40, 60)); },
         [](TObjeto& o) { return TMudanca([&r = Como<TReta>(o)] { r.PontoInicial.X = 0; }); }},
    });
    return casos;
}

QImage Desenho(TCena& cena) {
    // A new QImage has undefined pixels, so comparing pictures relies on Redesenha painting all
    // 476 by 534 of them.
    QImage imagem(476, 534, QImage::Format_RGB32);
    Redesenha(cena, ViewportInicial(), imagem);
    return imagem;
}

TCena CenaEm(bool perspectiva) {
    TCena cena(TWindow(-233, 233, -262, 262));
    cena.Perspectiva = perspectiva;
    // The distance goes with the mode: in parallel it is 0.
    cena.Distancia = perspectiva ? TCena::DistanciaPerspectiva : 0;
    return cena;
}

TEST(MudancaRedesenhada, OObjetoTrazidoAVistaApareceComoDesenhadoDeNovo) {
    for (const bool perspectiva : {false, true})
        for (const TCaso& caso : Casos()) {
            SCOPED_TRACE(caso.Nome + (perspectiva ? ", em perspectiva" : ""));
            TCena cena = CenaEm(perspectiva);
            std::unique_ptr<TObjeto> objeto = caso.Faz();
            // Stays valid after the move into the scene: the pointer changes hands, but the object
            // keeps its address.
            TObjeto& o = *objeto;
            const TMudanca muda = caso.Prepara(o);
            cena.Adicionar(std::move(objeto));
            TCena vazia = CenaEm(perspectiva);
            const QImage nada = Desenho(vazia);
            // This first drawing lets the redraw keep what it will of the object. If anything were
            // already visible, the case would prove nothing, so the test stops here.
            ASSERT_EQ(Desenho(cena), nada) << "o objeto deveria começar fora de vista";
            muda();
            // Must be the same scene as before the change, since a new one would have nothing kept
            // from an earlier drawing.
            const QImage depois = Desenho(cena);

            TCena nova = CenaEm(perspectiva);
            std::unique_ptr<TObjeto> gemeo = caso.Faz();
            // Prepared and changed at once, before the twin is ever drawn.
            caso.Prepara(*gemeo)();
            nova.Adicionar(std::move(gemeo));
            const QImage esperada = Desenho(nova);
            // Without this, a change that failed to bring the object into view would pass, with
            // two empty pictures being equal.
            EXPECT_NE(esperada, nada);
            EXPECT_EQ(depois, esperada);
        }
}

}  // namespace
