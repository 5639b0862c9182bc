#include "history/uPasso.h"

#include "history/uVistaCena.h"

void TPasso::undo() {
    Desfaz();
    vista_.Redesenha();
}

void TPasso::redo() {
    if (jaFeito_) {
        jaFeito_ = false;
        return;
    }
    Refaz();
    vista_.Redesenha();
}
