/*
 * Turns the results of a clipping trace into texts for display, translated in the context of
 * TFormRastro. Numero formats the floating-point values, and the texts for coordinates, ends and
 * border numbers build on it. Borda names the borders for Codigo and Veredito, so all three must
 * keep the same numbering. The functions hold no state and only read what they are handed.
 */
#include "ui/uTextosRastro.h"

#include <QStringList>
#include <cmath>

#include "ui/uFormRastro.h"
#include "ui/uFormatacao.h"
#include "viewing/uCena.h"

namespace TextosRastro {

namespace {

// Z is left out because the four window borders limit only X and Y.
bool Finito(const TXYZ& p) { return std::isfinite(p.X) && std::isfinite(p.Y); }

}  // namespace

QString Borda(int k) {
    switch (k) {
        case 0: return TFormRastro::tr("esquerda");
        case 1: return TFormRastro::tr("direita");
        case 2: return TFormRastro::tr("abaixo");
        default: return TFormRastro::tr("acima");
    }
}

// Seventeen significant digits are enough for a double to read back as the same value.
QString Numero(double valor) { return FormataNumero(valor, std::chars_format::general, 17); }

QString Coordenadas(const TXYZ& p) {
    return QStringLiteral("(%1; %2; %3)").arg(Numero(p.X), Numero(p.Y), Numero(p.Z));
}

QString Extremos(const TPassagem& passagem, const TXYZ (&extremos)[2]) {
    if (passagem.Ponto) return Coordenadas(extremos[0]);
    return Coordenadas(extremos[0]) + QStringLiteral(" → ") + Coordenadas(extremos[1]);
}

// One bit per border: 9 has bits 0 and 3 set and reads "9 (esquerda, acima)".
QString Codigo(int codigo) {
    QStringList bordas;
    for (int k = 0; k < TPassosLiangBarsky::NumBordas; ++k)
        if (codigo & (1 << k)) bordas << Borda(k);
    return QString::number(codigo) + (bordas.isEmpty()
                                          ? TFormRastro::tr(" (dentro)")
                                          : QStringLiteral(" (") + bordas.join(QStringLiteral(", ")) + ")");
}

QString Pixel(const TMapeamento& mapeamento, const TXYZ& p) {
    const TPontoViewport v = mapeamento.Mapeia(p.X, p.Y);
    // The :: is needed: inside this namespace the plain name would find the function being
    // defined, not the global one that rounds a coordinate.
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

QString NumeroDeBorda(double valor) {
    // A negative zero compares equal to 0, so it is swapped for the positive literal.
    return std::isnan(valor) ? QStringLiteral("—") : Numero(valor == 0 ? 0.0 : valor);
}

QString Papel(const TPassosLiangBarsky& passos, int k) {
    if (passos.P[k] < 0) return TFormRastro::tr("p < 0: entra (para t0)");
    if (passos.P[k] > 0) return TFormRastro::tr("p > 0: sai (para t1)");
    // A q of 0 means that the segment runs on the border itself, which counts as inside.
    return passos.Q[k] < 0 ? TFormRastro::tr("p = 0 e q < 0: paralelo, fora") : TFormRastro::tr("p = 0: paralelo, dentro");
}

// The order matters: ends that are not finite make the numbers meaningless, and a parallel border
// with the segment outside rejects it whatever t0 and t1 hold, so both are tested before t0 > t1.
// With t0 = 0.25 and t1 = 0.75 the middle half is visible; t0 = t1 still counts as visible.
QString Veredito(const TPassosLiangBarsky& passos, const TXYZ (&projetada)[2]) {
    if (!Finito(projetada[0]) || !Finito(projetada[1])) return TFormRastro::tr("extremo não finito: nada a recortar");
    for (int k = 0; k < TPassosLiangBarsky::NumBordas; ++k)
        if (passos.P[k] == 0 && passos.Q[k] < 0)
            return TFormRastro::tr("p = 0 e q < 0: paralelo à borda %1 e fora dela").arg(Borda(k));
    if (passos.TEntrada > passos.TSaida) return TFormRastro::tr("t0 > t1: nada dentro");
    return TFormRastro::tr("t0 ≤ t1: visível de t0 a t1");
}

}  // namespace TextosRastro
