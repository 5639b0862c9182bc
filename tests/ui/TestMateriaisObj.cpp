// OBJ models with materials: the groups they make on import.
#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/ui/uArquivosTeste.h"
#include "files/uArquivoObj.h"
#include "model/uObjeto3d.h"
#include "viewing/uClasse.h"

namespace {

using ArquivosTeste::Escreve;
using ::testing::ElementsAre;

// The number of segments each object draws, by name.
std::vector<std::pair<std::string, int>> Arestas(const std::vector<std::unique_ptr<TObjeto>>& objetos) {
    std::vector<std::pair<std::string, int>> arestas;
    for (const auto& objeto : objetos) {
        int n = 0;
        if (ClasseDe(*objeto) == TClasse::WireFrame) {
            const auto& wireframe = static_cast<const TObjeto3d&>(*objeto);
            for (int i = 1; i <= wireframe.QuantidadeVertices(); ++i) n += wireframe.ObterLigacoes(i).Colunas();
        }
        arestas.emplace_back(objeto->Nome, n);
    }
    return arestas;
}

TEST(MateriaisObj, EachNameAndMaterialIsAGroupAndTheMaterialCarriesOverGroups) {
    // Also with megabytes of vertices between the statements, so that the groups
    // and materials carry over from one part of a large file to the next.
    std::string vertices;
    for (int k = 0; k < 200000; ++k) vertices += "v " + std::to_string(k) + " 5 5\n";
    for (const std::string& entre : {std::string(), vertices}) {
        QTemporaryDir pasta;
        const QString caminho = pasta.filePath(QStringLiteral("casa.obj"));
        Escreve(caminho,
                QByteArray::fromStdString("mtllib casa.mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0\nv 1 1 0\n"
                                          "o Casa\nusemtl Telha\nf 1 2 3\n"
                                          "o Muro\nl 1 2\n" + entre +  // still Telha
                                          "o Casa\nusemtl Pedra\nl 2 4\n"
                                          "usemtl Telha\n" + entre + "l 3 4\np 4\n"  // back in the first group
                                          "o Casa\nusemtl Pedra\np 1\n"));
        const auto objetos = LeObj(caminho);
        // Both groups of "Casa" are numbered together, so that no two share a name.
        EXPECT_THAT(Arestas(objetos), ElementsAre(std::pair{"Casa 1", 4}, std::pair{"Casa 1", 0},
                                                  std::pair{"Muro", 1}, std::pair{"Casa 2", 1}, std::pair{"Casa 2", 0}));
    }
}

}  // namespace
