#pragma once
#include <QString>

class TFormMain;

// The window as the program starts: shown with the start-up scene, and the file of
// the command line (none: empty) opened once the event loop runs, as the desktop
// opens a file with no terminal: a file that cannot be read is told in the message
// box over the window, which keeps the start-up scene.
void MostraAoIniciar(TFormMain& formMain, const QString& arquivo);
