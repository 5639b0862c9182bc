// The controls of the entry dialog, as its layout places them, with their defaults.
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <span>
#include <stdexcept>

#include "ui/uControles.h"
#include "ui/uEstilo.h"
#include "ui/uFormIncluirObjetos.h"
#include "ui/uGradeTexto.h"
#include "ui/uTabelaWireFrame.h"

namespace {

// Pixel height of the fields and combo boxes; grid rows take two less, 19.
constexpr int AlturaCampo = 21;
// What the vertex table adds to the height of the pages and the dialog.
constexpr int AlturaTabelaVertices = 140;

using TLinha = std::array<const char*, 3>;

constexpr std::array<TLinha, 4> QuadradoPoligono{{{"0", "0", "0"}, {"50", "0", "0"}, {"50", "50", "0"}, {"0", "50", "0"}}};
// Shared by two pages: it fills the four rows of the Bézier grid and the first four of the ten in
// the Spline grid.
constexpr std::array<TLinha, 4> ArcoCurva{{{"0", "0", "0"}, {"50", "50", "0"}, {"100", "50", "0"}, {"150", "0", "0"}}};
// Row r of the grid takes entry r, so the first source line is P1 to P4. Read downwards, the first
// entries of the four lines are P1, P5, P9 and P13: the two groupings that the page's copy lists
// offer.
constexpr std::array<TLinha, 16> RedeSuperficie{{
    {"0", "0", "0"},     {"90", "0", "0"},    {"-20", "40", "20"}, {"110", "80", "50"},
    {"0", "15", "0"},    {"150", "22", "10"}, {"40", "120", "20"}, {"120", "10", "70"},
    {"40", "1", "1"},    {"120", "3", "50"},  {"1", "50", "50"},   {"50", "30", "80"},
    {"80", "190", "40"}, {"50", "170", "50"}, {"15", "120", "60"}, {"90", "130", "30"}}};

// Fits object names and plain ASCII texts: fromLatin1 reads one character per byte, so an accented
// letter in a UTF-8 literal would come out as two wrong characters. Accented captions go through
// tr, which reads UTF-8.
QString Latin1(const char* texto) { return QString::fromLatin1(texto); }

// A label as wide as its text.
QLabel& Rotulo(QWidget& pai, const char* nome, const QString& texto, int x, int y) {
    QLabel& rotulo = CriaRotulo(pai, Latin1(nome), texto, {x, y, 0, 0});
    rotulo.adjustSize();
    return rotulo;
}

// A bold blue label as wide as its text.
void RotuloDestacado(QWidget& pai, const char* nome, const QString& texto, int x, int y) {
    QLabel& rotulo = Rotulo(pai, nome, texto, x, y);
    Estilo::AplicaFonteDestacada(rotulo, Estilo::Azul);
    // Rotulo measured the text in the plain font; the highlighted one is wider, so without this
    // second measurement the end of the caption could be cut off.
    rotulo.adjustSize();
}

QLineEdit& Campo(QWidget& pai, const char* nome, const char* texto, int x, int y, int largura) {
    return CriaEdit(pai, Latin1(nome), Latin1(texto), {x, y, largura, AlturaCampo});
}

QPushButton& Botao(QWidget& pai, const char* nome, const QString& legenda, QRect geometria) {
    return CriaBotao(pai, Latin1(nome), legenda, geometria);
}

// Each kind's page: its object name and its caption.
struct TPaginaClasse {
    const char* Nome;
    // Source text, not yet translated: QT_TRANSLATE_NOOP just marks it for the translation tools,
    // and NovaPagina passes it to TFormIncluir::tr. The context named in the marks must remain
    // TFormIncluir, or the lookup would miss the translation.
    const char* Legenda;
};

TPaginaClasse PaginaDa(TClasse classe) {
    switch (classe) {
        case TClasse::Ponto: return {"TabSheetPonto", QT_TRANSLATE_NOOP("TFormIncluir", "Ponto")};
        case TClasse::Reta: return {"TabSheetReta", QT_TRANSLATE_NOOP("TFormIncluir", "Reta")};
        case TClasse::Poligono: return {"TabSheetPoligono", QT_TRANSLATE_NOOP("TFormIncluir", "Polígono")};
        case TClasse::Bezier: return {"TabSheetBezier", QT_TRANSLATE_NOOP("TFormIncluir", "Bézier")};
        case TClasse::Spline: return {"TabSheetSpline", QT_TRANSLATE_NOOP("TFormIncluir", "Spline")};
        case TClasse::WireFrame: return {"TabSheetWireFrame", QT_TRANSLATE_NOOP("TFormIncluir", "WireFrame")};
        case TClasse::Superficie: return {"TabSheetSuperficie", QT_TRANSLATE_NOOP("TFormIncluir", "Superfície")};
        case TClasse::Outra: break;
    }
    // Outra lands here: it has no tab, so asking for its page is an error in the calling code.
    throw std::logic_error("PaginaDa: classe sem página");
}

// The page of a kind, which the dialog knows the kind by.
QWidget& NovaPagina(QTabWidget& paginas, TClasse classe) {
    const TPaginaClasse pagina = PaginaDa(classe);
    return CriaPagina(paginas, Latin1(pagina.Nome), TFormIncluir::tr(pagina.Legenda), QVariant::fromValue(classe));
}

// Lets conteudo cover the page and follow its size. The page must have no layout yet, since a Qt
// widget accepts just one.
void Preenche(QWidget& pagina, QWidget& conteudo) {
    auto* disposicao = new QVBoxLayout(&pagina);
    disposicao->setContentsMargins(0, 0, 0, 0);
    disposicao->addWidget(&conteudo);
}

// Three labelled coordinate fields, one under the other, from topo down.
void CamposXYZ(QWidget& grupo, const std::array<const char*, 3>& nomes, const TLinha& textos, int topo, int passo,
               std::span<QLineEdit*, 3> destino) {
    constexpr TLinha Eixos{"X", "Y", "Z"};
    for (std::size_t i = 0; i < 3; ++i) {
        // With topo 24 and passo 32 the fields stand at y = 24, 56 and 88; the wireframe page
        // passes 16 and 24, giving 16, 40 and 64.
        const int y = topo + static_cast<int>(i) * passo;
        Rotulo(grupo, "", Latin1(Eixos[i]), 8, y + 4);
        destino[i] = &Campo(grupo, nomes[i], textos[i], 24, y, 49);
    }
}

// A string grid of point rows P1… with the columns X, Y, Z; every cell holds an
// item, empty unless the defaults fill it.
QTableWidget& NovaGrade(QWidget& pai, const char* nome, int linhas, int larguraColuna, std::span<const TLinha> padrao) {
    auto* grade = new TGradeTexto(linhas, 3, &pai);
    grade->setObjectName(Latin1(nome));
    grade->setSelectionMode(QAbstractItemView::ContiguousSelection);
    grade->setHorizontalHeaderLabels({QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")});
    QStringList cabecalhos;
    for (int r = 1; r <= linhas; ++r) cabecalhos << QStringLiteral("P%1").arg(r);
    grade->setVerticalHeaderLabels(cabecalhos);
    grade->verticalHeader()->setFixedWidth(larguraColuna);
    grade->verticalHeader()->setMinimumSectionSize(AlturaCampo - 2);
    grade->verticalHeader()->setDefaultSectionSize(AlturaCampo - 2);
    grade->horizontalHeader()->setDefaultSectionSize(larguraColuna);
    // The size test keeps padrao[r] in range when there are fewer defaults than rows: with 4
    // defaults and 10 rows, r = 4 to 9 get empty items. The grid owns the items.
    for (int r = 0; r < linhas; ++r)
        for (int c = 0; c < 3; ++c)
            grade->setItem(r, c, new QTableWidgetItem(r < static_cast<int>(padrao.size()) ? Latin1(padrao[r][c]) : ""));
    return *grade;
}

QComboBox& ListaSoDeEscolha(QWidget& pai, const char* nome, int x, int y, const QStringList& itens) {
    auto* lista = new QComboBox(&pai);
    lista->setObjectName(Latin1(nome));
    lista->addItems(itens);
    lista->setGeometry(x, y, 121, AlturaCampo);
    return *lista;
}

}  // namespace

// cena is kept by reference and must outlive the dialog. paginas_ has to exist before the
// CriaPagina calls, which add their tabs to it, and the order of those calls is the order of the
// tabs.
TFormIncluir::TFormIncluir(const TCena& cena, QWidget* parent) : TDialogoConfirmado(parent), cena_(cena) {
    setObjectName(QStringLiteral("FormIncluir"));
    setWindowTitle(tr("Incluir Objetos"));
    Estilo::AplicaFonteFormulario(*this);
    // Taller than the other pages need, for the wireframe's table of vertices.
    setFixedSize(464, 307 + AlturaTabelaVertices);

    QLabel& nome = CriaRotulo(*this, QStringLiteral("Label1"), tr("Nome do Objeto"), {16, 16, 92, 13});
    Estilo::AplicaFonteDestacada(nome, Estilo::Azul);
    editNome_ = &Campo(*this, "EditNome", "nome", 112, 8, 177);
    Estilo::AplicaFonteDestacada(*editNome_, Estilo::Azul);

    paginas_ = new QTabWidget(this);
    paginas_->setObjectName(QStringLiteral("PageControlObjetos"));
    // The tabs end at y = 39 + 322 = 361, just above the buttons at 232 + 140 = 372. The same
    // constant enters the dialog's height, so changing it keeps the three in step.
    paginas_->setGeometry(5, 39, 420, 182 + AlturaTabelaVertices);
    CriaPaginaPonto();
    CriaPaginaReta();
    CriaPaginaGrade(TClasse::Poligono, "SGPoligono", 10, QuadradoPoligono);
    CriaPaginaGrade(TClasse::Bezier, "SGBezier", 4, ArcoCurva);
    CriaPaginaGrade(TClasse::Spline, "SGSpline", 10, ArcoCurva);
    CriaPaginaWireFrame();
    // Kept last, because the dialog opens on the tab with the highest index.
    CriaPaginaSuperficie();
    // Narrow tabs, so that all seven captions fit the width without scrolling.
    paginas_->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 4px 8px; }"));
    Estilo::AplicaFonteDestacada(*paginas_->tabBar());
    // Colours are set by tab index, so this loop must come after the last page is added.
    for (int i = 0; i < paginas_->count(); ++i) paginas_->tabBar()->setTabTextColor(i, Estilo::Verde);
    paginas_->setCurrentIndex(paginas_->count() - 1);  // "Superfície"

    QPushButton& ok = Botao(*this, "Button1", tr("OK"), {144, 232 + AlturaTabelaVertices, 75, 25});
    QPushButton& cancela = Botao(*this, "Button2", tr("Cancel"), {240, 232 + AlturaTabelaVertices, 75, 25});
    for (QPushButton* botao : {&ok, &cancela}) Estilo::AplicaFonteDestacada(*botao, Estilo::Vermelho, 16);
    ConectaBotoes(ok, cancela);
}

void TFormIncluir::CriaPaginaPonto() {
    QWidget& pagina = NovaPagina(*paginas_, TClasse::Ponto);
    auto* grupo = new QGroupBox(tr("Coordenadas (X,Y, Z)"), &pagina);
    Preenche(pagina, *grupo);
    CamposXYZ(*grupo, {"EditX", "EditY", "EditZ"}, {"1", "2", "0"}, 24, 32, editsPonto_);
}

void TFormIncluir::CriaPaginaReta() {
    QWidget& pagina = NovaPagina(*paginas_, TClasse::Reta);
    QGroupBox& inicial = CriaGrupo(pagina, {}, tr("Coordenadas (X,Y, Z) inicial"), {8, 16, 161, 121});
    // editsReta_ holds both ends in one array: elements 0 to 2 are the start's X, Y and Z, 3 to 5
    // the end's. CamposXYZ takes a view of exactly three, so the halves are cut out by hand.
    CamposXYZ(inicial, {"EditX1", "EditY1", "EditZ1"}, {"0", "0", "0"}, 24, 32,
              std::span<QLineEdit*, 3>(editsReta_.data(), 3));
    QGroupBox& final = CriaGrupo(pagina, {}, tr("Coordenadas (X,Y, Z) final"), {184, 16, 169, 121});
    CamposXYZ(final, {"EditX2", "EditY2", "EditZ2"}, {"100", "150", "0"}, 24, 32,
              std::span<QLineEdit*, 3>(editsReta_.data() + 3, 3));
}

// Builds the pages that hold nothing but a grid; the surface page has its own method because its
// grid shares the space with the copy controls.
void TFormIncluir::CriaPaginaGrade(TClasse classe, const char* nomeGrade, int linhas,
                                   std::span<const std::array<const char*, 3>> padrao) {
    QWidget& pagina = NovaPagina(*paginas_, classe);
    QTableWidget& grade = NovaGrade(pagina, nomeGrade, linhas, 73, padrao);
    Preenche(pagina, grade);
    // Indexed by the kind's enum value, which must therefore stay below Classes.size(). Kinds
    // whose page has no grid keep a null pointer here.
    grades_[static_cast<std::size_t>(classe)] = &grade;
}

// The fields for one new vertex stand on top, the table of entered vertices below. editsVertice_
// has the coordinates in elements 0 to 2 and the links N1 to N6 in 3 to 8, the same order as the
// table's headings.
void TFormIncluir::CriaPaginaWireFrame() {
    QWidget& pagina = NovaPagina(*paginas_, TClasse::WireFrame);

    QGroupBox& coordenadas = CriaGrupo(pagina, {}, tr("Coordenadas (X,Y, Z)"), {8, 16, 161, 97});
    CamposXYZ(coordenadas, {"Edit1", "Edit2", "Edit3"}, {"1", "2", "0"}, 16, 24,
              std::span<QLineEdit*, 3>(editsVertice_.data(), 3));
    Estilo::DestacaTituloGrupo(coordenadas, Estilo::Verde);

    QGroupBox& ligacoes = CriaGrupo(pagina, {}, tr("Ligado aos Vértices:"), {176, 16, 177, 97});
    constexpr std::array<const char*, 6> NomesLigacoes{"Edit4", "Edit5", "Edit6", "Edit7", "Edit8", "Edit9"};
    for (int i = 0; i < 6; ++i) {  // N1 to N3 on the left, N4 to N6 on the right
        const int x = i < 3 ? 8 : 96;
        // For i = 4, which is N5: x = 96 and y = 16 + 1 * 24 = 40, so the field "Edit8" stands at
        // x = 120 and goes to editsVertice_[7].
        const int y = 16 + (i % 3) * 24;
        Rotulo(ligacoes, "", QStringLiteral("N%1").arg(i + 1), x, y + 4);
        editsVertice_[static_cast<std::size_t>(3 + i)] = &Campo(ligacoes, NomesLigacoes[i], "0", x + 24, y, 41);
    }
    Estilo::DestacaTituloGrupo(ligacoes, Estilo::Verde);

    adicionaPonto_ = &Botao(pagina, "Button3", tr("Adiciona Ponto"), {24, 120, 105, 25});
    connect(adicionaPonto_, &QPushButton::clicked, this, &TFormIncluir::Button3Click);
    RotuloDestacado(pagina, "Label22", tr("Números de Pontos:"), 168, 128);
    npontos_ = &CriaRotulo(pagina, QStringLiteral("npontos"), QStringLiteral("0"), {288, 128, 40, 13});

    // The vertices entered so far, each of its cells open to change.
    auto* tabela = new TGradeTexto(0, TTabelaWireFrame::Colunas, &pagina);
    tabela->setObjectName(QStringLiteral("SGWireFrame"));
    tabela->setGeometry(8, 152, 404, 106);
    tabela->setHorizontalHeaderLabels({"X", "Y", "Z", "N1", "N2", "N3", "N4", "N5", "N6"});
    tabela->horizontalHeader()->setDefaultSectionSize(41);
    tabela->verticalHeader()->setDefaultSectionSize(AlturaCampo - 2);
    tabela->verticalHeader()->setMinimumSectionSize(AlturaCampo - 2);
    sgWireFrame_ = tabela;
    tabelaWireFrame_ = std::make_unique<TTabelaWireFrame>(*tabela);
    // Connected after tabelaWireFrame_ is set, so the slot cannot run without it. Qt emits
    // itemChanged for changes made by code too, not just for the user's typing.
    connect(tabela, &QTableWidget::itemChanged, this, &TFormIncluir::VerticesMudaram);
    QPushButton& remove = Botao(pagina, "ButtonRemovePonto", tr("Remove Ponto"), {24, 262, 105, 25});
    connect(&remove, &QPushButton::clicked, this, &TFormIncluir::ButtonRemovePontoClick);
}

void TFormIncluir::CriaPaginaSuperficie() {
    QWidget& pagina = NovaPagina(*paginas_, TClasse::Superficie);
    QTableWidget& grade = NovaGrade(pagina, "SGSuperficie", 16, 50, RedeSuperficie);
    // Row headings and three columns of 50 make 200 pixels, leaving 25 for the frame and a
    // vertical scroll bar: sixteen rows of 19 need 304, about twice the 154 available.
    grade.setGeometry(0, 0, 225, 154);
    grades_[static_cast<std::size_t>(TClasse::Superficie)] = &grade;

    RotuloDestacado(pagina, "Label21", tr("Lista de Objetos"), 288, 8);
    comboSuperficie_ = &ListaSoDeEscolha(pagina, "ComboBoxSuperficie", 272, 24, {});
    // Index i below 4 is the run P(4i+1) to P(4i+4); from 4 on the points are four apart, so index
    // 5 is P2, P6, P10, P14. Both lists get the same entries, so an index means the same four
    // points in De and in Para.
    const QStringList grupos{tr("P1 a P4"),    tr("P5 a P8"),   tr("P9 a P12"),  tr("P13 a P16"),
                             "P1,P5,P9,P13",   "P2,P6,P10,P14", "P3,P7,P11,P15", "P4,P8,P12,P16"};
    // Each caption level with its list.
    Rotulo(pagina, "Label23", tr("De"), 240, 52);
    comboDe_ = &ListaSoDeEscolha(pagina, "ComboBoxDe", 271, 48, grupos);
    Rotulo(pagina, "Label24", tr("Para"), 240, 92);
    comboPara_ = &ListaSoDeEscolha(pagina, "ComboBoxPara", 271, 88, grupos);
    QPushButton& copiar = Botao(pagina, "BitBtn1", tr("Copiar"), {272, 120, 121, 25});
    connect(&copiar, &QPushButton::clicked, this, &TFormIncluir::BitBtn1Click);
}
