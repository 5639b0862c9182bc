#pragma once
#include <string>

#include "files/uArquivoCena.h"
#include "files/uLeitorJson.h"

// The scene as the JSON text of a scene file, and back, each streamed with no
// document in between. Both directions hold the format's rules: a scene that breaks
// them throws TFalhaConteudo, saying which object and what.

inline const QString FormatoCena = QStringLiteral("QTZ8270-cena");
inline constexpr int VersaoCena = 1;

std::string TextoDaCena(const TCena& cena);
// Reads the document's root value whole; a text that is no JSON throws TFalhaSintaxe.
TConteudoCena ConteudoDoDocumento(TValorJson documento);
