#pragma once
#include <QByteArray>
#include <string>

// The text of an OBJ file as tinyobjloader is given it for an import: the file's,
// with changes that keep every line where it was, so that the reader's messages
// name the file's lines.
// - Its version 2.0rc10 keeps a group only for its faces: when the next "g"
//   starts, the group's lines and points are dropped. "o" keeps all three and
//   splits the model in the same places, so every group statement becomes an
//   object statement.
// - What an import does not use is left out, so that the reader has half as much
//   to go through: comments, normals and texture coordinates ("#", "vn", "vt"),
//   and the references to them in faces and lines ("f 1/1/1 2/2/1" is read as
//   "f 1 2").
std::string TextoParaOLeitor(const QByteArray& arquivo);
