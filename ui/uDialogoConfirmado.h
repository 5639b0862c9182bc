#pragma once
#include <QDialog>

class QPushButton;

// A dialog whose outcome is confirmed only by an OK that passes its checks; every
// other close (Cancel, Escape, the window's close button) counts as cancelling.
class TDialogoConfirmado : public QDialog {
    Q_OBJECT
public:
    // True only after the last showing ended with an accepted OK.
    bool Confirmado() const { return confirmado_; }
    // Tells whether the fields that OK requires are filled in.
    virtual bool ValidaCampos() = 0;
    // Once they are: whether what they hold can be taken, telling the user why not
    // in a message of its own.
    virtual bool ConfereConteudo() { return true; }

    void done(int resultado) override;

protected:
    explicit TDialogoConfirmado(QWidget* parent) : QDialog(parent) {}
    // OK closes the dialog when the checks pass, else shows "Verifique os campos!"
    // (or the content's own message) and leaves it open as it was; Cancel closes it. OK is the default button:
    // Enter in a field presses it, through the same checks as a click, while Enter
    // on a focused button presses that button.
    void ConectaBotoes(QPushButton& ok, QPushButton& cancela);

private:
    void Button1Click();

    bool confirmado_ = false;
};
