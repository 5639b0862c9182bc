#pragma once

class QMainWindow;

// The menu "Ajuda" of the window: "Manual" (F1), the user's manual beside it, not
// modal; "Sobre", the version and the licence.
void CriaMenuAjuda(QMainWindow& janela);
