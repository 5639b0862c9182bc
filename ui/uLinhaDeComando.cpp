#include "ui/uLinhaDeComando.h"

#include <QCoreApplication>
#include <algorithm>
#include <string_view>

namespace {

const QString NomeExportar = QStringLiteral("exportar-imagem");

}  // namespace

TLinhaDeComando::TLinhaDeComando()
    : exportar_(NomeExportar,
                QStringLiteral("Grava em SAIDA a imagem de ARQUIVO, sem mostrar janela: PNG ou SVG, pelo sufixo."),
                QStringLiteral("SAIDA")),
      ajuda_(parser_.addHelpOption()),
      versao_(parser_.addVersionOption()) {
    parser_.setApplicationDescription(
        QStringLiteral("Bancada de computação gráfica: abre uma cena (.qtz) ou importa um modelo (.obj)."));
    parser_.addOption(exportar_);
    parser_.addPositionalArgument(QStringLiteral("ARQUIVO"),
                                  QStringLiteral("A cena (.qtz) a abrir ou o modelo (.obj) a importar."),
                                  QStringLiteral("[ARQUIVO]"));
}

bool TLinhaDeComando::SemJanela(int argc, const char* const* argv) {
    const std::string_view semJanela[] = {"--exportar-imagem", "--help", "--help-all", "-h", "--version", "-v"};
    for (int i = 1; i < argc; ++i) {
        const std::string_view argumento = argv[i];
        if (argumento == "--") return false;  // what follows are file names
        if (argumento.starts_with("--exportar-imagem=") ||
            std::find(std::begin(semJanela), std::end(semJanela), argumento) != std::end(semJanela))
            return true;
    }
    return false;
}

bool TLinhaDeComando::Le(const QStringList& argumentos) {
    erro_.clear();
    if (!parser_.parse(argumentos)) {
        erro_ = parser_.errorText();
        return false;
    }
    if (PedeAjuda() || PedeVersao()) return true;
    const QStringList arquivos = parser_.positionalArguments();
    if (arquivos.size() > 1)
        erro_ = QStringLiteral("Argumentos demais: %1.").arg(arquivos.mid(1).join(QLatin1Char(' ')));
    else if (parser_.isSet(exportar_) && arquivos.isEmpty())
        erro_ = QStringLiteral("Falta o ARQUIVO cuja imagem gravar em %1.").arg(Saida());
    return erro_.isEmpty();
}

// --help-all, which the help option brings along, shows the same help.
bool TLinhaDeComando::PedeAjuda() const { return parser_.isSet(ajuda_) || parser_.isSet(QStringLiteral("help-all")); }

bool TLinhaDeComando::PedeVersao() const { return parser_.isSet(versao_); }

QString TLinhaDeComando::Arquivo() const {
    const QStringList arquivos = parser_.positionalArguments();
    return arquivos.isEmpty() ? QString() : arquivos.front();
}
