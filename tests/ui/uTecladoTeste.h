#pragma once
#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

// Driving a window from the keyboard, as the user does: keys go to whichever
// control has the focus.
namespace TesteTeclado {

// Waits for the focus to arrive in janela (a window becomes active only after it
// is shown) and returns the focused control; nullptr, and a failure, if it never does.
inline QWidget* AguardaFoco(const QWidget& janela) {
    const auto naJanela = [&] {
        const QWidget* foco = QApplication::focusWidget();
        return foco != nullptr && foco->window() == &janela;
    };
    if (!QTest::qWaitFor(naJanela)) {
        ADD_FAILURE() << "the focus never came to " << janela.objectName().toStdString();
        return nullptr;
    }
    return QApplication::focusWidget();
}

// Presses and releases the key on the focused control.
inline void Tecla(Qt::Key tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier) {
    QWidget* foco = QApplication::focusWidget();
    if (foco == nullptr) {
        ADD_FAILURE() << "no control has the focus";
        return;
    }
    QTest::keyClick(foco, tecla, modificadores);
}

// A control as the tests name it: its object name; a page control's tabs by the page
// control's; an unnamed button (a radio group's item) by its text. (Plain strings,
// which gtest prints readably.)
inline std::string NomeDoControle(const QWidget* controle) {
    if (controle == nullptr) return "(none)";
    if (qobject_cast<const QTabBar*>(controle) != nullptr)
        if (const auto* paginas = qobject_cast<const QTabWidget*>(controle->parentWidget()))
            return paginas->objectName().toStdString();
    if (const auto* botao = qobject_cast<const QAbstractButton*>(controle); botao && controle->objectName().isEmpty())
        return botao->text().toStdString();
    return controle->objectName().toStdString();
}

inline std::string Foco() { return NomeDoControle(QApplication::focusWidget()); }

using TCiclo = std::vector<std::string>;

// The controls that the key (Tab or Backtab) visits, one press at a time, from the
// focused control until the focus comes back to it; the focused one comes first.
inline TCiclo CicloDeTabulacao(Qt::Key tecla = Qt::Key_Tab) {
    const QWidget* inicio = QApplication::focusWidget();
    TCiclo ciclo{NomeDoControle(inicio)};
    for (int passos = 0; passos < 100; ++passos) {
        Tecla(tecla);
        if (QApplication::focusWidget() == inicio) return ciclo;
        ciclo.push_back(Foco());
    }
    ADD_FAILURE() << "the focus did not come back to " << ciclo.front();
    return ciclo;
}

// The same cycle from its first control, walked backwards: what Backtab must visit.
inline TCiclo CicloInverso(const TCiclo& ciclo) {
    TCiclo inverso{ciclo.front()};
    inverso.insert(inverso.end(), ciclo.rbegin(), ciclo.rend() - 1);
    return inverso;
}

// Which of a window's buttons were pressed since it was made, and how often.
class TCliques {
public:
    explicit TCliques(const QWidget& janela) {
        for (QPushButton* botao : janela.findChildren<QPushButton*>())
            espioes_[botao->objectName().toStdString()] = std::make_unique<QSignalSpy>(botao, &QPushButton::clicked);
    }
    // The names of the pressed buttons, each as often as it was pressed.
    std::vector<std::string> Pressionados() const {
        std::vector<std::string> nomes;
        for (const auto& [nome, espiao] : espioes_)
            nomes.insert(nomes.end(), static_cast<std::size_t>(espiao->count()), nome);
        return nomes;
    }

private:
    std::map<std::string, std::unique_ptr<QSignalSpy>> espioes_;
};

}  // namespace TesteTeclado
