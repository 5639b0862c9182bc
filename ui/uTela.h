#pragma once
#include <QSize>
#include <functional>

class QWidget;

// Windows that fit the screen that shows them.

// The size asked for, or less where the available area of the window's screen, less
// the frame around the window, is smaller.
QSize TamanhoNaTela(const QWidget& janela, QSize tamanho);
// Gives the window that size.
void DimensionaNaTela(QWidget& janela, QSize tamanho);

// Moves the window, frame included, wholly into the available area of its screen,
// centred on it where it fits.
void CentraNaTela(QWidget& janela);

// Calls encaixa again whenever the frame that the window manager puts around the
// window (known only once the window shows) or the window's screen changes.
void ReencaixaQuandoMudar(QWidget& janela, std::function<void()> encaixa);
