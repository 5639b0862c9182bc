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
#include "ui/uEstilo.h"
#include "ui/uFormatacao.h"
#include "ui/uTabelaWireFrame.h"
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

TFormIncluir::~TFormIncluir() = default;

int TFormIncluir::NumVertices() const { return tabelaWireFrame_->NumVertices(); }

void TFormIncluir::AplicaVerticesExatos(int k, TVertice& vertice) const { tabelaWireFrame_->AplicaExatos(k, vertice); }

bool TFormIncluir::VerticesIntactos() const { return tabelaWireFrame_->Intacta(verticesCarregados_); }

bool TFormIncluir::ConfereConteudo() {
    if (classeObjeto_ != TClasse::WireFrame) return true;
    const int n = NumVertices();
    if (n == 0) {
        MostraMensagem(tr("O WireFrame não tem vértices: adicione-os com \"Adiciona Ponto\".").toStdString());
        return false;
    }
    try {
        tabelaWireFrame_->Le(vertices_);
    } catch (const TErroConversao& erro) {
        MostraMensagem(erro.what());
        return false;
    }
    if (const std::optional<QString> erro = tabelaWireFrame_->LigacaoInvalida(n)) {
        MostraMensagem(erro->toStdString());
        return false;
    }
    return true;
}

void TFormIncluir::VerticesMudaram() {
    npontos_->setText(QString::number(NumVertices()));
    try {
        tabelaWireFrame_->Le(vertices_);
    } catch (const TErroConversao&) {
        // A cell being typed into: OK tells the user, if it is still so then.
    }
}

void TFormIncluir::showEvent(QShowEvent* evento) {
    if (!evento->spontaneous()) {  // a showing, not the window coming back from the taskbar
        if (!std::exchange(manterVertices_, false)) {
            tabelaWireFrame_->Limpa();
            verticesCarregados_ = 0;
        }
        VerticesMudaram();
        // Taken when the dialog becomes active, wherever the focus was when it last closed.
        editNome_->setFocus(Qt::OtherFocusReason);
        editNome_->selectAll();
    }
    QDialog::showEvent(evento);
}

void TFormIncluir::MostraObjeto(const QString& nome, TClasse classe) {
    editNome_->setText(nome);
    int indice = -1;
    for (int pagina = 0; pagina < paginas_->count(); ++pagina)
        if (ClasseDaPagina(*paginas_, pagina) == classe) indice = pagina;
    if (indice < 0) return;
    paginas_->setCurrentIndex(indice);
    for (int i = 0; i < paginas_->count(); ++i) {
        paginas_->setTabEnabled(i, i == indice);
        // The captions' own colour would hide that the other pages are locked.
        paginas_->tabBar()->setTabTextColor(i, i == indice ? Estilo::Verde : QColor(Qt::gray));
    }
    setWindowTitle(tr("Editar Objeto"));
}

void TFormIncluir::ModoInclusao() {
    for (int i = 0; i < paginas_->count(); ++i) {
        paginas_->setTabEnabled(i, true);
        paginas_->tabBar()->setTabTextColor(i, Estilo::Verde);
    }
    setWindowTitle(tr("Incluir Objetos"));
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

void TFormIncluir::CarregaVertices(std::span<const TVertice> mostrados, std::span<const TVertice> exatos) {
    tabelaWireFrame_->Carrega(mostrados.first(std::min<std::size_t>(mostrados.size(), TObjeto3d::MaxVertices)), exatos);
    verticesCarregados_ = NumVertices();
    manterVertices_ = true;
    VerticesMudaram();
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
    if (NumVertices() == TObjeto3d::MaxVertices) {
        MostraMensagem(tr("Limite já alcançado").toStdString());
        return;
    }
    // Every field is converted and every link checked before the vertex joins the
    // table, so a bad one changes nothing. A link may name a vertex still to come.
    TTabelaWireFrame::TTextos textos;
    try {
        for (std::size_t i = 0; i < textos.size(); ++i) {
            textos[i] = editsVertice_[i]->text();
            static_cast<void>(StrToFloat(textos[i]));
        }
    } catch (const TErroConversao& erro) {
        MostraMensagem(erro.what());
        return;
    }
    if (const std::optional<QString> erro = TTabelaWireFrame::LigacaoInvalida(textos, TObjeto3d::MaxVertices)) {
        MostraMensagem(erro->toStdString());
        return;
    }
    tabelaWireFrame_->Acrescenta(textos);
    VerticesMudaram();
}

void TFormIncluir::ButtonRemovePontoClick() {
    if (tabelaWireFrame_->RemoveSelecionados()) VerticesMudaram();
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
    // The grid holds points as typed: the shift in depth that adding puts on in
    // perspective mode comes off, as when editing.
    for (std::size_t j = 0; j < PontosPorGrupo; ++j) {
        const TPonto ponto = superficie.PontoControle(origem[j] - 1);
        const int linha = destino[j] - 1;
        grade.item(linha, 0)->setText(FormataGeral(ponto.X));
        grade.item(linha, 1)->setText(FormataGeral(ponto.Y));
        grade.item(linha, 2)->setText(FormataGeral(ponto.Z - cena_.Distancia));
    }
}
