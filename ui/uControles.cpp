/*
 * Builds named, placed child controls and tab pages for the forms. Each control is constructed
 * with its parent, which from then on deletes it, and passes through Posiciona for its name and
 * geometry; callers get a reference they must not delete.
 */
#include "ui/uControles.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

namespace {

// A template so that each caller gets back the concrete control type; geometria is in the parent's
// coordinates.
template <class T>
T& Posiciona(T* controle, const QString& nome, QRect geometria) {
    controle->setObjectName(nome);
    controle->setGeometry(geometria);
    return *controle;
}

}  // namespace

QGroupBox& CriaGrupo(QWidget& pai, const QString& nome, const QString& titulo, QRect geometria) {
    return Posiciona(new QGroupBox(titulo, &pai), nome, geometria);
}

QPushButton& CriaBotao(QWidget& pai, const QString& nome, const QString& legenda, QRect geometria) {
    return Posiciona(new QPushButton(legenda, &pai), nome, geometria);
}

QLabel& CriaRotulo(QWidget& pai, const QString& nome, const QString& texto, QRect geometria) {
    return Posiciona(new QLabel(texto, &pai), nome, geometria);
}

QLineEdit& CriaEdit(QWidget& pai, const QString& nome, const QString& texto, QRect geometria) {
    return Posiciona(new QLineEdit(texto, &pai), nome, geometria);
}

QWidget& CriaPagina(QTabWidget& paginas, const QString& nome, const QString& legenda, const QVariant& dado) {
    auto* pagina = new QWidget;
    pagina->setObjectName(nome);
    const int indice = paginas.addTab(pagina, legenda);  // takes ownership
    // addTab returned the new page's index, so the data lands on that page's own tab.
    paginas.tabBar()->setTabData(indice, dado);
    return *pagina;
}
