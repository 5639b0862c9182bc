#pragma once
#include <QJsonObject>

#include "files/uArquivoCena.h"
#include "files/uLeitorJson.h"

// The scene as the JSON document of a scene file, and back. Both directions hold
// the format's rules: a scene that breaks them throws TFalhaConteudo, saying which
// object and what.

inline const QString FormatoCena = QStringLiteral("QTZ8270-cena");
inline constexpr int VersaoCena = 1;

QJsonObject DocumentoDaCena(const TCena& cena);
TConteudoCena ConteudoDoDocumento(const TValorJson& documento);
