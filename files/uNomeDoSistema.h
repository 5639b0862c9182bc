#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// A file name as Linux has it is bytes, not always valid UTF-8, and Qt's own
// conversion puts U+FFFD in place of the bytes it cannot read, which names another
// file. Names are kept in a QString the way that loses nothing: each byte outside a
// valid UTF-8 sequence becomes the lone surrogate U+DC80 + (byte - 0x80), which no
// valid name decodes to, and goes back to that byte on the way to the system.

QString NomeDosBytes(QByteArrayView bytes);
QByteArray BytesDoNome(const QString& nome);

// Whether the name keeps no byte: valid text, which every Qt class takes as it is.
bool NomeDeTexto(const QString& nome);

// The name to show in a message: each kept byte written as \xHH.
QString NomeLegivel(const QString& nome);
