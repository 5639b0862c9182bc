/*
 * Reads what the user left in the transformation dialog and carries it out on an object.
 * ValidaCampos must run first: it records the kind of the active tab in transformacao_, which
 * TipoTransformacao and Aplica then go by, whatever tab is showing later. DescricaoDa is the one
 * table of page name, caption and type name for each kind.
 */
#include "ui/uFormTransformarObjetos.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <stdexcept>

#include "model/uRotacao.h"
#include "ui/uConversao.h"
#include "ui/uGrupoOpcoes.h"

namespace {

bool Preenchidos(std::initializer_list<const QLineEdit*> campos) {
    for (const QLineEdit* campo : campos)
        if (campo->text().isEmpty()) return false;
    return true;
}

}  // namespace

TDescricaoTransformacao DescricaoDa(TTransformacao transformacao) {
    switch (transformacao) {
        case TTransformacao::Translacao:
            return {"TabSheetTranslacao", QT_TRANSLATE_NOOP("TFormTransform", "Translação"), "Translacao"};
        case TTransformacao::Rotacao:
            return {"TabSheetRotacao", QT_TRANSLATE_NOOP("TFormTransform", "Rotação"), "Rotacao"};
        case TTransformacao::Escalonamento:
            return {"TabSheetEscalonamento", QT_TRANSLATE_NOOP("TFormTransform", "Escalonamento"), "Escalona"};
    }
    // The switch has no default label, so a compiler that checks enum switches can point out a
    // kind added without a case.
    throw std::logic_error("DescricaoDa: transformação desconhecida");
}

QString NomeDaTransformacao(TTransformacao transformacao) {
    // The context given to QT_TRANSLATE_NOOP must stay this class's name, or tr would not find the
    // caption.
    return TFormTransform::tr(DescricaoDa(transformacao).Legenda);
}

TFormTransform::TFormTransform(QWidget* parent) : TDialogoConfirmado(parent) { CriaControles(); }

std::string TFormTransform::TipoTransformacao() const {
    return transformacao_ ? DescricaoDa(*transformacao_).Tipo : "";
}

bool TFormTransform::ValidaCampos() {
    // Recorded before the fields are checked, so the kind changes even when an empty field makes
    // the answer false.
    transformacao_ = pageControl_->tabBar()->tabData(pageControl_->currentIndex()).value<TTransformacao>();
    switch (*transformacao_) {
        case TTransformacao::Translacao: return Preenchidos({editDx_, editDy_, editDz_});
        case TTransformacao::Escalonamento: return Preenchidos({editSx_, editSy_, editSz_});
        case TTransformacao::Rotacao: return Preenchidos({editAngulo_});
    }
    return false;
}

void TFormTransform::Aplica(TObjeto& alvo) const {
    if (!transformacao_) return;
    switch (*transformacao_) {
        case TTransformacao::Translacao: {
            const int dx = StrToInt(editDx_->text()), dy = StrToInt(editDy_->text()), dz = StrToInt(editDz_->text());
            alvo.Transladar(dx, dy, dz);
            break;
        }
        case TTransformacao::Escalonamento: {
            const double sx = StrToFloat(editSx_->text()), sy = StrToFloat(editSy_->text()),
                         sz = StrToFloat(editSz_->text());
            alvo.Escalonar(checkBoxOrigem_->isChecked(), sx, sy, sz);
            break;
        }
        case TTransformacao::Rotacao: {
            // With nothing checked the QVariant would be invalid and value() would give a default
            // value; CriaAbaRotacao checks one item in each group.
            const auto modo = DadoSelecionado(*radioGroupTipoRotacao_).value<TModoRotacao>();
            const auto eixo = DadoSelecionado(*radioGroupEixoRotacao_).value<TEixo>();
            Rotaciona(alvo, modo, eixo, StrToInt(editAngulo_->text()));
            break;
        }
    }
}
