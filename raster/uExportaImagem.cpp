/*
 * Builds the picture of the scene as PNG or SVG bytes, chosen by the path's suffix, and passes
 * them to GravaArquivo. ExportaImagem checks the scale first; the builder then composes the whole
 * picture in memory, so a failure there comes before any writing. The PNG goes through the same
 * Redesenha as other redraws, on a larger image, while the SVG sends the visible list to a drawer
 * that adds text to one buffer. Both rebuild the scene's visible list on the way.
 */
#include "raster/uExportaImagem.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <string>

#include "files/uArquivoDisco.h"
#include "files/uNomeDoSistema.h"
#include "raster/uDesenhistaSvg.h"
#include "raster/uRedesenho.h"
#include "raster/uTamanhoImagem.h"
#include "raster/uTextoSvg.h"
#include "viewing/uCoordenadas.h"

namespace {

const QSize Tamanho(LarguraImagem, AlturaImagem);

QByteArray Png(TCena& cena, const TViewport& viewport, const QString& caminho, int escala) {
    const QSize tamanho = Tamanho * escala;
    QImage imagem(tamanho, QImage::Format_RGB32);
    // QImage is null when its pixels cannot be allocated: at scale 8 it needs 3808 × 4272 pixels
    // of four bytes, about 65 MB.
    if (imagem.isNull())
        RecusaGravacao(caminho, QStringLiteral("não há memória para uma imagem de %1 × %2 pixels")
                                    .arg(tamanho.width())
                                    .arg(tamanho.height()));
    Redesenha(cena, viewport, imagem, escala);
    QByteArray bytes;
    QBuffer saida(&bytes);
    saida.open(QIODevice::WriteOnly);
    if (!QImageWriter(&saida, "png").write(imagem))
        RecusaGravacao(caminho, QStringLiteral("a imagem não pôde ser codificada em PNG"));
    return bytes;
}

std::string Svg(TCena& cena, const TViewport& viewport, const QString& caminho) {
    TTextoSvg svg(Tamanho, QStringLiteral("QTZ8270"), NomeLegivel(QFileInfo(caminho).fileName()));
    // A model's segments are about half as many as its coordinates, each some 9 bytes.
    svg.Reserva(8 * NumCoordenadas(cena) + 4096);
    svg.AbreGrupo(std::nullopt, Cores::Branco);
    // Shapes are measured in half pixels, so 952 × 1068 here is written as 476 × 534 and covers
    // the viewBox exactly.
    svg.Retangulo(0, 0, 2LL * Tamanho.width(), 2LL * Tamanho.height());
    svg.FechaGrupo();
    TDesenhistaSvg desenhista(svg, viewport, cena.Window());
    desenhista.Moldura(Cores::Azul);
    desenhista.Reserva(NumCoordenadas(cena) / 2);
    cena.MontaVisiveis();
    DesenhaVisiveis(cena, desenhista);
    // Termina closes the root element and moves the buffer out, so the drawer has to be finished
    // first.
    desenhista.Conclui();
    return svg.Termina();
}

}  // namespace

void ExportaImagem(const QString& caminho, TCena& cena, const TViewport& viewport, int escala) {
    // Checked before the suffix, so an SVG at scale 9 is refused too, although Svg takes no scale.
    if (escala < EscalaMinimaImagem || escala > EscalaMaximaImagem)
        RecusaGravacao(caminho, QStringLiteral("a escala da imagem vai de %1 a %2, não %3")
                                    .arg(EscalaMinimaImagem)
                                    .arg(EscalaMaximaImagem)
                                    .arg(escala));
    const QString sufixo = QFileInfo(caminho).suffix().toLower();
    if (sufixo == QLatin1StringView("png"))
        GravaArquivo(caminho, Png(cena, viewport, caminho, escala));
    else if (sufixo == QLatin1StringView("svg"))
        GravaArquivo(caminho, Svg(cena, viewport, caminho));
    else
        RecusaGravacao(caminho, QStringLiteral("o formato da imagem vem do nome: termine-o em .png ou em .svg"));
}
