#include "ui/uFormTransformarObjetos.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>

#include "model/uObjeto.h"
#include "ui/uConversao.h"
#include "ui/uGrupoOpcoes.h"

namespace {

bool Preenchidos(std::initializer_list<const QLineEdit*> campos) {
    for (const QLineEdit* campo : campos)
        if (campo->text().isEmpty()) return false;
    return true;
}

}  // namespace

TFormTransform::TFormTransform(QWidget* parent) : TDialogoConfirmado(parent) { CriaControles(); }

bool TFormTransform::ValidaCampos() {
    const QWidget* aba = pageControl_->currentWidget();
    if (aba == abaTranslacao_) {
        tipoTransformacao_ = "Translacao";
        return Preenchidos({editDx_, editDy_, editDz_});
    }
    if (aba == abaEscalonamento_) {
        tipoTransformacao_ = "Escalona";
        return Preenchidos({editSx_, editSy_, editSz_});
    }
    tipoTransformacao_ = "Rotacao";
    return Preenchidos({editAngulo_});
}

void TFormTransform::Aplica(TObjeto& alvo) const {
    if (tipoTransformacao_ == "Translacao") {
        const int dx = StrToInt(editDx_->text()), dy = StrToInt(editDy_->text()), dz = StrToInt(editDz_->text());
        alvo.Transladar(dx, dy, dz);
    } else if (tipoTransformacao_ == "Escalona") {
        const double sx = StrToFloat(editSx_->text()), sy = StrToFloat(editSy_->text()),
                     sz = StrToFloat(editSz_->text());
        alvo.Escalonar(checkBoxOrigem_->isChecked(), sx, sy, sz);
    } else if (tipoTransformacao_ == "Rotacao") {
        const int modo = ItemSelecionado(*radioGroupTipoRotacao_), eixo = ItemSelecionado(*radioGroupEixoRotacao_);
        alvo.Rotacionar(modo, eixo, StrToInt(editAngulo_->text()));
    }
}
