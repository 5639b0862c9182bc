#include "ui/uFormRastro.h"

#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/uTela.h"
#include "viewing/uCoordenadas.h"

namespace {

enum TColuna { Mundo, NaFrente, Projetada, Codigos, Visivel, Pixels, Resultado, NumColunas };

QString Numero(double valor) { return QLocale().toString(valor, 'g', 17); }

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
    tabela_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(tabela_);
}

int TFormRastro::NovaLinha(const QString& titulo) {
    const int linha = tabela_->rowCount();
    tabela_->insertRow(linha);
    tabela_->setVerticalHeaderItem(linha, new QTableWidgetItem(titulo));
    for (int c = 0; c < NumColunas; ++c) tabela_->setItem(linha, c, new QTableWidgetItem());
    return linha;
}

void TFormRastro::MostraPontos(const TObjeto& objeto) {
    std::vector<double> coordenadas;
    AcrescentaCoordenadas(objeto, coordenadas);
    for (std::size_t k = 0; k + 2 < coordenadas.size(); k += 3) {
        const int linha = NovaLinha(tr("Ponto %1").arg(k / 3 + 1));
        tabela_->item(linha, Mundo)->setText(Coordenadas({coordenadas[k], coordenadas[k + 1], coordenadas[k + 2]}));
    }
}

void TFormRastro::MostraPassagens(const TCena& cena, const TViewport& viewport) {
    const TMapeamento mapeamento(viewport, cena.Window());
    int segmentos = 0, marcas = 0;
    for (const TPassagem& p : cena.Rastro().Passagens) {
        const int linha = NovaLinha(p.Ponto ? tr("Marca %1").arg(++marcas) : tr("Segmento %1").arg(++segmentos));
        tabela_->item(linha, Mundo)->setText(Extremos(p, p.Mundo));
        tabela_->item(linha, Resultado)->setText(Motivo(p, cena));
        if (p.Fim == TPassagem::TFim::Atras || p.Fim == TPassagem::TFim::ZNaoFinito) continue;
        tabela_->item(linha, NaFrente)
            ->setText(Extremos(p, p.NaFrente) + (p.Recortada ? tr(" (cortado em Z)") : QString()));
        tabela_->item(linha, Projetada)->setText(cena.Perspectiva ? Extremos(p, p.Projetada) : tr("(paralela)"));
        tabela_->item(linha, Codigos)->setText(p.Ponto ? Codigo(p.Codigos[0])
                                                       : Codigo(p.Codigos[0]) + QStringLiteral(" | ") + Codigo(p.Codigos[1]));
        if (p.Fim != TPassagem::TFim::Visivel) continue;
        tabela_->item(linha, Visivel)->setText(Extremos(p, p.Visivel));
        tabela_->item(linha, Pixels)->setText(p.Ponto ? Pixel(mapeamento, p.Visivel[0])
                                                      : Pixel(mapeamento, p.Visivel[0]) + QStringLiteral(" → ") +
                                                            Pixel(mapeamento, p.Visivel[1]));
    }
}

void TFormRastro::Atualiza(const TCena& cena, const TViewport& viewport) {
    tabela_->setRowCount(0);
    const TObjeto* objeto = cena.Rastreado();
    if (!objeto) {
        titulo_->setText(tr("Nenhum objeto foi selecionado!"));
        return;
    }
    titulo_->setText(QString::fromStdString(objeto->Tipo + "(" + objeto->Nome + ")"));
    MostraPontos(*objeto);
    MostraPassagens(cena, viewport);
}
