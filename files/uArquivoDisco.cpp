#include "files/uArquivoDisco.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QFile>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "files/uErroArquivo.h"

namespace {

// Far above any scene or model the program can hold, well below what a QByteArray can.
constexpr qint64 MaiorArquivo = qint64(512) * 1024 * 1024;

QString Nome(const QString& caminho) { return QDir::toNativeSeparators(caminho); }

QString Pasta(const QString& caminho) { return QDir::toNativeSeparators(QFileInfo(caminho).absolutePath()); }

QString MotivoAbertura(const QFileInfo& info) {
    if (!info.exists()) return QStringLiteral("o arquivo não existe");
    if (info.isDir()) return QStringLiteral("é uma pasta, não um arquivo");
    if (!info.isFile()) return QStringLiteral("não é um arquivo comum");
    if (!info.isReadable()) return QStringLiteral("não há permissão para lê-lo");
    return QStringLiteral("o sistema não permitiu abri-lo");
}

QString MotivoCriacao(const QString& caminho) {
    const QFileInfo info(caminho);
    const QFileInfo pasta(info.absolutePath());
    if (info.isDir()) return QStringLiteral("é uma pasta, não um arquivo");
    if (info.exists() && !info.isWritable()) return QStringLiteral("o arquivo que já existe está protegido contra escrita");
    if (!pasta.exists()) return QStringLiteral("a pasta %1 não existe").arg(Pasta(caminho));
    if (!pasta.isDir()) return QStringLiteral("%1 não é uma pasta").arg(Pasta(caminho));
    if (!pasta.isWritable()) return QStringLiteral("não há permissão para gravar na pasta %1").arg(Pasta(caminho));
    return QStringLiteral("o sistema não permitiu criá-lo");
}

}  // namespace

bool EmBranco(const QByteArray& conteudo) {
    return std::all_of(conteudo.begin(), conteudo.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

void RecusaLeitura(const QString& caminho, const QString& motivo) {
    throw TErroArquivo(QStringLiteral("Não foi possível ler o arquivo \"%1\": %2.").arg(Nome(caminho), motivo).toStdString());
}

void RecusaGravacao(const QString& caminho, const QString& motivo) {
    throw TErroArquivo(
        QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2.").arg(Nome(caminho), motivo).toStdString());
}

QByteArray LeArquivo(const QString& caminho, qsizetype folga) {
    const QFileInfo info(caminho);
    // Only a regular file: a device or a pipe could be read forever.
    if (!info.isFile()) RecusaLeitura(caminho, MotivoAbertura(info));
    if (info.size() > MaiorArquivo) RecusaLeitura(caminho, QStringLiteral("é grande demais (mais de 512 MiB)"));
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) RecusaLeitura(caminho, MotivoAbertura(info));
    QByteArray conteudo;
    conteudo.reserve(info.size() + folga);
    conteudo.resize(info.size());
    const qint64 lidos = arquivo.read(conteudo.data(), conteudo.size());
    // A file that grew since is read as it was; one that shrank, as it is now.
    if (lidos >= 0) conteudo.resize(lidos);
    if (lidos < 0 || arquivo.error() != QFileDevice::NoError) RecusaLeitura(caminho, QStringLiteral("houve um erro de leitura"));
    return conteudo;
}

void GravaArquivo(const QString& caminho, QByteArrayView conteudo) {
    QSaveFile arquivo(caminho);
    // Unbuffered, so that a short write shows here: Qt 6.4 commits a buffered file
    // whose last flush fell short, truncated.
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) RecusaGravacao(caminho, MotivoCriacao(caminho));
    const bool escrito = arquivo.write(conteudo.data(), conteudo.size()) == conteudo.size() && arquivo.error() == QFileDevice::NoError;
    if (!escrito) arquivo.cancelWriting();
    if (arquivo.commit()) return;
    RecusaGravacao(caminho, escrito ? QStringLiteral("o arquivo novo não pôde tomar o lugar do anterior")
                                    : QStringLiteral("a gravação falhou (o disco pode estar cheio)"));
}

bool MesmoArquivo(const QString& um, const QString& outro) {
    // The names as the system takes them, bytes and all.
    auto caminho = [](const QString& nome) { return std::filesystem::path(QFile::encodeName(nome).toStdString()); };
    std::error_code erro;
    return std::filesystem::equivalent(caminho(um), caminho(outro), erro);
}
