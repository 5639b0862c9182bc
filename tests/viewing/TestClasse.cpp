/*
 * Drives the lookups between an object, its class, its name and its tag from one table. Each row
 * builds a fresh object, checks the class that ClasseDe finds for it, then goes from the class to
 * the tag and the name and from the name back to the class, so a mapping changed on one side alone
 * fails here.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "curves/uBezier.h"
#include "curves/uSpline.h"
#include "curves/uSuperficie.h"
#include "model/UPonto.h"
#include "model/uObjeto3d.h"
#include "model/uPoligono.h"
#include "model/uReta.h"
#include "viewing/uClasse.h"

namespace {

// Every kind as it is made, with the class it is told apart as, the name that the
// entry dialog and the scene file give it and the tag that the list shows.
struct TCasoClasse {
    const char* caso;
    std::function<std::unique_ptr<TObjeto>()> cria;
    TClasse classe;
    std::string nome, tipo;
};

// The last two rows have an empty tag, so the tag alone does not tell a wireframe from a surface;
// the name does.
const TCasoClasse Casos[] = {
    {"Ponto", [] { return std::make_unique<TPonto>("p", 1, 2, 3); }, TClasse::Ponto, "Ponto", "Ponto"},
    {"Reta", [] { return std::make_unique<TReta>("r", TPonto("", 0, 0, 0), TPonto("", 1, 1, 1)); }, TClasse::Reta,
     "Reta", "Reta"},
    {"Poligono", [] { return std::make_unique<TPoligono>("q"); }, TClasse::Poligono, "Poligono", "Poligono"},
    {"Bezier", [] { return std::make_unique<TBezier>("b"); }, TClasse::Bezier, "Bezier", "Bezier"},
    {"Spline", [] { return std::make_unique<TSpline>("s"); }, TClasse::Spline, "Spline", "Spline"},
    {"WireFrame", [] { return std::make_unique<TObjeto3d>("w", 3); }, TClasse::WireFrame, "WireFrame", ""},
    {"Superficie", [] { return std::make_unique<TSuperficie>("f"); }, TClasse::Superficie, "Superficie", ""},
};

TEST(Classe, EachKindIsNamedOnceWhereverItIsNamed) {
    for (const TCasoClasse& caso : Casos) {
        SCOPED_TRACE(caso.caso);
        const std::unique_ptr<TObjeto> objeto = caso.cria();
        EXPECT_EQ(ClasseDe(*objeto), caso.classe);
        EXPECT_EQ(objeto->Tipo, caso.tipo);
        EXPECT_EQ(TipoDaClasse(caso.classe), caso.tipo);
        EXPECT_EQ(NomeDaClasse(caso.classe), caso.nome);
        EXPECT_EQ(ClasseDoNome(caso.nome), caso.classe);
    }
}

TEST(Classe, AnotherKindHasNoNameAndNoNameMakesOne) {
    EXPECT_STREQ(NomeDaClasse(TClasse::Outra), "");
    EXPECT_STREQ(TipoDaClasse(TClasse::Outra), "");
    // Names match exactly: an accent, a lower-case initial or a trailing space is enough to be
    // refused, and so is Outra, the enumerator's own spelling.
    for (const char* nome : {"", "Polígono", "ponto", "Outra", "Reta "}) EXPECT_FALSE(ClasseDoNome(nome)) << nome;
}

}  // namespace
