#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "document/uExportacaoDireta.h"
#include "document/uFaltaDeMemoria.h"
#include "platform/uMensagem.h"
#include "ui/uAplicacao.h"
#include "ui/uInicio.h"
#include "ui/uLinhaDeComando.h"
#include "ui/uMain.h"

namespace {

int Falha(const std::string& mensagem) {
    std::cerr << mensagem << '\n';
    return 1;
}

int Janela(const QString& arquivo, bool ajusta) {
    TFormMain formMain;
    if (!ajusta) formMain.DefineAjusteAoImportar(false);  // for this run, whatever the dialog last said
    MostraAoIniciar(formMain, arquivo);
    return QApplication::exec();
}

// Out of memory outside a command (starting the platform, loading the icon, running
// the window): one line, instead of the abort an escaping exception ends in. The
// exit, as the help's, leaves Qt as it is.
[[noreturn]] void FaltouMemoria() {
    DefineMostraMensagem({});  // the window, if there was one, is gone
    MostraFaltaDeMemoria();
    std::exit(1);
}

int Programa(int argc, char** argv) {
    const std::unique_ptr<QApplication> aplicacao = CriaAplicacao(argc, argv);
    try {
        QApplication::setApplicationName(QStringLiteral("QTZ8270"));
        QApplication::setApplicationVersion(QStringLiteral(QTZ8270_VERSAO));
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/qtz8270/qtz8270.svg")));
        QGuiApplication::setDesktopFileName(QStringLiteral("qtz8270"));  // the desktop entry, whose icon the shell shows
        // Qt's own texts (file dialogs, the command line's help) in Portuguese, where installed.
        QTranslator traducaoDoQt;
        if (traducaoDoQt.load(QLocale(QLocale::Portuguese, QLocale::Brazil), QStringLiteral("qtbase"),
                              QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QApplication::installTranslator(&traducaoDoQt);

        TLinhaDeComando linha;
        if (!linha.Le(TLinhaDeComando::Argumentos(argc, argv))) return Falha(linha.Erro().toStdString());
        if (linha.PedeAjuda()) linha.MostraAjuda();
        if (linha.PedeVersao()) linha.MostraVersao();
        if (linha.Saida().isEmpty()) return Janela(linha.Arquivo(), linha.Ajusta());
        // No message box is installed: the reason of a failure goes to standard error.
        const bool exportada = ExportaImagemDoArquivo(linha.Arquivo(), linha.Saida(), linha.Escala(), linha.Ajusta());
        // With no window nothing needs tearing down, and the application object's
        // teardown starts fontconfig only to stop it, which crashes when memory is short.
        std::exit(exportada ? 0 : 1);
    } catch (const std::bad_alloc&) {
        FaltouMemoria();
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (TLinhaDeComando::SemJanela(argc, argv)) qputenv("QT_QPA_PLATFORM", "offscreen");
    try {
        return Programa(argc, argv);
    } catch (const std::bad_alloc&) {  // while the application object was made
        FaltouMemoria();
    }
}
