#pragma once
#include <QRect>
#include <QString>
#include <QVariant>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;

// Controls placed at fixed positions inside their parent, which owns them. nome is
// the object name that the rest of the program and the tests find them by; an
// empty one leaves the control unnamed.
QGroupBox& CriaGrupo(QWidget& pai, const QString& nome, const QString& titulo, QRect geometria);
QPushButton& CriaBotao(QWidget& pai, const QString& nome, const QString& legenda, QRect geometria);
QLabel& CriaRotulo(QWidget& pai, const QString& nome, const QString& texto, QRect geometria);
QLineEdit& CriaEdit(QWidget& pai, const QString& nome, const QString& texto, QRect geometria);

// A new last page of the tab widget, which owns it. It joins the form before its
// controls are made, so that they start from the form's font. dado, the tab's data,
// says what choosing the page picks.
QWidget& CriaPagina(QTabWidget& paginas, const QString& nome, const QString& legenda, const QVariant& dado = {});
