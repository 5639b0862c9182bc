#pragma once
#include <QColor>
#include <QFont>

class QGroupBox;
class QWidget;

// The look every form shares. The fixed positions of the layouts assume an
// 11-pixel sans-serif with Arial's widths; Liberation Sans has them.
namespace Estilo {

inline constexpr int AlturaFonte = 11;  // pixels

inline const QColor Verde{0, 128, 0};
inline const QColor Azul{0, 0, 255};
inline const QColor AzulMarinho{0, 0, 128};
inline const QColor Vermelho{255, 0, 0};

// The form's font: regular, every attribute set, so that nothing of a bold parent
// leaks into a control that carries it.
QFont FonteFormulario();

// Gives the form its font; its controls inherit it.
void AplicaFonteFormulario(QWidget& formulario);

// A bold font (of the given height in pixels) and, when valid, a text colour of its
// own for one control (a label, an edit box, a button, a list).
void AplicaFonteDestacada(QWidget& controle, const QColor& cor = QColor(), int alturaPixels = AlturaFonte);

// A bold coloured title for a group box. Only the title: the controls already
// inside the box keep the form's font and colours, so call it once they are made.
void DestacaTituloGrupo(QGroupBox& grupo, const QColor& cor);

}  // namespace Estilo
