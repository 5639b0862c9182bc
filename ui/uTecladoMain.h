#pragma once

class QWidget;

// The main window's keyboard, once its controls are made: Tab goes through them as
// the layout places them (the list, the buttons under it, then each group from top
// to bottom, left to right), and Enter presses the focused button, as Space does.
void DefineTecladoDoMain(QWidget& formMain);
