#include "ui/uFormRastro.h"

#include <QHeaderView>
#include <QFontMetrics>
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
    if (codigo & 1) bordas << QStringLiteral("esquerda");
    if (codigo & 2) bordas << QStringLiteral("direita");
    if (codigo & 4) bordas << QStringLiteral("abaixo");
    if (codigo & 8) bordas << QStringLiteral("acima");
    return QString::number(codigo) + (bordas.isEmpty() ? QStringLiteral(" (dentro)")
                                                       : QStringLiteral(" (") + bordas.join(QStringLiteral(", ")) + ")");
}

QString Pixel(const TMapeamento& mapeamento, const TXYZ& p) {
    const TPontoViewport v = mapeamento.Mapeia(p.X, p.Y);
    const auto x = ::Pixel(v.X), y = ::Pixel(v.Y);
    if (!x || !y) return QStringLiteral("nenhum");
    return QStringLiteral("(%1, %2)").arg(*x).arg(*y);
}

QString Motivo(const TPassagem& passagem, const TCena& cena) {
    switch (passagem.Fim) {
        case TPassagem::TFim::Visivel: return QStringLiteral("desenhado");
        case TPassagem::TFim::Atras:
            return QStringLiteral("some no recorte Z: nada na frente de Z = %1").arg(Numero(cena.Distancia));
        case TPassagem::TFim::ZNaoFinito: return QStringLiteral("some no recorte Z: profundidade não finita");
        case TPassagem::TFim::Fora: return QStringLiteral("some no recorte: nada dentro da window");
    }
    return {};
}

}  // namespace

TFormRastro::TFormRastro(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormInspecao"));
    setWindowTitle(QStringLiteral("Inspecionar objeto"));
    setModal(false);
    DimensionaNaTela(*this, {1360, 480});
    auto* layout = new QVBoxLayout(this);
    titulo_ = new QLabel(this);
    titulo_->setObjectName(QStringLiteral("LabelObjeto"));
    layout->addWidget(titulo_);
    tabela_ = new QTableWidget(0, NumColunas, this);
    tabela_->setObjectName(QStringLiteral("SGInspecao"));
    tabela_->setHorizontalHeaderLabels({QStringLiteral("Mundo"), QStringLiteral("Após o recorte Z"),
                                        QStringLiteral("Projetado"), QStringLiteral("Códigos antes do recorte"),
                                        QStringLiteral("Após o recorte na window"), QStringLiteral("Pixels"),
                                        QStringLiteral("Resultado")});
    tabela_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabela_->resizeColumnsToContents();  // the headings: the cells widen their columns as they are filled
    layout->addWidget(tabela_);
}

void TFormRastro::MostraPontos(const TObjeto& objeto) {
    std::vector<double> coordenadas;
    AcrescentaCoordenadas(objeto, coordenadas);
    for (std::size_t k = 0; k + 2 < coordenadas.size(); k += 3) {
        TLinha& linha = NovaLinha(QStringLiteral("Ponto %1").arg(k / 3 + 1));
        linha.Celulas[Mundo] = Coordenadas({coordenadas[k], coordenadas[k + 1], coordenadas[k + 2]});
    }
}

void TFormRastro::MostraPassagens(const TCena& cena, const TViewport& viewport) {
    const TMapeamento mapeamento(viewport, cena.Window());
    int segmentos = 0, marcas = 0;
    for (const TPassagem& p : cena.Rastro().Passagens) {
        TLinha& linha = NovaLinha(p.Ponto ? QStringLiteral("Marca %1").arg(++marcas)
                                          : QStringLiteral("Segmento %1").arg(++segmentos));
        QString* celulas = linha.Celulas;
        celulas[Mundo] = Extremos(p, p.Mundo);
        celulas[Resultado] = Motivo(p, cena);
        if (p.Fim == TPassagem::TFim::Atras || p.Fim == TPassagem::TFim::ZNaoFinito) continue;
        celulas[NaFrente] = Extremos(p, p.NaFrente) + (p.Recortada ? QStringLiteral(" (cortado em Z)") : QString());
        celulas[Projetada] = cena.Perspectiva ? Extremos(p, p.Projetada) : QStringLiteral("(paralela)");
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

void TFormRastro::Atualiza(const TCena& cena, const TViewport& viewport) {
    linhas_.clear();
    const TObjeto* objeto = cena.Rastreado();
    if (!objeto) {
        titulo_->setText(QStringLiteral("Nenhum objeto foi selecionado!"));
    } else {
        titulo_->setText(QString::fromStdString(objeto->Tipo + "(" + objeto->Nome + ")"));
        MostraPontos(*objeto);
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
