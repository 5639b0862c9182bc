#pragma once
#include <QCommandLineParser>
#include <QString>

// The program's command line:
//   qtz8270 [--sem-ajuste] [ARQUIVO]            the window, with a scene opened or a model imported
//   qtz8270 --exportar-imagem SAIDA [--escala N] [--sem-ajuste] ARQUIVO
//                                               the picture of the file, with no window
// (--sem-ajuste: a model keeps the file's coordinates instead of being fitted)
//   qtz8270 --help | --version
class TLinhaDeComando {
public:
    TLinhaDeComando();

    // Whether the arguments ask only for work without a window (the picture export,
    // the help, the version, or the refusal of an unknown option): the offscreen
    // platform, chosen before the application object exists, then serves and no
    // display is needed.
    static bool SemJanela(int argc, const char* const* argv);

    // The arguments as the system gave them (after the application object took its
    // own), each file name with all its bytes: Qt's arguments() loses the bytes of a
    // name that is not valid UTF-8.
    static QStringList Argumentos(int argc, const char* const* argv);

    // Reads the application's arguments (the program's name first). False, with the
    // reason in Erro(), when they make no sense.
    bool Le(const QStringList& argumentos);
    const QString& Erro() const { return erro_; }

    bool PedeAjuda() const;
    bool PedeVersao() const;
    // Print the help (with Qt's own options for --help-all, as Qt's parser shows it
    // for the application's arguments) or the version on standard output and end the
    // program.
    [[noreturn]] void MostraAjuda();
    [[noreturn]] void MostraVersao() { parser_.showVersion(); }

    // The scene or model named; empty when none.
    QString Arquivo() const;
    // The picture to write, when its export was asked for; empty otherwise.
    QString Saida() const { return parser_.value(exportar_); }
    // The PNG's pixels per pixel of the view; 1 unless asked for.
    int Escala() const { return escala_; }
    // Whether a model is fitted into the window on import; true unless --sem-ajuste.
    bool Ajusta() const { return !parser_.isSet(semAjuste_); }

private:
    // The --escala asked for, into escala_; its refusal into erro_.
    void LeEscala();

    QCommandLineParser parser_;
    QCommandLineOption exportar_, escalaOpcao_, semAjuste_, ajuda_, versao_;
    QString erro_;
    int escala_ = 1;
};
