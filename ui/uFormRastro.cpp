#include "ui/uFormRastro.h"

#include <QHeaderView>
#include <QFontMetrics>
#include <algorithm>
#include <bit>
#include <cstdint>
#include <QLabel>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/uFormatacao.h"
#include "ui/uTela.h"
#include "viewing/uCoordenadas.h"

namespace {


QString Numero(double valor) { return FormataNumero(valor, std::chars_format::general, 17); }

QString Coordenadas(const TXYZ& p) {
    return QStringLiteral("(%1; %2; %3)").arg(Numero(p.X), Numero(p.Y), Numero(p.Z));
}

QString Extremos(const TPassagem& passagem, const TXYZ (&extremos)[2]) {
    if (passagem.Ponto) return Coordenadas(extremos[0]);
    return Coordenadas(extremos[0]) + QStringLiteral(" → ") + Coordenadas(extremos[1]);
}

// The region code as its borders: 1 left, 2 right, 4 below, 8 above.
QString Codigo(int codigo) {
    QStringList bordas;
    if (codigo & 1) bordas << TFormRastro::tr("esquerda");
    if (codigo & 2) bordas << TFormRastro::tr("direita");
    if (codigo & 4) bordas << TFormRastro::tr("abaixo");
    if (codigo & 8) bordas << TFormRastro::tr("acima");
    return QString::number(codigo) + (bordas.isEmpty()
                                          ? TFormRastro::tr(" (dentro)")
                                          : QStringLiteral(" (") + bordas.join(QStringLiteral(", ")) + ")");
}

QString Pixel(const TMapeamento& mapeamento, const TXYZ& p) {
    const TPontoViewport v = mapeamento.Mapeia(p.X, p.Y);
    const auto x = ::Pixel(v.X), y = ::Pixel(v.Y);
    if (!x || !y) return TFormRastro::tr("nenhum");
    return QStringLiteral("(%1, %2)").arg(*x).arg(*y);
}

QString Motivo(const TPassagem& passagem, const TCena& cena) {
    switch (passagem.Fim) {
        case TPassagem::TFim::Visivel: return TFormRastro::tr("desenhado");
        case TPassagem::TFim::Atras:
            return TFormRastro::tr("some no recorte Z: nada na frente de Z = %1").arg(Numero(cena.Distancia));
        case TPassagem::TFim::ZNaoFinito: return TFormRastro::tr("some no recorte Z: profundidade não finita");
        case TPassagem::TFim::Fora: return TFormRastro::tr("some no recorte: nada dentro da window");
    }
    return {};
}

}  // namespace

TFormRastro::TFormRastro(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormInspecao"));
    setWindowTitle(tr("Inspecionar objeto"));
    setModal(false);
    DimensionaNaTela(*this, {1360, 480});
    auto* layout = new QVBoxLayout(this);
    titulo_ = new QLabel(this);
    titulo_->setObjectName(QStringLiteral("LabelObjeto"));
    layout->addWidget(titulo_);
    tabela_ = new QTableWidget(0, NumColunas, this);
    tabela_->setObjectName(QStringLiteral("SGInspecao"));
    tabela_->setHorizontalHeaderLabels({tr("Mundo"), tr("Após o recorte Z"), tr("Projetado"),
                                        tr("Códigos antes do recorte"), tr("Após o recorte na window"), tr("Pixels"),
                                        tr("Resultado")});
    tabela_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabela_->resizeColumnsToContents();  // the headings: the cells widen their columns as they are filled
    layout->addWidget(tabela_);
}

void TFormRastro::MostraPontos(const std::vector<double>& coordenadas) {
    for (std::size_t k = 0; k + 2 < coordenadas.size(); k += 3) {
        TLinha& linha = NovaLinha(tr("Ponto %1").arg(k / 3 + 1));
        linha.Celulas[Mundo] = Coordenadas({coordenadas[k], coordenadas[k + 1], coordenadas[k + 2]});
    }
}

void TFormRastro::MostraPassagens(const TCena& cena, const TViewport& viewport) {
    const TMapeamento mapeamento(viewport, cena.Window());
    int segmentos = 0, marcas = 0;
    for (const TPassagem& p : cena.Rastro().Passagens) {
        TLinha& linha = NovaLinha(p.Ponto ? tr("Marca %1").arg(++marcas) : tr("Segmento %1").arg(++segmentos));
        QString* celulas = linha.Celulas;
        celulas[Mundo] = Extremos(p, p.Mundo);
        celulas[Resultado] = Motivo(p, cena);
        if (p.Fim == TPassagem::TFim::Atras || p.Fim == TPassagem::TFim::ZNaoFinito) continue;
        celulas[NaFrente] = Extremos(p, p.NaFrente) + (p.Recortada ? tr(" (cortado em Z)") : QString());
        celulas[Projetada] = cena.Perspectiva ? Extremos(p, p.Projetada) : tr("(paralela)");
        celulas[Codigos] = p.Ponto ? Codigo(p.Codigos[0]) : Codigo(p.Codigos[0]) + QStringLiteral(" | ") + Codigo(p.Codigos[1]);
        if (p.Fim != TPassagem::TFim::Visivel) continue;
        celulas[Visivel] = Extremos(p, p.Visivel);
        celulas[Pixels] = p.Ponto ? Pixel(mapeamento, p.Visivel[0])
                                  : Pixel(mapeamento, p.Visivel[0]) + QStringLiteral(" → ") + Pixel(mapeamento, p.Visivel[1]);
    }
}

TFormRastro::TLinha& TFormRastro::NovaLinha(const QString& titulo) {
    linhas_.push_back(TLinha{titulo, {}});
    return linhas_.back();
}

namespace {

bool MesmosBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

bool MesmosBits(const TXYZ& a, const TXYZ& b) { return MesmosBits(a.X, b.X) && MesmosBits(a.Y, b.Y) && MesmosBits(a.Z, b.Z); }

template <std::size_t N>
bool MesmosBits(const TXYZ (&a)[N], const TXYZ (&b)[N]) {
    return std::equal(a, a + N, b, [](const TXYZ& p, const TXYZ& q) { return MesmosBits(p, q); });
}

bool MesmosBits(const TPassagem& a, const TPassagem& b) {
    return a.Ponto == b.Ponto && a.Recortada == b.Recortada && a.Fim == b.Fim && a.Codigos[0] == b.Codigos[0] &&
           a.Codigos[1] == b.Codigos[1] && MesmosBits(a.Mundo, b.Mundo) && MesmosBits(a.NaFrente, b.NaFrente) &&
           MesmosBits(a.Projetada, b.Projetada) && MesmosBits(a.Visivel, b.Visivel);
}

}  // namespace

bool TFormRastro::TFonte::operator==(const TFonte& outra) const {
    const auto bits = [](const auto& a, const auto& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& p, const auto& q) { return MesmosBits(p, q); });
    };
    return Objeto == outra.Objeto && Titulo == outra.Titulo && Perspectiva == outra.Perspectiva &&
           MesmosBits(Distancia, outra.Distancia) && Viewport.XvMin == outra.Viewport.XvMin &&
           Viewport.XvMax == outra.Viewport.XvMax && Viewport.YvMin == outra.Viewport.YvMin &&
           Viewport.YvMax == outra.Viewport.YvMax && MesmosBits(Window.XMin, outra.Window.XMin) &&
           MesmosBits(Window.XMax, outra.Window.XMax) && MesmosBits(Window.YMin, outra.Window.YMin) &&
           MesmosBits(Window.YMax, outra.Window.YMax) && bits(Coordenadas, outra.Coordenadas) &&
           bits(Passagens, outra.Passagens);
}

void TFormRastro::Atualiza(const TCena& cena, const TViewport& viewport) {
    // What the table is made of: when none of it has changed since the last
    // refill (a redraw of the same scene), there is nothing to do.
    TFonte fonte{cena.Rastreado(), {}, {}, cena.Rastro().Passagens, cena.Perspectiva, cena.Distancia, viewport,
                 cena.Window().Limites()};
    if (fonte.Objeto) {
        fonte.Titulo = fonte.Objeto->Tipo + "(" + fonte.Objeto->Nome + ")";
        AcrescentaCoordenadas(*fonte.Objeto, fonte.Coordenadas);
    }
    if (fonte_ && *fonte_ == fonte) return;
    fonte_ = std::move(fonte);
    linhas_.clear();
    if (!fonte_->Objeto) {
        titulo_->setText(tr("Nenhum objeto foi selecionado!"));
    } else {
        titulo_->setText(QString::fromStdString(fonte_->Titulo));
        MostraPontos(fonte_->Coordenadas);
        MostraPassagens(cena, viewport);
    }
    Preenche();
}

// Only the cells whose text changed are touched, and only they are measured: a
// column grows to the widest text it has shown.
void TFormRastro::Preenche() {
    const int antes = tabela_->rowCount();
    const int depois = static_cast<int>(linhas_.size());
    tabela_->setRowCount(depois);
    QHeaderView& cabecalho = *tabela_->horizontalHeader();
    const QFontMetrics medida(tabela_->font());
    const int folga = 2 * tabela_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tabela_) + 8;
    for (int r = 0; r < depois; ++r) {
        const TLinha& linha = linhas_[static_cast<std::size_t>(r)];
        if (r >= antes) {
            tabela_->setVerticalHeaderItem(r, new QTableWidgetItem());
            for (int c = 0; c < NumColunas; ++c) tabela_->setItem(r, c, new QTableWidgetItem());
        }
        QTableWidgetItem& titulo = *tabela_->verticalHeaderItem(r);
        if (titulo.text() != linha.Titulo) titulo.setText(linha.Titulo);
        for (int c = 0; c < NumColunas; ++c) {
            QTableWidgetItem& celula = *tabela_->item(r, c);
            if (celula.text() == linha.Celulas[c]) continue;
            celula.setText(linha.Celulas[c]);
            const int largura = medida.horizontalAdvance(linha.Celulas[c]) + folga;
            if (largura > cabecalho.sectionSize(c)) cabecalho.resizeSection(c, largura);
        }
    }
}
