#pragma once

class QWidget;

// The hints of the main window, once its controls and menus are made: each button,
// field and menu item says in its tool tip (and, under the cursor, in the status bar)
// what it does and its key.
void DefineDicasDoMain(QWidget& formMain);
// The same for the fields and buttons of the entry and transformation dialogs.
void DefineDicasDosDialogos(QWidget& formIncluir, QWidget& formTransform);
