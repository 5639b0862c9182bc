#pragma once
#include "history/uVistaCena.h"

// What shows a document to the user: besides what the steps of its history change,
// the scene replaced as a whole and the file it belongs to.
class TVistaDocumento : public TVistaCena {
public:
    // The scene has just been replaced (opened, started anew): everything shown follows
    // it, the list, the projection choice and the picture.
    virtual void CenaRecomecada() = 0;
    // The document's file has changed (saved under another name, opened, dropped).
    virtual void ArquivoMudou() = 0;

protected:
    ~TVistaDocumento() = default;
};
