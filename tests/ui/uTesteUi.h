#pragma once
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

// Helpers for driving the real forms: controls by object name, and commands run
// while their modal dialogs and message boxes are answered.
namespace TesteUi {

// The control named nome inside raiz; a missing one throws, which fails the test.
template <class T>
T& Controle(const QObject& raiz, const QString& nome) {
    T* controle = raiz.findChild<T*>(nome);
    if (controle == nullptr) throw std::runtime_error("no control named " + nome.toStdString());
    return *controle;
}

inline void Clica(QAbstractButton& botao) { QTest::mouseClick(&botao, Qt::LeftButton); }
inline void Clica(const QObject& raiz, const QString& nome) { Clica(Controle<QAbstractButton>(raiz, nome)); }

inline void Escreve(const QObject& raiz, const QString& nome, const QString& texto) {
    Controle<QLineEdit>(raiz, nome).setText(texto);
}

// One answer to a dialog that has become the active modal window: typically fills
// some fields and clicks OK or Cancel. A dialog still open after its answer (a
// refused OK) gets the next answer.
using TResposta = std::function<void(QDialog&)>;

// What the user saw while a command ran.
struct TModais {
    std::vector<std::string> Mensagens;  // every message box's text(), in order
    int DialogosRespondidos = 0;         // answers given
    int DialogosRecusados = 0;           // dialogs rejected for want of an answer
};

// Runs acao, closing every message box it shows and recording its text, and
// answering its dialogs and questions with respostas in order; one left without an
// answer is rejected, so nothing can hang.
inline TModais ExecutaComModais(const std::function<void()>& acao, std::vector<TResposta> respostas = {}) {
    TModais vistos;
    std::deque<TResposta> pendentes(respostas.begin(), respostas.end());
    QPointer<QMessageBox> ultimaMensagem;
    bool respondendo = false;

    // An answer may open a message box and wait in its loop; it runs outside the
    // timer's slot so that the timer keeps firing meanwhile.
    auto responde = [&](QPointer<QDialog> dialogo) {
        if (dialogo.isNull() || !dialogo->isVisible()) {
            respondendo = false;
            return;
        }
        if (pendentes.empty()) {
            ++vistos.DialogosRecusados;
            dialogo->reject();
        } else {
            TResposta resposta = std::move(pendentes.front());
            pendentes.pop_front();
            ++vistos.DialogosRespondidos;
            try {
                resposta(*dialogo);
            } catch (const std::exception& erro) {
                ADD_FAILURE() << "answering " << dialogo->objectName().toStdString() << ": " << erro.what();
                if (!dialogo.isNull()) dialogo->reject();
            }
        }
        respondendo = false;
    };

    QObject contexto;  // cancels answers still queued when the command has ended
    QTimer vigia;
    vigia.setInterval(2);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) return;
        // A message is closed as it opens; a question (a box of several buttons) is
        // answered like a dialog.
        if (auto* mensagem = qobject_cast<QMessageBox*>(modal); mensagem != nullptr && mensagem->buttons().size() == 1) {
            if (mensagem == ultimaMensagem) return;
            ultimaMensagem = mensagem;
            vistos.Mensagens.push_back(mensagem->text().toStdString());
            mensagem->done(QMessageBox::Ok);
        } else if (auto* dialogo = qobject_cast<QDialog*>(modal); dialogo != nullptr && !respondendo) {
            respondendo = true;
            QTimer::singleShot(0, &contexto, [&responde, alvo = QPointer<QDialog>(dialogo)] { responde(alvo); });
        }
    });
    vigia.start();
    acao();
    vigia.stop();
    EXPECT_TRUE(pendentes.empty()) << pendentes.size() << " dialog answers were not used";
    return vistos;
}

// The message boxes a command shows, each closed as it opens.
inline std::vector<std::string> Mensagens(const std::function<void()>& acao) {
    return ExecutaComModais(acao).Mensagens;
}

// Sets the default locale for one test and puts the previous one back.
class TLocaleDoTeste {
public:
    explicit TLocaleDoTeste(const QLocale& locale) { QLocale::setDefault(locale); }
    ~TLocaleDoTeste() { QLocale::setDefault(anterior_); }
    TLocaleDoTeste(const TLocaleDoTeste&) = delete;
    TLocaleDoTeste& operator=(const TLocaleDoTeste&) = delete;

private:
    QLocale anterior_;
};

}  // namespace TesteUi
