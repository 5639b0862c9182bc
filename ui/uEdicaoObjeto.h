#pragma once
#include <memory>

#include "model/uObjeto.h"

class TCena;
class TFormIncluir;

// The edit command up to the replacement. Fills the entry dialog with the object of
// the slot as the user would have typed it (its name, its kind's tab, its
// coordinates; in perspective mode without the shift in depth that adding puts on)
// and shows it. When it is confirmed with something changed, builds the object it
// then describes, the shift put back as adding does. A coordinate whose text is left
// as the edit wrote it keeps its exact value, also one that its field could not
// take as typed (a fraction where whole numbers are read, more digits than the text
// shows); an edited text is read as adding reads it. Nullptr when cancelled, when
// nothing was changed, when the object does not fit the dialog or when a conversion
// fails (the last two with their message).
std::unique_ptr<TObjeto> EditaObjeto(const TCena& cena, int slot, TFormIncluir& dialogo);
