#pragma once
#include <QString>
#include <optional>
#include <string>

#include "ui/uDialogoConfirmado.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QTabWidget;
class QWidget;
class TObjeto;

// The transformations, in the order of the dialog's tabs.
enum class TTransformacao { Translacao, Rotacao, Escalonamento };

// A transformation's tab: its object name; its caption, which also names the step in
// the history; and Tipo, the name TipoTransformacao gives it.
struct TDescricaoTransformacao {
    const char* Pagina;
    const char* Legenda;
    const char* Tipo;
};
TDescricaoTransformacao DescricaoDa(TTransformacao transformacao);
// The caption, translated: "Translação", "Rotação" or "Escalonamento".
QString NomeDaTransformacao(TTransformacao transformacao);

// The dialog in which the user picks one transformation (translation, rotation or
// scaling, a tab each) and its parameters. It is made once and keeps what the user
// left in it from one showing to the next.
class TFormTransform : public TDialogoConfirmado {
    Q_OBJECT
public:
    explicit TFormTransform(QWidget* parent = nullptr);

    // The kind of the tab that was active when OK was last pressed (none before the
    // first OK), and its name: "Translacao", "Escalona" or "Rotacao" (empty before).
    std::optional<TTransformacao> Transformacao() const { return transformacao_; }
    std::string TipoTransformacao() const;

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

    std::optional<TTransformacao> transformacao_;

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
