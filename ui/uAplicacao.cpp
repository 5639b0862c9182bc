#include "ui/uAplicacao.h"

#include <QByteArray>
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct TMensagemQt {
    QtMsgType Tipo;
    QByteArray Categoria;
    QString Texto;
};

std::vector<TMensagemQt> guardadas;

[[noreturn]] void FaltaTela() {
    const QString tela = qEnvironmentVariable("DISPLAY");
    const QString motivo = tela.isEmpty()
                               ? QCoreApplication::translate("TAplicacao", "não há nenhuma (DISPLAY vazio)")
                               : QCoreApplication::translate("TAplicacao", "a tela %1 não pôde ser aberta").arg(tela);
    const QString linha =
        QCoreApplication::translate(
            "TAplicacao", "qtz8270: a janela precisa de uma tela, e %1; sem tela, só --exportar-imagem funciona.\n")
            .arg(motivo);
    std::fputs(linha.toUtf8().constData(), stderr);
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
    qInstallMessageHandler(anterior);
    for (const TMensagemQt& mensagem : guardadas)
        qt_message_output(mensagem.Tipo, QMessageLogContext(nullptr, 0, nullptr, mensagem.Categoria.constData()),
                          mensagem.Texto);
    guardadas.clear();
    return aplicacao;
}
