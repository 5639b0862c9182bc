/*
 * Paints the selected object's highlight on a transparent widget above the view. At each paint the
 * scene's own drawing code runs again for the selected slot, into a collector that records pixels
 * instead of drawing; the object's points are then projected and filtered separately. Nothing is
 * cached between paints but the slot, so the scene and viewport referred to must outlive the
 * widget.
 */
#include "ui/uDestaqueSelecao.h"

#include <QPainter>
#include <vector>

#include "viewing/uCena.h"
#include "viewing/uCoordenadas.h"
#include "viewing/uDesenho.h"

namespace {

constexpr int Espessura = 3;
constexpr int MeioLadoDaMarca = 3;

// What the redraw drew of the object, in the pixels it drew it on.
class TColetor : public TDesenhista {
public:
    TColetor(const TViewport& viewport, const TWindow& window) : mapeamento_(viewport, window) {}

    std::vector<QLine> Retas;
    std::vector<QPoint> Pontos;

    // The scene's colours are ignored, as the highlight has its own.
    void CorCaneta(TCor) override {}
    void DesenhaPonto(double x, double y) override {
        if (const auto p = Pixel(x, y)) Pontos.push_back(*p);
    }
    // A segment is kept only when both ends convert to pixels.
    void DesenhaReta(double x1, double y1, double x2, double y2) override {
        const auto a = Pixel(x1, y1), b = Pixel(x2, y2);
        if (a && b) Retas.emplace_back(*a, *b);
    }
    std::optional<QPoint> Pixel(double x, double y) const {
        const TPontoViewport v = mapeamento_.Mapeia(x, y);
        const auto px = ::Pixel(v.X), py = ::Pixel(v.Y);
        if (!px || !py) return std::nullopt;
        return QPoint(*px, *py);
    }

private:
    TMapeamento mapeamento_;
};

}  // namespace

// A sibling of vista, not its child, so vista.grab() leaves it out. The geometry is copied once,
// here.
TDestaqueSelecao::TDestaqueSelecao(QWidget& vista, const TCena& cena, const TViewport& viewport)
    : QWidget(vista.parentWidget()), cena_(cena), viewport_(viewport) {
    setObjectName(QStringLiteral("DestaqueSelecao"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(vista.geometry());
    raise();
}

void TDestaqueSelecao::Mostra(int slot) {
    slot_ = slot;
    update();
}

void TDestaqueSelecao::paintEvent(QPaintEvent*) {
    // Covers 0, no selection, and a slot beyond the end of a list that has since become shorter.
    if (slot_ < 1 || slot_ > cena_.NumObjetos()) return;
    TColetor coletor(viewport_, cena_.Window());
    for (int i = 1; i <= cena_.NumVisiveis(); ++i)
        if (cena_.SlotVisivel(i) == slot_) DesenhaVisivel(cena_, i, coletor);
    // The object's own points, where the picture shows them.
    std::vector<double> coordenadas;
    AcrescentaCoordenadas(cena_.DisplayFile(slot_), coordenadas);
    const TPipeline pipeline = cena_.Pipeline();
    const TRetanguloWindow limites = cena_.Window().Limites();
    std::vector<QPoint> marcas;
    // Coordinates lie flat as X, Y, Z: two points give six values, read at k = 0 and k = 3.
    for (std::size_t k = 0; k + 2 < coordenadas.size(); k += 3) {
        const TXYZ ponto{coordenadas[k], coordenadas[k + 1], coordenadas[k + 2]};
        // Tested before projecting, so that a point not in front never reaches Projeta.
        if (!pipeline.NaFrente(ponto)) continue;
        const TXYZ visto = cena_.Perspectiva ? pipeline.Projeta(ponto) : ponto;
        if (visto.X < limites.XMin || visto.X > limites.XMax || visto.Y < limites.YMin || visto.Y > limites.YMax)
            continue;
        if (const auto pixel = coletor.Pixel(visto.X, visto.Y)) marcas.push_back(*pixel);
    }

    QPainter pintor(this);
    pintor.setRenderHint(QPainter::Antialiasing);
    QColor cor = QColor::fromRgb(Cor);
    // Partly transparent, so the object's own colours show through.
    cor.setAlpha(170);
    pintor.setPen(QPen(cor, Espessura, Qt::SolidLine, Qt::RoundCap));
    for (const QLine& reta : coletor.Retas) pintor.drawLine(reta);
    // No brush is set yet, so these are open rings of radius 4.
    for (const QPoint& ponto : coletor.Pontos) pintor.drawEllipse(ponto, MeioLadoDaMarca + 1, MeioLadoDaMarca + 1);
    pintor.setPen(QPen(QColor::fromRgb(Cor).darker(140), 1));
    pintor.setBrush(QColor(255, 255, 255, 200));
    // Centred on the point: a mark at (100, 50) starts at (97, 47) and is 6 wide and high.
    for (const QPoint& marca : marcas)
        pintor.drawRect(marca.x() - MeioLadoDaMarca, marca.y() - MeioLadoDaMarca, 2 * MeioLadoDaMarca,
                        2 * MeioLadoDaMarca);
}
