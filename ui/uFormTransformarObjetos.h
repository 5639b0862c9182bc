#pragma once
#include "ui/uDialogoConfirmado.h"
#include <string>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QTabWidget;
class QWidget;
class TObjeto;

// The dialog in which the user picks one transformation (translation, rotation or
// scaling, a tab each) and its parameters. It is made once and keeps what the user
// left in it from one showing to the next.
class TFormTransform : public TDialogoConfirmado {
    Q_OBJECT
public:
    explicit TFormTransform(QWidget* parent = nullptr);

    // The kind of the tab that was active when OK was last pressed: "Translacao",
    // "Escalona" or "Rotacao".
    const std::string& TipoTransformacao() const { return tipoTransformacao_; }

    // Records the active tab's kind and tells whether that tab's fields are all
    // filled in (whether they hold numbers is not looked at).
    bool ValidaCampos() override;

    // Applies the chosen transformation to alvo. Every field is converted before
    // the object is touched: one that does not convert throws TErroConversao and
    // leaves alvo as it was.
    void Aplica(TObjeto& alvo) const;

private:
    // The controls, as the layout places them (uFormTransformarObjetosLayout.cpp).
    void CriaControles();
    void CriaAbaTranslacao();
    void CriaAbaRotacao();
    void CriaAbaEscalonamento();

    std::string tipoTransformacao_;

    // Widgets owned by this dialog through Qt's parent-child tree.
    QTabWidget* pageControl_ = nullptr;
    QWidget* abaTranslacao_ = nullptr;
    QWidget* abaRotacao_ = nullptr;
    QWidget* abaEscalonamento_ = nullptr;
    QLineEdit *editDx_ = nullptr, *editDy_ = nullptr, *editDz_ = nullptr;
    QLineEdit *editSx_ = nullptr, *editSy_ = nullptr, *editSz_ = nullptr;
    QLineEdit* editAngulo_ = nullptr;
    QCheckBox* checkBoxOrigem_ = nullptr;
    QGroupBox* radioGroupTipoRotacao_ = nullptr;
    QGroupBox* radioGroupEixoRotacao_ = nullptr;
};
