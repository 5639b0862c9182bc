#include "files/uArquivoDisco.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QFile>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <vector>
#include <system_error>

#include "files/uErroArquivo.h"

namespace {

// Far above any scene or model the program can hold, well below what a QByteArray can.
constexpr qint64 MaiorArquivo = qint64(512) * 1024 * 1024;

QString Nome(const QString& caminho) { return QDir::toNativeSeparators(caminho); }

QString Pasta(const QString& caminho) { return QDir::toNativeSeparators(QFileInfo(caminho).absolutePath()); }

// The name as the system takes it, bytes and all.
std::filesystem::path CaminhoDoSistema(const QString& nome) {
    return std::filesystem::path(QFile::encodeName(nome).toStdString());
}

// Why a file cannot be opened for reading, as the system tells it: a name that
// cannot be followed (a link loop, a folder that may not be entered) is not a file
// that does not exist.
QString MotivoAbertura(const QString& caminho) {
    std::error_code erro;
    const std::filesystem::file_status estado = std::filesystem::status(CaminhoDoSistema(caminho), erro);
    if (erro == std::errc::too_many_symbolic_link_levels)
        return QStringLiteral("os links simbólicos do caminho dão voltas sem chegar a um arquivo");
    if (erro == std::errc::permission_denied)
        return QStringLiteral("não há permissão para entrar numa das pastas do caminho");
    if (erro == std::errc::not_a_directory) return QStringLiteral("uma parte do caminho não é uma pasta");
    if (erro == std::errc::filename_too_long) return QStringLiteral("o nome é longo demais para o sistema");
    if (estado.type() == std::filesystem::file_type::not_found) {
        std::error_code erroDoLink;
        if (std::filesystem::is_symlink(std::filesystem::symlink_status(CaminhoDoSistema(caminho), erroDoLink)))
            return QStringLiteral("é um link simbólico para um arquivo que não existe");
        return QStringLiteral("o arquivo não existe");
    }
    if (estado.type() == std::filesystem::file_type::directory) return QStringLiteral("é uma pasta, não um arquivo");
    if (estado.type() != std::filesystem::file_type::regular) return QStringLiteral("não é um arquivo comum");
    if (!QFileInfo(caminho).isReadable()) return QStringLiteral("não há permissão para lê-lo");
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
    if (!info.isFile()) RecusaLeitura(caminho, MotivoAbertura(caminho));
    if (info.size() > MaiorArquivo) RecusaLeitura(caminho, QStringLiteral("é grande demais (mais de 512 MiB)"));
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) RecusaLeitura(caminho, MotivoAbertura(caminho));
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
    const TArquivoNovo arquivo{caminho, conteudo};
    GravaArquivos({&arquivo, 1});
}

void GravaArquivos(std::span<const TArquivoNovo> arquivos) {
    std::vector<std::unique_ptr<QSaveFile>> escritos;  // one that is not put in place is discarded
    for (const TArquivoNovo& novo : arquivos) {
        auto arquivo = std::make_unique<QSaveFile>(novo.Caminho);
        // Unbuffered, so that a short write shows here: Qt 6.4 commits a buffered file
        // whose last flush fell short, truncated.
        if (!arquivo->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            RecusaGravacao(novo.Caminho, MotivoCriacao(novo.Caminho));
        if (arquivo->write(novo.Conteudo.data(), novo.Conteudo.size()) != novo.Conteudo.size() ||
            arquivo->error() != QFileDevice::NoError)
            RecusaGravacao(novo.Caminho, QStringLiteral("a gravação falhou (o disco pode estar cheio)"));
        escritos.push_back(std::move(arquivo));
    }
    std::vector<QString> criados;
    for (std::size_t k = 0; k < escritos.size(); ++k) {
        const QString& caminho = arquivos[k].Caminho;
        const bool existia = QFileInfo::exists(caminho);
        if (!escritos[k]->commit()) {
            for (const QString& criado : criados) QFile::remove(criado);
            RecusaGravacao(caminho, QStringLiteral("o arquivo novo não pôde tomar o lugar do anterior"));
        }
        if (!existia) criados.push_back(caminho);
    }
}

bool MesmoArquivo(const QString& um, const QString& outro) {
    std::error_code erro;
    return std::filesystem::equivalent(CaminhoDoSistema(um), CaminhoDoSistema(outro), erro);
}
