/*
 * Undo and redo here are plain assignments of one scene field, so running either twice gives the
 * same result.
 */
#include "history/uPassoAlgoritmo.h"

#include "viewing/uCena.h"

std::unique_ptr<TPassoAlgoritmo> TPassoAlgoritmo::Executa(const QString& nome, TCena& cena, TVistaCena& vista,
                                                          TAlgoritmoRecorte algoritmo) {
    const TAlgoritmoRecorte antes = cena.AlgoritmoRecorte;
    // Checked before the write, so choosing the current algorithm again creates no step.
    if (antes == algoritmo) return nullptr;
    cena.AlgoritmoRecorte = algoritmo;
    return std::unique_ptr<TPassoAlgoritmo>(new TPassoAlgoritmo(nome, cena, vista, antes, algoritmo));
}

void TPassoAlgoritmo::Desfaz() { Cena().AlgoritmoRecorte = antes_; }

void TPassoAlgoritmo::Refaz() { Cena().AlgoritmoRecorte = depois_; }
