/*
 * Starts Qt behind a temporary message handler, so that a failed start ends in one readable line.
 * While the constructor runs, Guarda queues ordinary messages in guardadas; a fatal one goes to
 * FaltaTela, which prints the reason and exits from inside the handler. CriaAplicacao then puts
 * the former handler back, replays the queue through it and empties it.
 */
#include "ui/uAplicacao.h"

#include <QByteArray>
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

namespace {

// Categoria and Texto are copies, because the log context's pointers need not outlive the handler
// call.
struct TMensagemQt {
    QtMsgType Tipo;
    QByteArray Categoria;
    QString Texto;
};

std::vector<TMensagemQt> guardadas;

// Why the platform did not start: with no window asked for, the offscreen platform
// needs no display, and what failed is loading it (as when memory runs out).
QString MotivoDaFalha() {
    if (qEnvironmentVariable("QT_QPA_PLATFORM") == QLatin1String("offscreen"))
        return QCoreApplication::translate(
            "TAplicacao", "qtz8270: o Qt não pôde carregar a sua plataforma sem tela (pode faltar memória).\n");
    const QString tela = qEnvironmentVariable("DISPLAY");
    // With DISPLAY set to ":5", the reason reads "a tela :5 não pôde ser aberta".
    const QString motivo = tela.isEmpty()
                               ? QCoreApplication::translate("TAplicacao", "não há nenhuma (DISPLAY vazio)")
                               : QCoreApplication::translate("TAplicacao", "a tela %1 não pôde ser aberta").arg(tela);
    return QCoreApplication::translate(
               "TAplicacao", "qtz8270: a janela precisa de uma tela, e %1; sem tela, só --exportar-imagem funciona.\n")
        .arg(motivo);
}

[[noreturn]] void FaltaTela() {
    // Building the translated text allocates; when that throws, the plain literal below can still
    // be printed.
    try {
        std::fputs(MotivoDaFalha().toUtf8().constData(), stderr);
    } catch (const std::bad_alloc&) {
        std::fputs("qtz8270: o Qt não pôde iniciar: memória insuficiente.\n", stderr);
    }
    // _Exit need not flush the C streams, so it is done by hand.
    std::fflush(stderr);
    // The application object is half made: nothing may be destroyed now.
    std::_Exit(1);
}

void Guarda(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto) {
    if (tipo == QtFatalMsg) FaltaTela();
    guardadas.push_back({tipo, QByteArray(contexto.category), texto});
}

}  // namespace

std::unique_ptr<QApplication> CriaAplicacao(int& argc, char** argv) {
    const QtMessageHandler anterior = qInstallMessageHandler(Guarda);
    auto aplicacao = std::make_unique<QApplication>(argc, argv);
    // Has to come before the replay: qt_message_output calls the installed handler, and Guarda
    // would append to the very vector being walked.
    qInstallMessageHandler(anterior);
    for (const TMensagemQt& mensagem : guardadas)
        qt_message_output(mensagem.Tipo, QMessageLogContext(nullptr, 0, nullptr, mensagem.Categoria.constData()),
                          mensagem.Texto);
    guardadas.clear();
    return aplicacao;
}
