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
#include <utility>

#include "curves/uSuperficie.h"
#include "platform/uMensagem.h"
#include "ui/uConversao.h"
#include "ui/uEstilo.h"
#include "ui/uFormatacao.h"
#include "ui/uTabelaWireFrame.h"
#include "viewing/uCena.h"

namespace {

// The tabs in order, with the kind each one records.
enum TPagina { Ponto, Reta };
constexpr std::array<const char*, 7> Tipos{"Ponto", "Reta", "Poligono", "Bezier", "Spline", "WireFrame", "Superficie"};
constexpr std::array<TClasse, 7> Classes{TClasse::Ponto,  TClasse::Reta,      TClasse::Poligono,  TClasse::Bezier,
                                         TClasse::Spline, TClasse::WireFrame, TClasse::Superficie};

constexpr int MaxVertices = std::tuple_size_v<TTabelaVertices>;
constexpr std::size_t PontosPorGrupo = 4;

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
    const int pagina = paginas_->currentIndex();
    tipoObjeto_ = Tipos[static_cast<std::size_t>(pagina)];
    classeObjeto_ = Classes[static_cast<std::size_t>(pagina)];
    if (!Preenchido(editNome_)) return false;
    if (pagina == Ponto) return std::all_of(editsPonto_.begin(), editsPonto_.end(), Preenchido);
    if (pagina == Reta) return std::all_of(editsReta_.begin(), editsReta_.end(), Preenchido);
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

std::vector<TFormIncluir::TTextosPonto> TFormIncluir::LinhasGrade(TGrade tipo) const {
    const QTableWidget& grade = Grade(tipo);
    std::vector<TTextosPonto> linhas;
    for (int r = 0; r < grade.rowCount(); ++r)
        linhas.push_back({grade.item(r, 0)->text(), grade.item(r, 1)->text(), grade.item(r, 2)->text()});
    return linhas;
}

QTableWidget& TFormIncluir::Grade(TGrade tipo) const { return *grades_[static_cast<std::size_t>(tipo)]; }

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
        MostraMensagem(QStringLiteral("O WireFrame não tem vértices: adicione-os com \"Adiciona Ponto\".").toStdString());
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
    const auto pagina = std::find(Classes.begin(), Classes.end(), classe);
    if (pagina == Classes.end()) return;
    const int indice = static_cast<int>(pagina - Classes.begin());
    paginas_->setCurrentIndex(indice);
    for (int i = 0; i < paginas_->count(); ++i) {
        paginas_->setTabEnabled(i, i == indice);
        // The captions' own colour would hide that the other pages are locked.
        paginas_->tabBar()->setTabTextColor(i, i == indice ? Estilo::Verde : QColor(Qt::gray));
    }
    setWindowTitle(QStringLiteral("Editar Objeto"));
}

void TFormIncluir::ModoInclusao() {
    for (int i = 0; i < paginas_->count(); ++i) {
        paginas_->setTabEnabled(i, true);
        paginas_->tabBar()->setTabTextColor(i, Estilo::Verde);
    }
    setWindowTitle(QStringLiteral("Incluir Objetos"));
}

void TFormIncluir::DefineCoordenadasPonto(const TTextosPonto& textos) {
    for (std::size_t i = 0; i < textos.size(); ++i) editsPonto_[i]->setText(textos[i]);
}

void TFormIncluir::DefineCoordenadasReta(const std::array<TTextosPonto, 2>& textos) {
    for (std::size_t i = 0; i < editsReta_.size(); ++i) editsReta_[i]->setText(textos[i / 3][i % 3]);
}

int TFormIncluir::LinhasDaGrade(TGrade grade) const { return Grade(grade).rowCount(); }

void TFormIncluir::DefineLinhasGrade(TGrade tipo, const std::vector<TTextosPonto>& linhas) {
    QTableWidget& grade = Grade(tipo);
    for (int r = 0; r < grade.rowCount(); ++r)
        for (int c = 0; c < 3; ++c)
            grade.item(r, c)->setText(r < static_cast<int>(linhas.size())
                                          ? linhas[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]
                                          : QString());
}

void TFormIncluir::CarregaVertices(std::span<const TVertice> mostrados, std::span<const TVertice> exatos) {
    tabelaWireFrame_->Carrega(mostrados.first(std::min<std::size_t>(mostrados.size(), MaxVertices)), exatos);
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
    if (NumVertices() == MaxVertices) {
        MostraMensagem("Limite já alcançado");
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
    if (const std::optional<QString> erro = TTabelaWireFrame::LigacaoInvalida(textos, MaxVertices)) {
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
    QTableWidget& grade = Grade(TGrade::Superficie);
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
