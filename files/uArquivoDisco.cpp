#include "files/uArquivoDisco.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>
#include <vector>

#include "files/uErroArquivo.h"
#include "files/uNomeDoSistema.h"
#include "files/uPaginasGrandes.h"

namespace {

// Far above any scene or model the program can hold, well below what a QByteArray can.
constexpr qint64 MaiorArquivo = qint64(512) * 1024 * 1024;

QString Nome(const QString& caminho) { return NomeLegivel(QDir::toNativeSeparators(caminho)); }

QString Pasta(const QString& caminho) { return Nome(QFileInfo(caminho).absolutePath()); }

// The name as the system takes it, bytes and all: Qt's own file classes would
// name another file when the name is not valid UTF-8.
std::filesystem::path CaminhoDoSistema(const QString& nome) { return std::filesystem::path(BytesDoNome(nome).toStdString()); }

// A name no file can have: the system would take the bytes before a null for it,
// and an empty one for no file at all.
void ExigeNome(const QString& caminho, void (*recusa)(const QString&, const QString&)) {
    if (caminho.isEmpty()) recusa(caminho, QStringLiteral("o nome está vazio"));
    if (caminho.contains(QChar(0))) recusa(caminho, QStringLiteral("o nome tem um caractere nulo"));
}

bool Permite(const std::filesystem::path& caminho, int acesso) { return ::access(caminho.c_str(), acesso) == 0; }

// A descriptor closed however its owner is left.
class TDescritor {
public:
    explicit TDescritor(int descritor) : descritor_(descritor) {}
    ~TDescritor() { Fecha(); }
    TDescritor(TDescritor&& outro) noexcept : descritor_(std::exchange(outro.descritor_, -1)) {}
    TDescritor& operator=(TDescritor&&) = delete;
    int operator*() const { return descritor_; }
    bool Aberto() const { return descritor_ >= 0; }
    // Whether the close reported no error (a write that the disk refused late).
    bool Fecha() {
        const int descritor = std::exchange(descritor_, -1);
        return descritor < 0 || ::close(descritor) == 0;
    }

private:
    int descritor_;
};

// Why a file cannot be opened for reading, as the system tells it: a name that
// cannot be followed (a link loop, a folder that may not be entered) is not a file
// that does not exist.
QString MotivoAbertura(const QString& caminho) {
    const std::filesystem::path nome = CaminhoDoSistema(caminho);
    std::error_code erro;
    const std::filesystem::file_status estado = std::filesystem::status(nome, erro);
    if (erro == std::errc::too_many_symbolic_link_levels)
        return QStringLiteral("os links simbólicos do caminho dão voltas sem chegar a um arquivo");
    if (erro == std::errc::permission_denied)
        return QStringLiteral("não há permissão para entrar numa das pastas do caminho");
    if (erro == std::errc::not_a_directory) return QStringLiteral("uma parte do caminho não é uma pasta");
    if (erro == std::errc::filename_too_long) return QStringLiteral("o nome é longo demais para o sistema");
    if (estado.type() == std::filesystem::file_type::not_found) {
        std::error_code erroDoLink;
        if (std::filesystem::is_symlink(std::filesystem::symlink_status(nome, erroDoLink)))
            return QStringLiteral("é um link simbólico para um arquivo que não existe");
        return QStringLiteral("o arquivo não existe");
    }
    if (estado.type() == std::filesystem::file_type::directory) return QStringLiteral("é uma pasta, não um arquivo");
    if (estado.type() != std::filesystem::file_type::regular) return QStringLiteral("não é um arquivo comum");
    if (!Permite(nome, R_OK)) return QStringLiteral("não há permissão para lê-lo");
    return QStringLiteral("o sistema não permitiu abri-lo");
}

QString MotivoCriacao(const QString& caminho) {
    const std::filesystem::path nome = CaminhoDoSistema(caminho);
    std::error_code erro;
    const std::filesystem::file_status estado = std::filesystem::status(nome, erro);
    const std::filesystem::path pasta = std::filesystem::absolute(nome, erro).parent_path();
    const std::filesystem::file_status estadoDaPasta = std::filesystem::status(pasta, erro);
    if (std::filesystem::is_directory(estado)) return QStringLiteral("é uma pasta, não um arquivo");
    if (std::filesystem::exists(estado) && !Permite(nome, W_OK))
        return QStringLiteral("o arquivo que já existe está protegido contra escrita");
    if (!std::filesystem::exists(estadoDaPasta)) return QStringLiteral("a pasta %1 não existe").arg(Pasta(caminho));
    if (!std::filesystem::is_directory(estadoDaPasta)) return QStringLiteral("%1 não é uma pasta").arg(Pasta(caminho));
    if (!Permite(pasta, W_OK)) return QStringLiteral("não há permissão para gravar na pasta %1").arg(Pasta(caminho));
    return QStringLiteral("o sistema não permitiu criá-lo");
}

// Where the bytes go: through a link to the file it names, so that the link stays a
// link; any other name as it is.
std::filesystem::path Destino(const std::filesystem::path& nome) {
    std::error_code erro;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(nome, erro))) return nome;
    const std::filesystem::path alvo = std::filesystem::canonical(nome, erro);
    return erro ? nome : alvo;
}

// A new file beside destino, that no one else has: nome.XXXXXXXX. Its mode is the
// earlier file's, or what the user's umask leaves of rw-rw-rw- for a new one.
TDescritor CriaTemporario(const std::filesystem::path& destino, std::string& nome) {
    struct stat anterior {};
    const bool existia = ::stat(destino.c_str(), &anterior) == 0;
    for (int tentativa = 0; tentativa < 100; ++tentativa) {
        nome = destino.native() + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 16).toStdString();
        TDescritor arquivo(::open(nome.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (!arquivo.Aberto() && errno == EEXIST) continue;
        if (arquivo.Aberto() && existia) ::fchmod(*arquivo, anterior.st_mode & 07777);
        return arquivo;
    }
    return TDescritor(-1);
}

bool EscreveTudo(int arquivo, QByteArrayView conteudo) {
    while (!conteudo.isEmpty()) {
        const ssize_t escritos = ::write(arquivo, conteudo.data(), static_cast<std::size_t>(conteudo.size()));
        if (escritos < 0 && errno == EINTR) continue;
        if (escritos <= 0) return false;
        conteudo = conteudo.sliced(escritos);
    }
    return true;
}

// A new file written beside its place, whole and on the disk, which takes that
// place only when Coloca says so; removed when it is left without.
class TArquivoAoLado {
public:
    TArquivoAoLado(const QString& caminho, QByteArrayView conteudo) {
        ExigeNome(caminho, RecusaGravacao);
        const std::filesystem::path nome = CaminhoDoSistema(caminho);
        std::error_code erro;
        if (std::filesystem::is_directory(nome, erro) || (std::filesystem::exists(nome, erro) && !Permite(nome, W_OK)))
            RecusaGravacao(caminho, MotivoCriacao(caminho));
        destino_ = Destino(nome);
        TDescritor arquivo = CriaTemporario(destino_, temporario_);
        if (!arquivo.Aberto()) RecusaGravacao(caminho, MotivoCriacao(caminho));
        // Everything on the disk before the new file takes the earlier one's place.
        if (!EscreveTudo(*arquivo, conteudo) || ::fsync(*arquivo) != 0 || !arquivo.Fecha()) {
            ::unlink(temporario_.c_str());  // no destructor runs for what is not built
            RecusaGravacao(caminho, QStringLiteral("a gravação falhou (o disco pode estar cheio)"));
        }
    }
    ~TArquivoAoLado() {
        if (!temporario_.empty()) ::unlink(temporario_.c_str());
    }
    TArquivoAoLado(const TArquivoAoLado&) = delete;
    TArquivoAoLado& operator=(const TArquivoAoLado&) = delete;

    const std::filesystem::path& Lugar() const { return destino_; }
    bool Coloca() {
        if (::rename(temporario_.c_str(), destino_.c_str()) != 0) return false;
        temporario_.clear();
        return true;
    }

private:
    std::filesystem::path destino_;
    std::string temporario_;
};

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
    ExigeNome(caminho, RecusaLeitura);
    const std::filesystem::path nome = CaminhoDoSistema(caminho);
    std::error_code erro;
    // Only a regular file: a device or a pipe could be read forever (and one put in
    // its place since is not waited for, nor taken).
    if (!std::filesystem::is_regular_file(nome, erro)) RecusaLeitura(caminho, MotivoAbertura(caminho));
    const TDescritor arquivo(::open(nome.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    struct stat estado {};
    if (!arquivo.Aberto() || ::fstat(*arquivo, &estado) != 0 || !S_ISREG(estado.st_mode))
        RecusaLeitura(caminho, MotivoAbertura(caminho));
    if (estado.st_size > MaiorArquivo) RecusaLeitura(caminho, QStringLiteral("é grande demais (mais de 512 MiB)"));
    QByteArray conteudo;
    conteudo.reserve(estado.st_size + folga);
    PedePaginasGrandes(conteudo.constData(), static_cast<std::size_t>(conteudo.capacity()));
    conteudo.resize(estado.st_size);
    // A file that grew since is read as it was; one that shrank, as it is now.
    qsizetype lidos = 0;
    while (lidos < conteudo.size()) {
        const ssize_t parte = ::read(*arquivo, conteudo.data() + lidos, static_cast<std::size_t>(conteudo.size() - lidos));
        if (parte < 0 && errno == EINTR) continue;
        if (parte < 0) RecusaLeitura(caminho, QStringLiteral("houve um erro de leitura"));
        if (parte == 0) break;
        lidos += parte;
    }
    conteudo.resize(lidos);
    return conteudo;
}

void GravaArquivo(const QString& caminho, QByteArrayView conteudo) {
    const TArquivoNovo arquivo{caminho, conteudo};
    GravaArquivos({&arquivo, 1});
}

void GravaArquivos(std::span<const TArquivoNovo> arquivos) {
    std::vector<std::unique_ptr<TArquivoAoLado>> escritos;
    for (const TArquivoNovo& novo : arquivos) escritos.push_back(std::make_unique<TArquivoAoLado>(novo.Caminho, novo.Conteudo));
    std::vector<std::filesystem::path> criados;
    for (std::size_t k = 0; k < escritos.size(); ++k) {
        std::error_code erro;
        const bool existia = std::filesystem::exists(escritos[k]->Lugar(), erro);
        if (!escritos[k]->Coloca()) {
            for (const std::filesystem::path& criado : criados) ::unlink(criado.c_str());
            RecusaGravacao(arquivos[k].Caminho, QStringLiteral("o arquivo novo não pôde tomar o lugar do anterior"));
        }
        if (!existia) criados.push_back(escritos[k]->Lugar());
    }
}

bool MesmoArquivo(const QString& um, const QString& outro) {
    std::error_code erro;
    return std::filesystem::equivalent(CaminhoDoSistema(um), CaminhoDoSistema(outro), erro);
}
