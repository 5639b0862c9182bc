#pragma once
#include <QString>
#include <memory>

#include "model/uObjeto.h"
#include "model/uObjeto3d.h"
#include "viewing/uClasse.h"

class TCena;
class TFormIncluir;

// Where a coordinate's text stands in the entry dialog: the tab's kind, the point
// (from 0: a grid's row, or a line's start and end) and the axis (0 X, 1 Y, 2 Z).
struct TCampoCoordenada {
    TClasse Pagina;
    int Ponto, Eixo;
    friend bool operator==(const TCampoCoordenada&, const TCampoCoordenada&) = default;
};

// How the dialog's texts become the new object's coordinates: by default as the add
// command reads them, a text that does not convert throwing TErroConversao.
class TLeituraCoordenadas {
public:
    virtual ~TLeituraCoordenadas() = default;
    // The text of a field read as a whole number (points, lines, polygons, curves).
    virtual double Inteiro(const TCampoCoordenada& campo, const QString& texto) const;
    // The text of a field read as any number (the surface grid).
    virtual double Real(const TCampoCoordenada& campo, const QString& texto) const;
    // A record of the wireframe's vertex table as typed (the cells the edit filled
    // and the user left alone then take their exact values).
    virtual TVertice Vertice(const TVertice& registro) const;
};

// The object that the dialog's last confirmed showing describes, of the kind of its
// ClasseObjeto, built entirely before anyone sees it: a text that does not convert
// throws TErroConversao and nothing is left half made.
std::unique_ptr<TObjeto> MontaObjeto(const TFormIncluir& dialogo, const TLeituraCoordenadas& leitura = {});

// The add command up to the step: lists the cena's surfaces in the dialog, shows it
// and, when confirmed, builds the object it describes, pushed back by Distancia so
// that it is seen like the rest. A failed conversion is shown to the user and gives
// nullptr, as a cancelled dialog does.
std::unique_ptr<TObjeto> PedeObjeto(const TCena& cena, TFormIncluir& dialogo);
