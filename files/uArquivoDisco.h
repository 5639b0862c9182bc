#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <span>

// Whole files, read and written only when the user asks. Every failure throws
// TErroArquivo with one Portuguese sentence that names the file and says why.
// A name reaches the system as the bytes it stands for (see uNomeDoSistema.h).

// A regular file's bytes, with room for folga more bytes after them (for a parser
// that reads past the end).
QByteArray LeArquivo(const QString& caminho, qsizetype folga = 0);
// Writes a new file beside it, which takes its place only once everything is on the
// disk, so a failure leaves any earlier file as it was (a link stays a link, an
// earlier file keeps its permissions).
void GravaArquivo(const QString& caminho, QByteArrayView conteudo);

// Files that belong together, written all or nothing: every one is written beside
// its place first, and only then are they put in place, in turn. A failure to
// create or write any leaves them all as they were; should one then fail to take
// its place (the folder changed meanwhile), those already put in place that did
// not exist before are removed again.
struct TArquivoNovo {
    QString Caminho;
    QByteArrayView Conteudo;
};
void GravaArquivos(std::span<const TArquivoNovo> arquivos);

// Whether the two names lead to one file, through any link (the same device and
// inode); false when either does not exist.
bool MesmoArquivo(const QString& um, const QString& outro);

// Whether a file holds nothing but white space.
bool EmBranco(const QByteArray& conteudo);

// The messages for a file that was read but whose content is refused, and for a
// file that cannot be written for what it would hold.
[[noreturn]] void RecusaLeitura(const QString& caminho, const QString& motivo);
[[noreturn]] void RecusaGravacao(const QString& caminho, const QString& motivo);
