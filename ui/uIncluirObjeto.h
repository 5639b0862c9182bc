#pragma once
#include <memory>

#include "model/uObjeto.h"

class TCena;
class TFormIncluir;

// The object that the dialog's last confirmed showing describes, of the kind of its
// TipoObjeto, built entirely before anyone sees it: a text that does not convert
// throws TErroConversao and nothing is left half made.
std::unique_ptr<TObjeto> MontaObjeto(const TFormIncluir& dialogo);

// The add command up to the refresh of the list and the picture: lists the cena's
// surfaces in the dialog, shows it and, when confirmed, adds the object it
// describes, pushed back by Distancia so that it is seen like the rest. A failed
// conversion is shown to the user and changes nothing. True when an object joined
// the display file.
bool IncluiObjeto(TCena& cena, TFormIncluir& dialogo);
