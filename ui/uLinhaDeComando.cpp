/*
 * Reads the command line in two passes. SemJanela scans the raw argv before any application object
 * exists, to tell whether a window is needed. Later, Le hands the strings of Argumentos to Qt's
 * parser and then checks the combinations of options and files, leaving the reason for a refusal
 * in erro_. The queries rest on what the last Le left behind, so Le has to run before them.
 */
#include "ui/uLinhaDeComando.h"

#include <QCoreApplication>
#include <string_view>

#include "files/uNomeDoSistema.h"
#include "raster/uExportaImagem.h"

// parser_ is declared before the options, so it already exists when this list calls
// addHelpOption() and addVersionOption(); the other three options are registered in the body.
TLinhaDeComando::TLinhaDeComando()
    : exportar_(
          QStringLiteral("exportar-imagem"),
          QCoreApplication::translate(
              "TLinhaDeComando", "Grava em SAIDA a imagem de ARQUIVO, sem mostrar janela: PNG ou SVG, pelo sufixo."),
          QCoreApplication::translate("TLinhaDeComando", "SAIDA")),
      escalaOpcao_(QStringLiteral("escala"),
                   QCoreApplication::translate("TLinhaDeComando",
                                               "Com --exportar-imagem, um PNG de N pixels por pixel da vista (%1 a %2; "
                                               "as linhas ficam de um pixel). Um SVG é o mesmo em qualquer escala.")
                       .arg(EscalaMinimaImagem)
                       .arg(EscalaMaximaImagem),
                   QCoreApplication::translate("TLinhaDeComando", "N"), QStringLiteral("1")),
      semAjuste_(
          QStringLiteral("sem-ajuste"),
          QCoreApplication::translate(
              "TLinhaDeComando", "Um modelo (.obj) entra com as coordenadas do arquivo, sem ser ajustado à window.")),
      ajuda_(parser_.addHelpOption()),
      versao_(parser_.addVersionOption()) {
    parser_.setApplicationDescription(QCoreApplication::translate(
        "TLinhaDeComando", "Bancada de computação gráfica: abre uma cena (.qtz) ou importa um modelo (.obj)."));
    parser_.addOption(exportar_);
    parser_.addOption(escalaOpcao_);
    parser_.addOption(semAjuste_);
    parser_.addPositionalArgument(
        QCoreApplication::translate("TLinhaDeComando", "ARQUIVO"),
        QCoreApplication::translate("TLinhaDeComando", "A cena (.qtz) a abrir ou o modelo (.obj) a importar."),
        QCoreApplication::translate("TLinhaDeComando", "[ARQUIVO]"));
}

// Argument 0, the program's name, is skipped. For -style fusion cena.qtz the loop runs out and the
// answer is false; for -- --help it stops at the bare dashes, before --help is looked at.
bool TLinhaDeComando::SemJanela(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argumento = argv[i];
        if (argumento == "--") return false;  // what follows are file names
        // Every option of two dashes asks for no window (--exportar-imagem, --help,
        // --help-all, --version) or is refused, which needs none either; Qt's own
        // options, such as -platform and -style, take one dash.
        if (argumento.starts_with("--") || argumento == "-h" || argumento == "-v") return true;
    }
    return false;
}

QStringList TLinhaDeComando::Argumentos(int argc, const char* const* argv) {
    QStringList argumentos;
    for (int i = 0; i < argc; ++i) argumentos << NomeDosBytes(argv[i]);
    return argumentos;
}

bool TLinhaDeComando::Le(const QStringList& argumentos) {
    erro_.clear();
    // parse() only reports a failure, where process() would print it and end the program, so the
    // caller decides how to tell the user.
    if (!parser_.parse(argumentos)) {
        erro_ = parser_.errorText();
        return false;
    }
    // Help and version win over the refusals below, even with too many files named; escala_ then
    // keeps its earlier value.
    if (PedeAjuda() || PedeVersao()) return true;
    // The checks form one chain, so one message at most is set and the scale is read only when the
    // rest fits together. Given a.qtz b.obj c.obj, the message names b.obj c.obj.
    const QStringList arquivos = parser_.positionalArguments();
    if (arquivos.size() > 1)
        erro_ = QCoreApplication::translate("TLinhaDeComando", "Argumentos demais: %1.")
                    .arg(NomeLegivel(arquivos.mid(1).join(QLatin1Char(' '))));
    else if (parser_.isSet(exportar_) && Saida().isEmpty())
        erro_ = QCoreApplication::translate("TLinhaDeComando", "O nome da SAIDA está vazio.");
    else if (parser_.isSet(exportar_) && arquivos.isEmpty())
        erro_ =
            QCoreApplication::translate("TLinhaDeComando", "Falta o ARQUIVO cuja imagem gravar em %1.")
                                                 .arg(NomeLegivel(Saida()));
    else if (parser_.isSet(escalaOpcao_) && !parser_.isSet(exportar_))
        erro_ = QCoreApplication::translate("TLinhaDeComando", "--escala vale só com --exportar-imagem.");
    else
        LeEscala();
    return erro_.isEmpty();
}

void TLinhaDeComando::LeEscala() {
    bool inteiro = false;
    // Without --escala this reads the option's default, 1. Text such as 2.5 clears inteiro and
    // gives 0. In the message the user's text goes in last, so a %1 typed in it is not replaced.
    escala_ = parser_.value(escalaOpcao_).toInt(&inteiro);
    if (!inteiro || escala_ < EscalaMinimaImagem || escala_ > EscalaMaximaImagem)
        erro_ = QCoreApplication::translate("TLinhaDeComando", "A escala é um número inteiro de %1 a %2, não %3.")
                    .arg(EscalaMinimaImagem)
                    .arg(EscalaMaximaImagem)
                    .arg(parser_.value(escalaOpcao_));
}

// --help-all comes with the help option.
bool TLinhaDeComando::PedeAjuda() const { return parser_.isSet(ajuda_) || parser_.isSet(QStringLiteral("help-all")); }

void TLinhaDeComando::MostraAjuda() {
    parser_.process(QCoreApplication::arguments());  // ends the program with the help
    // showHelp() does not return, which keeps the noreturn promise should process() come back.
    parser_.showHelp(0);
}

bool TLinhaDeComando::PedeVersao() const { return parser_.isSet(versao_); }

QString TLinhaDeComando::Arquivo() const {
    const QStringList arquivos = parser_.positionalArguments();
    return arquivos.isEmpty() ? QString() : arquivos.front();
}
