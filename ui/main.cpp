#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <iostream>

#include "platform/uMensagem.h"
#include "ui/uCaixaMensagem.h"
#include "document/uExportacaoDireta.h"
#include "ui/uLinhaDeComando.h"
#include "ui/uMain.h"

namespace {

int Falha(const std::string& mensagem) {
    std::cerr << mensagem << '\n';
    return 1;
}

// The window, with the file of the command line opened in it. A file that cannot be
// opened is reported on standard error and ends the program before any window shows.
int Janela(const QString& arquivo) {
    TFormMain formMain;
    if (!arquivo.isEmpty()) {
        DefineMostraMensagem(nullptr);  // messages go to standard error meanwhile
        const bool aberto = formMain.AbreArquivo(arquivo);
        InstalaCaixaDeMensagem();
        if (!aberto) return 1;
    }
    formMain.show();
    return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
    if (TLinhaDeComando::SemJanela(argc, argv)) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacao(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QTZ8270"));
    QApplication::setApplicationVersion(QStringLiteral(QTZ8270_VERSAO));
    // Qt's own texts (file dialogs, the command line's help) in Portuguese, where installed.
    QTranslator traducaoDoQt;
    if (traducaoDoQt.load(QLocale(QLocale::Portuguese, QLocale::Brazil), QStringLiteral("qtbase"),
                          QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&traducaoDoQt);

    TLinhaDeComando linha;
    if (!linha.Le(QApplication::arguments())) return Falha(linha.Erro().toStdString());
    if (linha.PedeAjuda()) linha.MostraAjuda();
    if (linha.PedeVersao()) linha.MostraVersao();
    if (linha.Saida().isEmpty()) return Janela(linha.Arquivo());
    // No message box is installed: the reason of a failure goes to standard error.
    return ExportaImagemDoArquivo(linha.Arquivo(), linha.Saida()) ? 0 : 1;
}
