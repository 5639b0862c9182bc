#pragma once
#include <QAction>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <utility>
#include <vector>

#include "tests/ui/uEstadoCenaTeste.h"
#include "tests/ui/uFormMainTeste.h"

// A main window driven as the user drives it, command by command, with what its
// history holds.
class HistoricoTeste : public FormMainTeste {
public:
    using FormMainTeste::Cena;
    using FormMainTeste::Form;
    using TCampos = std::vector<std::pair<const char*, QString>>;

    TEstadoCena Estado() { return EstadoDe(Form(), Viewport().Imagem()); }
    QAction& Acao(const char* nome) { return TesteUi::Controle<QAction>(Form(), QString::fromLatin1(nome)); }
    int Passos() { return Form().Historico().count(); }

    // The answer of a user who picks a tab of the dialog's page control, types into
    // some of its fields and presses a button.
    static TesteUi::TResposta NaAba(const char* paginas, const char* aba, TCampos campos,
                                    const char* botao = "Button1") {
        return [=](QDialog& dialogo) {
            auto& abas = TesteUi::Controle<QTabWidget>(dialogo, QString::fromLatin1(paginas));
            abas.setCurrentWidget(&TesteUi::Controle<QWidget>(abas, QString::fromLatin1(aba)));
            for (const auto& [nome, texto] : campos) TesteUi::Escreve(dialogo, QString::fromLatin1(nome), texto);
            TesteUi::Clica(dialogo, QString::fromLatin1(botao));
        };
    }
    static TesteUi::TResposta Inclusao(const char* aba, TCampos campos = {}) {
        return NaAba("PageControlObjetos", aba, std::move(campos));
    }
    static TesteUi::TResposta Transformacao(const char* aba, TCampos campos) {
        return NaAba("PageControlTransform", aba, std::move(campos));
    }
    static TesteUi::TResposta Cancela() {
        return [](QDialog& dialogo) { TesteUi::Clica(dialogo, QStringLiteral("Button2")); };
    }

    // The commands, each run with its dialogs answered and its messages closed; the
    // messages it showed come back.
    std::vector<std::string> Executa(const std::function<void()>& comando, std::vector<TesteUi::TResposta> respostas = {}) {
        return TesteUi::ExecutaComModais(comando, std::move(respostas)).Mensagens;
    }
    std::vector<std::string> Botao(const char* nome) { return ClicaVendo(QString::fromLatin1(nome)); }
    std::vector<std::string> Gira(const char* botao, const QString& angulo) {
        DoMenu<QLineEdit>(QStringLiteral("Edit1")).setText(angulo);
        return Botao(botao);
    }
    // A click on the item's indicator, as the user makes it.
    void EscolheProjecao(int item) {
        QRadioButton* botao = DoMenu<QGroupBox>(QStringLiteral("RadioGroup1")).findChildren<QRadioButton*>().at(item);
        QTest::mouseClick(botao, Qt::LeftButton, {}, QPoint(6, botao->height() / 2));
    }
    std::vector<std::string> Inclui(TesteUi::TResposta resposta) {
        return Executa([this] { Clica(QStringLiteral("btIncluir")); }, {std::move(resposta)});
    }
    // Selects the line (−1: none) and presses Delete in the list.
    void Exclui(int linha) {
        Seleciona(linha);
        QTest::keyClick(&Lista(), Qt::Key_Delete);
    }
    // With no line selected the dialog is not shown, and the answer is not used.
    std::vector<std::string> Transforma(int linha, TesteUi::TResposta resposta) {
        Seleciona(linha);
        std::vector<TesteUi::TResposta> respostas;
        if (linha >= 0) respostas.push_back(std::move(resposta));
        return Executa([this] { Clica(QStringLiteral("ButtonTranslada")); }, std::move(respostas));
    }
    void Seleciona(int linha) {
        Lista().clearSelection();
        if (linha >= 0) Lista().setCurrentRow(linha);
    }
};
