#pragma once
#include <string>

#include "files/uArquivoCena.h"
#include "files/uLeitorJson.h"

// The scene as the JSON text of a scene file, and back, each streamed with no
// document in between. Both directions hold the format's rules: a scene that breaks
// them throws TFalhaConteudo, saying which object and what.

inline const QString FormatoCena = QStringLiteral("QTZ8270-cena");
// The newest version this program reads. A scene is written in the oldest version
// that holds it: 2 only when it has colours or Liang–Barsky clipping, so that
// older programs still open every other scene, and refuse the rest as newer.
inline constexpr int VersaoCena = 2;

std::string TextoDaCena(const TCena& cena);

// How the display file's objects are read: each where it stands, in the order of the
// text, or (much sooner on a large scene) the text of each small one apart, side by
// side on threads. Both take and refuse the same texts, but only the first says which
// fault comes first in the text, and where it lies.
enum class TLeituraDosObjetos { EmOrdem, EmParalelo };
// Reads the document's root value whole; a text that is no JSON throws TFalhaSintaxe.
TConteudoCena ConteudoDoDocumento(TValorJson documento, TLeituraDosObjetos leitura);
// The memory that reading apart takes besides the objects, for a scene of that many
// JSON objects.
std::size_t MemoriaDaLeituraEmParalelo(std::size_t objetos);
