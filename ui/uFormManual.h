#pragma once
#include <QDialog>

class QTextBrowser;

// The user's manual, beside the main window and not modal: the page that the program
// is installed with (docs/manual.md, built into it), shown from its Markdown.
class TFormManual : public QDialog {
    Q_OBJECT
public:
    explicit TFormManual(QWidget* parent);

    // Shows the manual in front, where it was left.
    void Mostra();

private:
    QTextBrowser* texto_;
};
