#pragma once
#include <QTabWidget>
#include <QTableWidget>
#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "tests/apoio/uMensagensCapturadas.h"
#include "tests/ui/uTesteUi.h"
#include "ui/uFormIncluirObjetos.h"
#include "ui/uIncluirObjeto.h"
#include "viewing/uCena.h"

// The add command as the main window runs it, without the step: true when the object
// the dialog describes joined the display file.
inline bool IncluiObjeto(TCena& cena, TFormIncluir& dialogo) {
    std::unique_ptr<TObjeto> objeto = PedeObjeto(cena, dialogo);
    if (!objeto) return false;
    cena.Adicionar(std::move(objeto));
    return true;
}

namespace TesteIncluir {

// A scene with the start-up window and an entry dialog over it; the messages the
// code under test shows are recorded instead of being shown.
class TesteDialogo : public ::testing::Test {
protected:
    TMensagensCapturadas mensagens;
    TCena cena{TWindow(-233, 233, -267, 267)};
    TFormIncluir dialogo{cena, nullptr};
};

inline QTableWidget& Grade(const QObject& raiz, const char* nome) {
    return TesteUi::Controle<QTableWidget>(raiz, QString::fromLatin1(nome));
}

inline void EscreveCelula(const QObject& raiz, const char* grade, int linha, int coluna, const QString& texto) {
    Grade(raiz, grade).item(linha - 1, coluna - 1)->setText(texto);
}

inline QString Celula(const QObject& raiz, const char* grade, int linha, int coluna) {
    return Grade(raiz, grade).item(linha - 1, coluna - 1)->text();
}

inline void MostraPagina(const QObject& raiz, const char* pagina) {
    auto& paginas = TesteUi::Controle<QTabWidget>(raiz, QStringLiteral("PageControlObjetos"));
    paginas.setCurrentWidget(&TesteUi::Controle<QWidget>(paginas, QString::fromLatin1(pagina)));
}

}  // namespace TesteIncluir
