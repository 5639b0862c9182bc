/*
 * Fills the inspection window with the clipping trace of the cena's tracked object: a main table
 * of its points, segments and marks stage by stage, and a second one of the polygon's vertices
 * after each stage. Atualiza drives it: it compares the scene with the snapshot in fonte_ and
 * stops if nothing differs; otherwise it replaces the snapshot, collects rows in linhas_ and
 * writes them to the tables. The snapshot has to be replaced first, because MostraEtapas and
 * MostraColunas read from it and not from the cena.
 */
#include "ui/uFormRastro.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <bit>
#include <cstdint>

#include "ui/uTabelaTextos.h"
#include "ui/uTela.h"
#include "ui/uTextosRastro.h"
#include "viewing/uCoordenadas.h"

using namespace TextosRastro;

namespace {

QTableWidget* NovaTabela(QWidget* pai, const char* nome, const QStringList& titulos) {
    auto* tabela = new QTableWidget(0, static_cast<int>(titulos.size()), pai);
    tabela->setObjectName(QString::fromLatin1(nome));
    tabela->setHorizontalHeaderLabels(titulos);
    tabela->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabela->resizeColumnsToContents();  // the headings: the cells widen their columns as they are filled
    return tabela;
}

}  // namespace

TFormRastro::TFormRastro(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormInspecao"));
    setWindowTitle(tr("Inspecionar objeto"));
    setModal(false);
    DimensionaNaTela(*this, {1360, 640});
    auto* layout = new QVBoxLayout(this);
    titulo_ = new QLabel(this);
    titulo_->setObjectName(QStringLiteral("LabelObjeto"));
    layout->addWidget(titulo_);
    // The position of a heading is the column index under which the cells are filled, so this list
    // must keep the order of the indices up to NumColunas - 1. moveSection below changes just
    // where a column is displayed, not its index.
    tabela_ = NovaTabela(this, "SGInspecao",
                         {tr("Mundo"), tr("Após o recorte Z"), tr("Projetado"), tr("Códigos antes do recorte"),
                          tr("Após o recorte na window"), tr("Pixels"), tr("Resultado"),
                          tr("p"), tr("q"), tr("t = q / p"), tr("t0 (entrada)"), tr("t1 (saída)"),
                          tr("Liang–Barsky")});
    // Liang–Barsky's columns stand where the region codes stand for Cohen–Sutherland.
    for (int c = P; c < NumColunas; ++c) tabela_->horizontalHeader()->moveSection(c, Codigos + 1 + (c - P));
    layout->addWidget(tabela_, 2);
    tituloEtapas_ = new QLabel(tr("Preenchimento (Sutherland–Hodgman): os vértices após cada etapa"), this);
    layout->addWidget(tituloEtapas_);
    etapas_ = NovaTabela(this, "SGEtapasPoligono",
                         {tr("Após o recorte Z"), tr("Projetado"), tr("Após a borda esquerda"),
                          tr("Após a borda direita"), tr("Após a borda abaixo"), tr("Após a borda acima")});
    layout->addWidget(etapas_, 1);
    // With no snapshot yet, this hides the Liang–Barsky columns and the polygon table.
    MostraColunas();
}

void TFormRastro::MostraPontos(const std::vector<double>& coordenadas) {
    // Adding to k avoids the unsigned wrap that size() - 2 would give on an empty list. An
    // incomplete last triple is skipped: 7 values give points at k = 0 and 3, and the loop stops
    // at k = 6.
    for (std::size_t k = 0; k + 2 < coordenadas.size(); k += 3) {
        TLinhaTabela& linha = NovaLinha(tr("Ponto %1").arg(k / 3 + 1));
        linha.Celulas[Mundo] = Coordenadas(TXYZ{coordenadas[k], coordenadas[k + 1], coordenadas[k + 2]});
    }
}

void TFormRastro::MostraPassagens(const TCena& cena, const TViewport& viewport) {
    const TMapeamento mapeamento(viewport, cena.Window());
    int segmentos = 0, marcas = 0;
    for (const TPassagem& p : cena.Rastro().Passagens) {
        // The reference lasts until the next NovaLinha, whose push_back may move the rows. Marks
        // and segments are counted apart.
        TLinhaTabela& linha = NovaLinha(p.Ponto ? tr("Marca %1").arg(++marcas) : tr("Segmento %1").arg(++segmentos));
        std::vector<QString>& celulas = linha.Celulas;
        celulas[Mundo] = Extremos(p, p.Mundo);
        celulas[Resultado] = Motivo(p, cena);
        // These two outcomes end at the Z stage, so just Mundo and Resultado are filled.
        if (p.Fim == TPassagem::TFim::Atras || p.Fim == TPassagem::TFim::ZNaoFinito) continue;
        celulas[NaFrente] = Extremos(p, p.NaFrente) + (p.Recortada ? tr(" (cortado em Z)") : QString());
        celulas[Projetada] = cena.Perspectiva ? Extremos(p, p.Projetada) : tr("(paralela)");
        celulas[Codigos] = p.Ponto ? Codigo(p.Codigos[0]) : Codigo(p.Codigos[0]) + QStringLiteral(" | ") + Codigo(p.Codigos[1]);
        const bool liangBarsky = !p.Ponto && p.Algoritmo == TAlgoritmoRecorte::LiangBarsky;
        if (liangBarsky) {
            celulas[TEntrada] = Numero(p.LiangBarsky.TEntrada);
            celulas[TSaida] = Numero(p.LiangBarsky.TSaida);
            // Qualified because the bare name Veredito is the column index here.
            celulas[Veredito] = TextosRastro::Veredito(p.LiangBarsky, p.Projetada);
        }
        if (p.Fim == TPassagem::TFim::Visivel) {
            celulas[Visivel] = Extremos(p, p.Visivel);
            celulas[Pixels] = p.Ponto ? Pixel(mapeamento, p.Visivel[0])
                                      : Pixel(mapeamento, p.Visivel[0]) + QStringLiteral(" → ") +
                                            Pixel(mapeamento, p.Visivel[1]);
        }
        // Comes last because it appends rows, after which linha and celulas may no longer be
        // valid.
        if (liangBarsky) MostraBordas(p.LiangBarsky);
    }
}

// Under the segment, a row per border with its p, q and t, as the textbook
// tabulates them.
void TFormRastro::MostraBordas(const TPassosLiangBarsky& passos) {
    for (int k = 0; k < TPassosLiangBarsky::NumBordas; ++k) {
        std::vector<QString>& celulas = NovaLinha(tr("borda %1").arg(Borda(k))).Celulas;
        celulas[P] = NumeroDeBorda(passos.P[k]);
        celulas[Q] = NumeroDeBorda(passos.Q[k]);
        celulas[T] = NumeroDeBorda(passos.T[k]);
        celulas[Veredito] = Papel(passos, k);
    }
}

// A row per vertex, a column per stage: reading down a column gives the polygon
// that stage left.
void TFormRastro::MostraEtapas() {
    const std::vector<std::vector<TXYZ>>& etapas = fonte_->EtapasPoligono;
    std::size_t vertices = 0;
    for (const auto& etapa : etapas) vertices = std::max(vertices, etapa.size());
    // As many rows as the largest stage has vertices: stages of 3, 4 and 5 vertices give 5 rows,
    // with the first column blank from Vértice 4 on. Without stages there are no rows.
    std::vector<TLinhaTabela> linhas(vertices);
    for (std::size_t v = 0; v < vertices; ++v) {
        linhas[v].Titulo = tr("Vértice %1").arg(v + 1);
        linhas[v].Celulas.resize(etapas.size());
        for (std::size_t e = 0; e < etapas.size(); ++e)
            if (v < etapas[e].size()) linhas[v].Celulas[e] = Coordenadas(etapas[e][v]);
    }
    PreencheTabela(*etapas_, linhas);
}

namespace {

// A column shown again is measured again: while hidden it had no width to grow
// from, and its heading may be wider than its cells.
void MostraColuna(QTableWidget& tabela, int coluna, bool visivel) {
    // The column is already as wanted when hidden differs from visible. Leaving then also keeps a
    // width the user has dragged.
    if (tabela.isColumnHidden(coluna) != visivel) return;
    tabela.setColumnHidden(coluna, !visivel);
    if (visivel) tabela.resizeColumnToContents(coluna);
}

}  // namespace

void TFormRastro::MostraColunas() {
    // fonte_ is empty until the first Atualiza. The region codes and the Liang–Barsky columns
    // exclude each other.
    const bool liangBarsky = fonte_ && fonte_->Algoritmo == TAlgoritmoRecorte::LiangBarsky;
    MostraColuna(*tabela_, Codigos, !liangBarsky);
    for (int c = P; c < NumColunas; ++c) MostraColuna(*tabela_, c, liangBarsky);
    const bool poligono = fonte_ && !fonte_->EtapasPoligono.empty();
    tituloEtapas_->setVisible(poligono);
    etapas_->setVisible(poligono);
    MostraColuna(*etapas_, TRecortePoligono::Projetado, fonte_ && fonte_->Perspectiva);
}

// Starts with NumColunas empty cells, so a caller can assign by column index directly and leave
// out those that don't apply.
TLinhaTabela& TFormRastro::NovaLinha(const QString& titulo) {
    linhas_.push_back(TLinhaTabela{titulo, std::vector<QString>(NumColunas)});
    return linhas_.back();
}

namespace {

// Compares representations, not values: a NaN with the same bits equals itself, so a trace
// containing one does not force a refill at each redraw, while 0.0 and -0.0 count as different.
bool MesmosBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

bool MesmosBits(const TXYZ& a, const TXYZ& b) { return MesmosBits(a.X, b.X) && MesmosBits(a.Y, b.Y) && MesmosBits(a.Z, b.Z); }

template <class TValor, std::size_t N>
bool MesmosBits(const TValor (&a)[N], const TValor (&b)[N]) {
    return std::equal(a, a + N, b, [](const TValor& p, const TValor& q) { return MesmosBits(p, q); });
}

bool MesmosBits(const TPassosLiangBarsky& a, const TPassosLiangBarsky& b) {
    return MesmosBits(a.P, b.P) && MesmosBits(a.Q, b.Q) && MesmosBits(a.T, b.T) && MesmosBits(a.TEntrada, b.TEntrada) &&
           MesmosBits(a.TSaida, b.TSaida);
}

// A field added to TPassagem must be compared here too, or a change in it alone would leave the
// old table on screen.
bool MesmosBits(const TPassagem& a, const TPassagem& b) {
    return a.Ponto == b.Ponto && a.Recortada == b.Recortada && a.Fim == b.Fim && a.Codigos[0] == b.Codigos[0] &&
           a.Codigos[1] == b.Codigos[1] && a.Algoritmo == b.Algoritmo && MesmosBits(a.Mundo, b.Mundo) &&
           MesmosBits(a.NaFrente, b.NaFrente) && MesmosBits(a.Projetada, b.Projetada) &&
           MesmosBits(a.Visivel, b.Visivel) && MesmosBits(a.LiangBarsky, b.LiangBarsky);
}

// Declared last, so that it sees every overload above: a passage, a trace's stages.
template <class TValor>
bool MesmosBits(const std::vector<TValor>& a, const std::vector<TValor>& b) {
    // The form of std::equal with both ends makes lists of different length unequal instead of
    // reading past the shorter one.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const TValor& p, const TValor& q) { return MesmosBits(p, q); });
}

}  // namespace

bool TFormRastro::TFonte::Mostra(const TCena& cena, const TViewport& viewport,
                                 const std::vector<double>& coordenadas) const {
    const TObjeto* objeto = cena.Rastreado();
    const TRetanguloWindow window = cena.Window().Limites();
    // The stored pointer is compared but not followed, as its object may be gone by now. Type and
    // name are checked as well, since a new object can receive the address of a deleted one; with
    // no object they are skipped.
    return Objeto == objeto && (!objeto || (Tipo == objeto->Tipo && Nome == objeto->Nome)) &&
           Perspectiva == cena.Perspectiva && Algoritmo == cena.AlgoritmoRecorte &&
           MesmosBits(Distancia, cena.Distancia) && Viewport.XvMin == viewport.XvMin &&
           Viewport.XvMax == viewport.XvMax && Viewport.YvMin == viewport.YvMin && Viewport.YvMax == viewport.YvMax &&
           MesmosBits(Window.XMin, window.XMin) && MesmosBits(Window.XMax, window.XMax) &&
           MesmosBits(Window.YMin, window.YMin) && MesmosBits(Window.YMax, window.YMax) &&
           MesmosBits(Coordenadas, coordenadas) && MesmosBits(Passagens, cena.Rastro().Passagens) &&
           MesmosBits(EtapasPoligono, cena.Rastro().EtapasPoligono);
}

void TFormRastro::Atualiza(const TCena& cena, const TViewport& viewport) {
    // What the tables are made of is compared where it lies, and copied only when
    // it changed: a redraw of the same scene costs a comparison, no copy.
    const TObjeto* objeto = cena.Rastreado();
    // Clearing keeps the vector's capacity, so repeated redraws reuse the same buffer.
    coordenadas_.clear();
    if (objeto) AcrescentaCoordenadas(*objeto, coordenadas_);
    if (fonte_ && fonte_->Mostra(cena, viewport, coordenadas_)) return;
    // The values are given by position and must follow the order of TFonte's fields.
    fonte_ = TFonte{objeto, objeto ? objeto->Tipo : std::string(), objeto ? objeto->Nome : std::string(), coordenadas_,
                    cena.Rastro().Passagens, cena.Rastro().EtapasPoligono, cena.Perspectiva, cena.Distancia,
                    cena.AlgoritmoRecorte, viewport, cena.Window().Limites()};
    linhas_.clear();
    if (!objeto) {
        titulo_->setText(tr("Nenhum objeto foi selecionado!"));
    } else {
        titulo_->setText(QString::fromStdString(fonte_->Tipo + "(" + fonte_->Nome + ")"));
        MostraPontos(fonte_->Coordenadas);
        MostraPassagens(cena, viewport);
    }
    // Without an object linhas_ is still empty here, so the table is handed no rows.
    PreencheTabela(*tabela_, linhas_);
    MostraEtapas();
    MostraColunas();
}
