#pragma once
#include <QByteArray>
#include <QFile>
#include <QString>
#include <functional>
#include <gtest/gtest.h>
#include <string>

#include "files/uErroArquivo.h"

// Files for the tests of the file layer, and the messages it refuses them with.
namespace ArquivosTeste {

// A file's bytes; a text that no file holds when there is none.
inline QByteArray Conteudo(const QString& caminho) {
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray("(não há arquivo)");
}

inline void Escreve(const QString& caminho, const QByteArray& conteudo) {
    QFile arquivo(caminho);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    ASSERT_EQ(arquivo.write(conteudo), conteudo.size());
}

// The message of the file error that acao throws; a failure when it throws none.
inline std::string Erro(const std::function<void()>& acao) {
    try {
        acao();
    } catch (const TErroArquivo& erro) {
        return erro.what();
    }
    ADD_FAILURE() << "no TErroArquivo";
    return {};
}

}  // namespace ArquivosTeste
