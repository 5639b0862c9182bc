// Other tools' OBJ models (Debian's assimp-testmodels), each imported into an empty
// scene with the defaults: fitted, it must be seen, and seen whole.
#include <QDirIterator>
#include <QImage>
#include <QRect>
#include <gtest/gtest.h>

#include "document/uCenaInicial.h"
#include "files/uArquivoObj.h"
#include "files/uErroArquivo.h"
#include "files/uImportacao.h"
#include "raster/uRedesenho.h"
#include "raster/uTamanhoImagem.h"
#include "tests/ui/uImagemTeste.h"
#include "viewing/uCena.h"
#include "viewing/uNavegacao.h"

namespace {

const QString PastaDosModelos = QStringLiteral("/usr/share/assimp/models");

QStringList Modelos() {
    QStringList modelos;
    QDirIterator busca(PastaDosModelos, {QStringLiteral("*.obj"), QStringLiteral("*.OBJ")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (busca.hasNext()) modelos << busca.next();
    modelos.sort();
    return modelos;
}

// Where the picture has anything but white and the frame's blue.
QRect Desenhado(const QImage& imagem) {
    QRect caixa;
    for (int y = 0; y < imagem.height(); ++y)
        for (int x = 0; x < imagem.width(); ++x)
            if (const QRgb cor = imagem.pixel(x, y); cor != ImagemTeste::Branco && cor != ImagemTeste::Azul)
                caixa |= QRect(x, y, 1, 1);
    return caixa;
}

TEST(AjusteModelos, EveryModelThatImportsFillsTheFrameAndStaysInsideIt) {
    const QStringList modelos = Modelos();
    if (modelos.isEmpty()) GTEST_SKIP() << "assimp-testmodels is not installed";
    const TViewport viewport = ViewportInicial();
    // Inside the frame's blue outline, from (10, 10) to (465, 523).
    const QRect interior(viewport.XvMin + 1, viewport.YvMin + 1, viewport.XvMax - viewport.XvMin - 2,
                         viewport.YvMax - viewport.YvMin - 2);
    int importados = 0;
    for (const QString& modelo : modelos) {
        SCOPED_TRACE(modelo.toStdString());
        for (const bool perspectiva : {false, true}) {
            SCOPED_TRACE(perspectiva ? "perspective" : "parallel");
            std::vector<std::unique_ptr<TObjeto>> objetos;
            try {
                objetos = LeObj(modelo);
            } catch (const TErroArquivo&) {
                break;  // a model this program refuses
            }
            if (objetos.empty()) break;
            importados += perspectiva ? 0 : 1;
            TCena cena(WindowInicial(viewport));
            DefinirProjecao(cena, perspectiva);
            ASSERT_TRUE(ImportaModelo(std::move(objetos), cena, true));
            QImage imagem(LarguraImagem, AlturaImagem, QImage::Format_RGB32);
            Redesenha(cena, viewport, imagem);
            const QRect desenhado = Desenhado(imagem);
            EXPECT_TRUE(interior.contains(desenhado)) << "drawn over " << desenhado.x() << ", " << desenhado.y()
                                                       << ", " << desenhado.width() << " x " << desenhado.height();
            // In perspective what lies deep is drawn smaller; the fit fills the frame at the near side.
            if (!perspectiva) {
                EXPECT_TRUE(2 * desenhado.width() >= interior.width() || 2 * desenhado.height() >= interior.height())
                    << desenhado.width() << " x " << desenhado.height() << " pixels";
            }
        }
    }
    EXPECT_GT(importados, 0);
    RecordProperty("importados", importados);
}

}  // namespace
