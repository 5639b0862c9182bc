#pragma once
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include "tests/ui/uArquivosTeste.h"
#include "tests/ui/uHistoricoTeste.h"

// A main window with a folder of its own for the files it reads and writes.
class ArquivosMainTeste : public HistoricoTeste {
public:
    QString Caminho(const QString& nome) const { return pasta_.filePath(nome); }
    bool Existe(const QString& nome) const { return QFile::exists(Caminho(nome)); }
    QByteArray Conteudo(const QString& nome) const { return ArquivosTeste::Conteudo(Caminho(nome)); }
    void Escreve(const QString& nome, const QByteArray& conteudo) const {
        ArquivosTeste::Escreve(Caminho(nome), conteudo);
    }

    // The answer to the question about unsaved changes.
    static TesteUi::TResposta Responde(QMessageBox::StandardButton botao) {
        return [botao](QDialog& dialogo) {
            auto& pergunta = dynamic_cast<QMessageBox&>(dialogo);
            EXPECT_EQ(pergunta.text(), QStringLiteral("A cena foi modificada. Deseja salvar as alterações?"));
            pergunta.button(botao)->click();
        };
    }
    // The answer of a user who types the file's path into the file dialog and accepts it.
    TesteUi::TResposta EscolheArquivo(const QString& nome) const {
        return [caminho = Caminho(nome)](QDialog& dialogo) {
            ASSERT_NE(qobject_cast<QFileDialog*>(&dialogo), nullptr);
            TesteUi::Controle<QLineEdit>(dialogo, QStringLiteral("fileNameEdit")).setText(caminho);
            dialogo.accept();  // the file dialog's own, which checks the name
        };
    }

private:
    QTemporaryDir pasta_;
};
