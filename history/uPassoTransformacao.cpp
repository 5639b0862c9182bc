/*
 * Snapshots an object's coordinates around an arbitrary transformation and writes one of them back
 * to undo or redo. The transformation itself runs once, in Executa, and is not kept.
 */
#include "history/uPassoTransformacao.h"

#include "viewing/uCena.h"
#include "viewing/uCoordenadas.h"

namespace {

std::vector<double> CoordenadasDe(const TObjeto& objeto) {
    std::vector<double> coordenadas;
    AcrescentaCoordenadas(objeto, coordenadas);
    return coordenadas;
}

}  // namespace

TPassoTransformacao::TPassoTransformacao(const QString& nome, TCena& cena, TVistaCena& vista, int slot,
                                         std::vector<double> antes, std::vector<double> depois)
    : TPasso(nome, cena, vista), slot_(slot), antes_(std::move(antes)), depois_(std::move(depois)) {}

std::unique_ptr<TPassoTransformacao> TPassoTransformacao::Executa(const QString& nome, TCena& cena, TVistaCena& vista,
                                                                  int slot, const TTransformacao& transformacao) {
    TObjeto& objeto = cena.DisplayFile(slot);
    // Taken before the try, so a failure here finds the object still untouched.
    std::vector<double> antes = CoordenadasDe(objeto);
    try {
        transformacao(objeto);
        std::vector<double> depois = CoordenadasDe(objeto);
        if (!MesmosValores(antes, depois))
            return std::unique_ptr<TPassoTransformacao>(
                new TPassoTransformacao(nome, cena, vista, slot, std::move(antes), std::move(depois)));
    } catch (...) {
        // If the step's allocation throws, antes is still whole: new allocates before the
        // constructor's arguments take it over.
        RestauraCoordenadas(objeto, antes);
        throw;
    }
    // Equal values can differ in bits, as 0.0 and -0.0 do.
    RestauraCoordenadas(objeto, antes);
    return nullptr;
}

std::size_t TPassoTransformacao::Bytes() const {
    return sizeof(*this) + (antes_.capacity() + depois_.capacity()) * sizeof(double);
}

// Finds the object by slot, so steps must be undone in order for it to be there again.
void TPassoTransformacao::Desfaz() { RestauraCoordenadas(Cena().DisplayFile(slot_), antes_); }

void TPassoTransformacao::Refaz() { RestauraCoordenadas(Cena().DisplayFile(slot_), depois_); }
