// The transformation dialog's controls, placed as its layout gives them.
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <array>

#include "ui/uControles.h"
#include "ui/uEstilo.h"
#include "ui/uFormTransformarObjetos.h"
#include "model/uRotacao.h"
#include "ui/uGrupoOpcoes.h"

namespace {

// Shared by the translation and scaling fields, which Vetor lays out alike.
constexpr int LarguraEdit = 121;

// Three labelled edit boxes one above the other, as the translation and scaling
// vectors have them.
std::array<QLineEdit*, 3> Vetor(QWidget& grupo, const std::array<const char*, 3>& nomes,
                                const std::array<const char*, 3>& rotulos, const std::array<const char*, 3>& valores) {
    // Filled in the order of nomes, so the callers take index 0 as X, 1 as Y and 2 as Z.
    std::array<QLineEdit*, 3> edits{};
    for (int i = 0; i < 3; ++i) {
        // The fields start at 48, 80 and 112; the last one ends at 133, clear of the check box
        // that the scaling tab puts at 157.
        const int topo = 48 + 32 * i;
        // A label 13 high set 4 lower is centred on its field of 21: 4 + 13 + 4. The texts go
        // through fromLatin1 untranslated, so they should stay plain ASCII.
        CriaRotulo(grupo, QString(), QString::fromLatin1(rotulos[i]), {16, topo + 4, 24, 13});
        edits[i] = &CriaEdit(grupo, QString::fromLatin1(nomes[i]), QString::fromLatin1(valores[i]),
                             {48, topo, LarguraEdit, 21});
    }
    return edits;
}

// The kind goes along with the page as its data; ValidaCampos reads it back from the tab bar, so
// it does not depend on the tabs' positions.
QWidget& NovaAba(QTabWidget& paginas, TTransformacao transformacao) {
    const TDescricaoTransformacao aba = DescricaoDa(transformacao);
    return CriaPagina(paginas, QString::fromLatin1(aba.Pagina), NomeDaTransformacao(transformacao),
                      QVariant::fromValue(transformacao));
}

}  // namespace

// The tab widget must exist before the three CriaAba calls, which add their pages to it in the
// order of TTransformacao.
void TFormTransform::CriaControles() {
    setObjectName(QStringLiteral("FormTransform"));
    setWindowTitle(tr("Transformação de Objetos: Translação, Rotação, Escalonamento"));
    Estilo::AplicaFonteFormulario(*this);
    setFixedSize(378, 364);

    QGroupBox& grupo = CriaGrupo(*this, QStringLiteral("GroupBoxTransformacao"), tr("Transformação"), {0, 0, 370, 273});
    pageControl_ = new QTabWidget(&grupo);  // owned by the group
    pageControl_->setObjectName(QStringLiteral("PageControlTransform"));
    pageControl_->setGeometry(2, 15, 362, 250);
    CriaAbaTranslacao();
    CriaAbaRotacao();
    CriaAbaEscalonamento();
    // Only now is abaEscalonamento_ set; the dialog first opens on scaling, though it is the last
    // tab.
    pageControl_->setCurrentWidget(abaEscalonamento_);

    QPushButton& ok = CriaBotao(*this, QStringLiteral("Button1"), tr("OK"), {88, 288, 75, 25});
    QPushButton& cancelar = CriaBotao(*this, QStringLiteral("Button2"), tr("Cancel"), {184, 288, 75, 25});
    ConectaBotoes(ok, cancelar);
}

void TFormTransform::CriaAbaTranslacao() {
    abaTranslacao_ = &NovaAba(*pageControl_, TTransformacao::Translacao);
    QGroupBox& vetor =
        CriaGrupo(*abaTranslacao_, QStringLiteral("GroupBoxTranslacao"), tr("Vetor de Translação"), {0, 0, 354, 185});
    const auto edits = Vetor(vetor, {"EditDx", "EditDy", "EditDz"}, {"Dx:", "Dy:", "Dz:"}, {"2", "2", "0"});
    editDx_ = edits[0];
    editDy_ = edits[1];
    editDz_ = edits[2];
}

void TFormTransform::CriaAbaRotacao() {
    abaRotacao_ = &NovaAba(*pageControl_, TTransformacao::Rotacao);
    radioGroupTipoRotacao_ =
        &CriaGrupoOpcoes(*abaRotacao_, QStringLiteral("RadioGroupTipoRotacao"), tr("Rotacionar"),
                         {{tr("Rotacionar sobre a Origem"), QVariant::fromValue(TModoRotacao::Origem)},
                          {tr("Rotacionar sobre um Ponto de Eixo"), QVariant::fromValue(TModoRotacao::PontoDeEixo)},
                          {tr("Rotacionar sobre o Centro do Objeto"), QVariant::fromValue(TModoRotacao::Centro)}},
                         {8, 8, 337, 73});
    // Picked by value, not by index, so the items can be reordered. It also ensures that Aplica
    // finds a valid choice if the user touches nothing.
    SelecionaDado(*radioGroupTipoRotacao_, QVariant::fromValue(TModoRotacao::Origem));
    // The button's text is the axis letter, and the axis itself is what Aplica gets back from
    // DadoSelecionado.
    QList<TOpcao> eixos;
    for (const TEixo eixo : {TEixo::X, TEixo::Y, TEixo::Z})
        eixos.append({QString(QChar(LetraDoEixo(eixo))), QVariant::fromValue(eixo)});
    // Three columns put the axes on one row: each is (337 − 2 × 8) / 3 = 107 wide, so the buttons
    // start at 8, 115 and 222.
    radioGroupEixoRotacao_ = &CriaGrupoOpcoes(*abaRotacao_, QStringLiteral("RadioGroupEixoRotacao"),
                                              tr("Eixo de Rotação"), eixos, {8, 88, 337, 33}, 3);
    SelecionaDado(*radioGroupEixoRotacao_, QVariant::fromValue(TEixo::Z));
    QGroupBox& angulo = CriaGrupo(*abaRotacao_, QStringLiteral("Angulo"), tr("Ângulo de Rotação"), {8, 128, 337, 49});
    CriaRotulo(angulo, QString(), tr("Ângulo:"), {16, 22, 40, 13});
    // The initial 0 counts as filled in for ValidaCampos, so OK is accepted before an angle is
    // typed.
    editAngulo_ = &CriaEdit(angulo, QStringLiteral("EditAngulo"), QStringLiteral("0"), {64, 18, 49, 21});
}

void TFormTransform::CriaAbaEscalonamento() {
    abaEscalonamento_ = &NovaAba(*pageControl_, TTransformacao::Escalonamento);
    // The empty rectangle is only a placeholder, since the layout below sets the box's geometry.
    QGroupBox& vetor =
        CriaGrupo(*abaEscalonamento_, QStringLiteral("GroupBoxEscalonamento"), tr("Vetor de Escalonamento"), {});
    auto* preenche = new QVBoxLayout(abaEscalonamento_);  // the box fills the page; owned by the page
    preenche->setContentsMargins(0, 0, 0, 0);
    preenche->addWidget(&vetor);
    const auto edits = Vetor(vetor, {"EditSx", "EditSy", "EditSz"}, {"Sx:", "Sy:", "Sz:"}, {"10", "20", "0"});
    editSx_ = edits[0];
    editSy_ = edits[1];
    editSz_ = edits[2];
    // Placed by hand inside the box, like the fields. A new check box starts unchecked, so Aplica
    // passes false to Escalonar until the user ticks it.
    checkBoxOrigem_ = new QCheckBox(tr("Em relação a origem"), &vetor);  // owned by the group
    checkBoxOrigem_->setObjectName(QStringLiteral("CheckBoxOrigem"));
    checkBoxOrigem_->setGeometry(32, 157, 121, 17);
}
