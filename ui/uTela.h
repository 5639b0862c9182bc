#pragma once
#include <QSize>

class QWidget;

// Windows that fit the screen that shows them.

// Gives the window the size asked for, or less where the available area of its
// screen, less the frame around the window, is smaller.
void DimensionaNaTela(QWidget& janela, QSize tamanho);

// Moves the window, frame included, wholly into the available area of its screen,
// centred on it where it fits.
void CentraNaTela(QWidget& janela);
