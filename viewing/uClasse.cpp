/*
 * Finds an object's class tag by comparing its dynamic type with each known kind in turn, with
 * Outra for no match.
 */
#include "viewing/uClasse.h"

#include <typeinfo>

#include "curves/uBezier.h"
#include "curves/uSpline.h"
#include "curves/uSuperficie.h"
#include "model/UPonto.h"
#include "model/uObjeto3d.h"
#include "model/uPoligono.h"
#include "model/uReta.h"

TClasse ClasseDe(const TObjeto& objeto) {
    // Through the reference, typeid gives the most derived type; a dynamic_cast would also accept
    // subclasses.
    const std::type_info& tipo = typeid(objeto);
    if (tipo == typeid(TPonto)) return TClasse::Ponto;
    if (tipo == typeid(TReta)) return TClasse::Reta;
    if (tipo == typeid(TPoligono)) return TClasse::Poligono;
    if (tipo == typeid(TBezier)) return TClasse::Bezier;
    if (tipo == typeid(TSpline)) return TClasse::Spline;
    if (tipo == typeid(TObjeto3d)) return TClasse::WireFrame;
    if (tipo == typeid(TSuperficie)) return TClasse::Superficie;
    return TClasse::Outra;
}
