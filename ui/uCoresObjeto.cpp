/*
 * Keeps an object's line and fill colours as optional values, where an empty one means no colour
 * was chosen, and mirrors them as swatches on two buttons. A click runs Escolhe on the matching
 * value; Mostra loads both from an existing object, and Aparencia reads them back together with
 * the check box. The fill controls follow the current page of the tab widget.
 */
#include "ui/uCoresObjeto.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>

#include "ui/uControles.h"

TCoresObjeto::TCoresObjeto(QWidget& dialogo, QRect botaoCor, QTabWidget& paginas, const QWidget& paginaPoligono,
                           QRect preencher, QRect botaoPreenchimento)
    : QObject(&dialogo) {
    botaoCor_ = &CriaBotao(dialogo, QStringLiteral("ButtonCor"), tr("Cor…"), botaoCor);
    preencher_ = new QCheckBox(tr("Preencher"), &dialogo);
    preencher_->setObjectName(QStringLiteral("CheckBoxPreencher"));
    preencher_->setGeometry(preencher);
    botaoPreenchimento_ = &CriaBotao(dialogo, QStringLiteral("ButtonCorPreenchimento"),
                                     tr("Cor do preenchimento…"), botaoPreenchimento);
    const auto habilita = [this, &paginas, &paginaPoligono] {
        const bool poligono = paginas.currentWidget() == &paginaPoligono;
        preencher_->setEnabled(poligono);
        botaoPreenchimento_->setEnabled(poligono);
    };
    connect(&paginas, &QTabWidget::currentChanged, this, habilita);
    // currentChanged comes only with a change of page, so the first state is set by hand.
    habilita();
    connect(botaoCor_, &QPushButton::clicked, this,
            [this] { Escolhe(traco_, *botaoCor_, tr("Cor do objeto")); });
    connect(botaoPreenchimento_, &QPushButton::clicked, this, [this] {
        Escolhe(preenchimento_, *botaoPreenchimento_, tr("Cor do preenchimento"));
        if (preenchimento_) preencher_->setChecked(true);  // choosing a fill means filling
    });
}

TAparencia TCoresObjeto::Aparencia(TClasse classe) const {
    TAparencia aparencia{traco_, std::nullopt};
    // The kind is tested too, as the box stays checked while disabled on another page. Unchecking
    // it leaves preenchimento_ alone, so the colour returns when it is checked again.
    if (classe == TClasse::Poligono && preencher_->isChecked())
        aparencia.Preenchimento = preenchimento_.value_or(PreenchimentoPadrao);
    return aparencia;
}

void TCoresObjeto::Mostra(const TAparencia& aparencia) {
    traco_ = aparencia.Traco;
    preenchimento_ = aparencia.Preenchimento;
    preencher_->setChecked(aparencia.Preenchimento.has_value());
    MostraCor(*botaoCor_, traco_);
    MostraCor(*botaoPreenchimento_, preenchimento_);
}

void TCoresObjeto::DefineTraco(std::uint32_t rgb) {
    // Drops the alpha byte: 0xFF123456 is kept as 0x123456.
    traco_ = rgb & 0xFFFFFF;
    MostraCor(*botaoCor_, traco_);
}

void TCoresObjeto::DefinePreenchimento(std::uint32_t rgb) {
    preenchimento_ = rgb & 0xFFFFFF;
    MostraCor(*botaoPreenchimento_, preenchimento_);
}

// cor refers to traco_ or preenchimento_ itself, so the choice is stored directly; the call blocks
// until the colour dialog closes.
void TCoresObjeto::Escolhe(std::optional<std::uint32_t>& cor, QPushButton& botao, const QString& titulo) {
    const QColor inicial = cor ? QColor::fromRgb(*cor) : QColor(Qt::black);
    const QColor escolhida = QColorDialog::getColor(inicial, botao.window(), titulo);
    if (!escolhida.isValid()) return;  // cancelled: as it was
    cor = escolhida.rgb() & 0xFFFFFF;
    MostraCor(botao, cor);
}

void TCoresObjeto::MostraCor(QPushButton& botao, const std::optional<std::uint32_t>& cor) {
    if (!cor) {
        // An empty icon removes the swatch of a colour shown earlier.
        botao.setIcon({});
        return;
    }
    QPixmap amostra(12, 12);
    amostra.fill(QColor::fromRgb(*cor));
    botao.setIcon(amostra);
}
