#include "ui/uFormIncluirObjetos.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <algorithm>
#include <stdexcept>
#include <utility>

#include "curves/uSuperficie.h"
#include "platform/uMensagem.h"
#include "ui/uConversao.h"
#include "ui/uFormatacao.h"
#include "viewing/uCena.h"

namespace {

constexpr std::size_t PontosPorGrupo = 4;

// The kind whose page is the tab at indice (uFormIncluirObjetosLayout.cpp gives
// each page its kind).
TClasse ClasseDaPagina(const QTabWidget& paginas, int indice) {
    return paginas.tabBar()->tabData(indice).value<TClasse>();
}

// The point group of entry g of "De" and "Para": 0 to 3 a row of the 4 × 4 control
// net, 4 to 7 a column. Numbers count from 1, as the grid's rows do.
std::array<int, PontosPorGrupo> PontosDoGrupo(int g) {
    if (g < 4) return {4 * g + 1, 4 * g + 2, 4 * g + 3, 4 * g + 4};
    return {g - 3, g + 1, g + 5, g + 9};
}

bool Preenchido(const QLineEdit* campo) { return !campo->text().isEmpty(); }

// Enter as a dialog takes it for its default button: Return without modifiers, or
// Enter, bare or from the keypad.
bool EnterDoDialogo(const QKeyEvent& tecla) {
    if (tecla.key() == Qt::Key_Return) return tecla.modifiers() == Qt::NoModifier;
    return tecla.key() == Qt::Key_Enter &&
           (tecla.modifiers() == Qt::NoModifier || tecla.modifiers().testFlag(Qt::KeypadModifier));
}

}  // namespace

bool TFormIncluir::ValidaCampos() {
    classeObjeto_ = ClasseDaPagina(*paginas_, paginas_->currentIndex());
    if (!Preenchido(editNome_)) return false;
    if (classeObjeto_ == TClasse::Ponto) return std::all_of(editsPonto_.begin(), editsPonto_.end(), Preenchido);
    if (classeObjeto_ == TClasse::Reta) return std::all_of(editsReta_.begin(), editsReta_.end(), Preenchido);
    return true;
}

QString TFormIncluir::NomeObjeto() const { return editNome_->text(); }

TFormIncluir::TTextosPonto TFormIncluir::CoordenadasPonto() const {
    return {editsPonto_[0]->text(), editsPonto_[1]->text(), editsPonto_[2]->text()};
}

std::array<TFormIncluir::TTextosPonto, 2> TFormIncluir::CoordenadasReta() const {
    return {{{editsReta_[0]->text(), editsReta_[1]->text(), editsReta_[2]->text()},
             {editsReta_[3]->text(), editsReta_[4]->text(), editsReta_[5]->text()}}};
}

std::vector<TFormIncluir::TTextosPonto> TFormIncluir::LinhasGrade(TClasse classe) const {
    const QTableWidget& grade = Grade(classe);
    std::vector<TTextosPonto> linhas;
    for (int r = 0; r < grade.rowCount(); ++r)
        linhas.push_back({grade.item(r, 0)->text(), grade.item(r, 1)->text(), grade.item(r, 2)->text()});
    return linhas;
}

QTableWidget& TFormIncluir::Grade(TClasse classe) const {
    QTableWidget* grade = grades_.at(static_cast<std::size_t>(classe));
    if (!grade) throw std::logic_error("TFormIncluir::Grade: a página desta classe não tem grade");
    return *grade;
}

std::vector<const TSuperficie*> TFormIncluir::Superficies() const {
    std::vector<const TSuperficie*> superficies;
    for (int slot = 1; slot <= cena_.NumObjetos(); ++slot)
        if (const TObjeto& objeto = cena_.DisplayFile(slot); ClasseDe(objeto) == TClasse::Superficie)
            superficies.push_back(static_cast<const TSuperficie*>(&objeto));
    return superficies;
}

void TFormIncluir::AtualizaListaSuperficies() {
    comboSuperficie_->clear();
    for (const TSuperficie* superficie : Superficies())
        comboSuperficie_->addItem(QString::fromStdString(superficie->Nome));
    comboSuperficie_->setCurrentIndex(comboSuperficie_->count() > 0 ? 0 : -1);
}

void TFormIncluir::showEvent(QShowEvent* evento) {
    if (!evento->spontaneous()) {  // a showing, not the window coming back from the taskbar
        numVertices_ = std::exchange(verticesCarregados_, 0);
        npontos_->setText(QString::number(numVertices_));
        // Taken when the dialog becomes active, wherever the focus was when it last closed.
        editNome_->setFocus(Qt::OtherFocusReason);
        editNome_->selectAll();
    }
    QDialog::showEvent(evento);
}

void TFormIncluir::MostraObjeto(const QString& nome, TClasse classe) {
    editNome_->setText(nome);
    for (int pagina = 0; pagina < paginas_->count(); ++pagina)
        if (ClasseDaPagina(*paginas_, pagina) == classe) paginas_->setCurrentIndex(pagina);
}

void TFormIncluir::DefineCoordenadasPonto(const TTextosPonto& textos) {
    for (std::size_t i = 0; i < textos.size(); ++i) editsPonto_[i]->setText(textos[i]);
}

void TFormIncluir::DefineCoordenadasReta(const std::array<TTextosPonto, 2>& textos) {
    for (std::size_t i = 0; i < editsReta_.size(); ++i) editsReta_[i]->setText(textos[i / 3][i % 3]);
}

int TFormIncluir::LinhasDaGrade(TClasse classe) const { return Grade(classe).rowCount(); }

void TFormIncluir::DefineLinhasGrade(TClasse classe, const std::vector<TTextosPonto>& linhas) {
    QTableWidget& grade = Grade(classe);
    for (int r = 0; r < grade.rowCount(); ++r)
        for (int c = 0; c < 3; ++c)
            grade.item(r, c)->setText(r < static_cast<int>(linhas.size())
                                          ? linhas[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]
                                          : QString());
}

void TFormIncluir::CarregaVertices(const TTabelaVertices& tabela, int quantidade) {
    vertices_ = tabela;
    verticesCarregados_ = std::clamp(quantidade, 0, TObjeto3d::MaxVertices);
}

void TFormIncluir::keyPressEvent(QKeyEvent* evento) {
    const bool campoDeVertice = std::ranges::find(editsVertice_, focusWidget()) != editsVertice_.end();
    if (campoDeVertice && EnterDoDialogo(*evento)) {
        adicionaPonto_->click();
        return;
    }
    QDialog::keyPressEvent(evento);
}

void TFormIncluir::Button3Click() {
    if (numVertices_ == TObjeto3d::MaxVertices) {
        MostraMensagem("Limite já alcançado");
        return;
    }
    // Every field is converted before the vertex counts, so a bad one changes nothing.
    std::array<double, 9> valores{};
    try {
        for (std::size_t i = 0; i < valores.size(); ++i) valores[i] = StrToFloat(editsVertice_[i]->text());
    } catch (const TErroConversao& erro) {
        MostraMensagem(erro.what());
        return;
    }
    const auto& [x, y, z, n1, n2, n3, n4, n5, n6] = valores;
    vertices_[static_cast<std::size_t>(numVertices_)] = TVertice{x, y, z, n1, n2, n3, n4, n5, n6};
    ++numVertices_;
    npontos_->setText(QString::number(numVertices_));
}

void TFormIncluir::BitBtn1Click() {
    // An entry stands for a surface by its position in the list, which follows the
    // display file: names need not be unique.
    const int entrada = comboSuperficie_->currentIndex();
    const auto superficies = Superficies();
    if (entrada < 0 || entrada >= static_cast<int>(superficies.size())) return;
    const TSuperficie& superficie = *superficies[static_cast<std::size_t>(entrada)];
    const auto origem = PontosDoGrupo(comboDe_->currentIndex());
    const auto destino = PontosDoGrupo(comboPara_->currentIndex());
    QTableWidget& grade = Grade(TClasse::Superficie);
    for (std::size_t j = 0; j < PontosPorGrupo; ++j) {
        const TPonto ponto = superficie.PontoControle(origem[j] - 1);
        const int linha = destino[j] - 1;
        grade.item(linha, 0)->setText(FormataGeral(ponto.X));
        grade.item(linha, 1)->setText(FormataGeral(ponto.Y));
        grade.item(linha, 2)->setText(FormataGeral(ponto.Z));
    }
}
