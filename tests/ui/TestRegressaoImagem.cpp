#include <QDir>
#include <QImage>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "curves/uBezier.h"
#include "curves/uSpline.h"
#include "curves/uSuperficie.h"
#include "model/uObjeto3d.h"
#include "model/uPoligono.h"
#include "tests/apoio/uMensagensCapturadas.h"
#include "tests/ui/uFormMainTeste.h"
#include "tests/ui/uSorteio.h"
#include "viewing/uNavegacao.h"

// Pictures of seeded random scenes, each summed up by a checksum of its pixels: any
// change to what the pipeline draws (trimming, projection, clipping, sampling,
// mapping, rounding) changes some checksum. The scenes keep every end clearly in
// front of or behind the near plane and every coordinate finite, so that the
// checksums pin down the drawing itself rather than rounding at the plane.
namespace {

// A depth in front of the plane or behind it, never within 1e-3 of it.
double Profundidade(TSorteio& sorteio) {
    const double z = sorteio.Real(1e-3, sorteio.Chance(70) ? 160.0 : 90.0);
    return sorteio.Chance(80) ? z : -z;
}

// Where an object lies: mostly about the window, some across its borders and
// corners, some wholly outside it.
struct TRegiao {
    double X, Y, Tamanho;
};

TRegiao SorteiaRegiao(TSorteio& sorteio) {
    if (sorteio.Chance(12)) {
        const double lado = sorteio.Chance(50) ? 1.0 : -1.0;
        return {lado * sorteio.Real(700, 1500), sorteio.Real(-1500, 1500), sorteio.Real(5, 300)};
    }
    return {sorteio.Real(-330, 330), sorteio.Real(-360, 360), sorteio.Real(3, 260)};
}

TPonto SorteiaPonto(TSorteio& sorteio, const TRegiao& regiao) {
    return TPonto("", regiao.X + sorteio.Real(-regiao.Tamanho, regiao.Tamanho),
                  regiao.Y + sorteio.Real(-regiao.Tamanho, regiao.Tamanho), Profundidade(sorteio));
}

std::string SorteiaNome(TSorteio& sorteio) {
    static const std::vector<std::string> nomes = {
        "a",    "Eixo", "Eixo3d", "eixo", "Eix", "Objeto de nome bem comprido, com acentuação: ção, ã, é",
        "Eixo " + std::string(300, 'x'), std::string(200, 'z'), "Ω"};
    return sorteio.Um(nomes);
}

// Curve control points get non-integer coordinates of their own, and different
// depths, so that no sample lands on the plane by construction.
template <class TCurva>
std::unique_ptr<TObjeto> SorteiaCurva(TSorteio& sorteio, const std::string& nome, int pontos) {
    auto curva = std::make_unique<TCurva>(nome);
    const TRegiao regiao = SorteiaRegiao(sorteio);
    for (int i = 1; i <= pontos; ++i) {
        curva->AdicionarPonto(0, 0, 0);
        const TPonto p = SorteiaPonto(sorteio, regiao);
        curva->ObterPonto(i).X = p.X;
        curva->ObterPonto(i).Y = p.Y;
        curva->ObterPonto(i).Z = p.Z;
    }
    return curva;
}

std::unique_ptr<TObjeto> SorteiaObjeto(TSorteio& sorteio, int tipo) {
    const std::string nome = SorteiaNome(sorteio);
    switch (tipo) {
    case 0:
        return std::make_unique<TPonto>(
            [&] {
                TPonto p = SorteiaPonto(sorteio, SorteiaRegiao(sorteio));
                p.Nome = nome;
                return p;
            }());
    case 1: {
        const TRegiao regiao = SorteiaRegiao(sorteio);
        return std::make_unique<TReta>(nome, SorteiaPonto(sorteio, regiao), SorteiaPonto(sorteio, regiao));
    }
    case 2: {
        auto poligono = std::make_unique<TPoligono>(nome);
        const TRegiao regiao = SorteiaRegiao(sorteio);
        const int vertices = sorteio.Inteiro(1, 7);
        for (int i = 1; i <= vertices; ++i) {
            poligono->AdicionarPonto(0, 0, 0);
            const TPonto p = SorteiaPonto(sorteio, regiao);
            poligono->DefinirPonto(i, p.X, p.Y, p.Z);
        }
        return poligono;
    }
    case 3:
        return SorteiaCurva<TBezier>(sorteio, nome, 4);
    case 4:
        return SorteiaCurva<TSpline>(sorteio, nome, sorteio.Inteiro(3, 8));
    case 5: {
        const int n = sorteio.Inteiro(2, 9);
        const TRegiao regiao = SorteiaRegiao(sorteio);
        TTabelaVertices tabela{};
        for (int i = 0; i < n; ++i) {
            const TPonto p = SorteiaPonto(sorteio, regiao);
            double ligacoes[6] = {};
            const int quantas = sorteio.Inteiro(0, 6);
            for (int j = 0; j < quantas; ++j) ligacoes[j] = sorteio.Inteiro(1, n);
            tabela[static_cast<std::size_t>(i)] = {p.X,         p.Y,         p.Z,         ligacoes[0], ligacoes[1],
                                                   ligacoes[2], ligacoes[3], ligacoes[4], ligacoes[5]};
        }
        auto objeto = std::make_unique<TObjeto3d>(nome, n);
        objeto->CarregarVertices(tabela);
        return objeto;
    }
    default: {
        auto superficie = std::make_unique<TSuperficie>(nome);
        const TRegiao regiao = SorteiaRegiao(sorteio);
        const double passo = regiao.Tamanho / 2;
        for (int k = 1; k <= TSuperficie::NumPontosControle; ++k)
            superficie->DefinirPonto(k, regiao.X + passo * ((k - 1) % 4) + sorteio.Real(-passo, passo) / 3,
                                     regiao.Y + passo * ((k - 1) / 4) + sorteio.Real(-passo, passo) / 3,
                                     Profundidade(sorteio));
        return superficie;
    }
    }
}

constexpr int NumTipos = 7;

// FNV-1a over the pixels, row by row.
std::uint64_t SomaDosPixels(const QImage& imagem) {
    std::uint64_t soma = 0xcbf29ce484222325ULL;
    for (int y = 0; y < imagem.height(); ++y) {
        const auto* linha = reinterpret_cast<const QRgb*>(imagem.constScanLine(y));
        for (int x = 0; x < imagem.width(); ++x)
            for (int byte = 0; byte < 4; ++byte) {
                soma ^= (linha[x] >> (8 * byte)) & 0xffU;
                soma *= 0x100000001b3ULL;
            }
    }
    return soma;
}

struct TCasoImagem {
    const char* Caso;
    std::uint64_t Semente;
    int Objetos;  // added to the two axes of the start-up scene
    bool Perspectiva;
    int Zoom;  // steps of "Zoom +" when positive, of "Zoom -" when negative
    std::uint64_t Soma;
};

void PrintTo(const TCasoImagem& caso, std::ostream* saida) { *saida << caso.Caso; }

class RegressaoImagem : public FormMainTeste, public ::testing::WithParamInterface<TCasoImagem> {
protected:
    TMensagensCapturadas mensagens_;  // after the main window, which installs its box
};

TEST_P(RegressaoImagem, DesenhaComoAntes) {
    const TCasoImagem& caso = GetParam();
    TSorteio sorteio(caso.Semente);
    for (int i = 0; i < caso.Objetos; ++i)
        Cena().Adicionar(SorteiaObjeto(sorteio, sorteio.Chance(75) ? i % NumTipos : sorteio.Inteiro(0, NumTipos - 1)));
    if (caso.Perspectiva) {
        ASSERT_TRUE(DefinirProjecao(Cena(), true));
    }
    for (int passo = 0; passo < std::abs(caso.Zoom); ++passo) Zoom(Cena(), caso.Zoom > 0 ? TZoom::Mais : TZoom::Menos);
    // The window narrows ten times from its start-up size, then stays at the limit.
    EXPECT_EQ(mensagens_.size(), static_cast<std::size_t>(std::max(0, caso.Zoom - 10)));

    Form().Redesenha();
    const QImage& imagem = Viewport().Imagem();
    ASSERT_EQ(imagem.size(), QSize(476, 534));
    const std::uint64_t soma = SomaDosPixels(imagem.convertToFormat(QImage::Format_RGB32));
    if (soma != caso.Soma) {
        const QString arquivo = QDir(QString::fromStdString(::testing::TempDir())).filePath(caso.Caso + QStringLiteral(".png"));
        imagem.save(arquivo);
        ADD_FAILURE() << caso.Caso << ": checksum 0x" << std::hex << soma << ", recorded 0x" << caso.Soma
                      << "; picture saved to " << arquivo.toStdString();
    }
}

// The checksums were recorded from the pictures as the program drew them.
INSTANTIATE_TEST_SUITE_P(
    Cenas, RegressaoImagem,
    ::testing::Values(
        TCasoImagem{"Paralela", 1, 25, false, 0, 0x728cf0e0e891cd93},
        TCasoImagem{"ParalelaOutraCena", 2, 28, false, 0, 0xe692cac91842ca5},
        TCasoImagem{"ParalelaPoucos", 3, 7, false, 0, 0x61207afa6108a1dd},
        TCasoImagem{"ParalelaZoomMais", 4, 25, false, 5, 0xb5e2babce7f94eb5},
        TCasoImagem{"ParalelaNoLimite", 5, 25, false, 10, 0xd2c014b8ee235b18},
        TCasoImagem{"ParalelaAlemDoLimite", 6, 25, false, 12, 0xa56a2741511bf248},
        TCasoImagem{"ParalelaZoomMenos", 7, 25, false, -3, 0xd18fbf864854b348},
        TCasoImagem{"ParalelaMuitoLonge", 8, 28, false, -30, 0x475bd2d4ed11c79d},
        TCasoImagem{"ParalelaLongissimo", 9, 25, false, -200, 0xac1120a32ba3e7e4},
        TCasoImagem{"ParalelaCheia", 10, 28, false, 1, 0xb67e421b09b507e3},
        TCasoImagem{"Perspectiva", 11, 25, true, 0, 0xe8803ae3006b4b24},
        // Recorded, like the rest, before the pipeline's rewrite, but with the one
        // fault of the old drawing mended: in perspective it read a long name from
        // freed memory, so its lines named "Eixo …" came out in any colour.
        TCasoImagem{"PerspectivaOutraCena", 12, 28, true, 0, 0x5c7a32f1c475c976},
        TCasoImagem{"PerspectivaPoucos", 13, 7, true, 0, 0xeb9fa10915cc84e1},
        TCasoImagem{"PerspectivaZoomMais", 14, 25, true, 6, 0x62584b46b621f048},
        TCasoImagem{"PerspectivaNoLimite", 15, 25, true, 10, 0xefe1f0bbba9bc825},
        TCasoImagem{"PerspectivaAlemDoLimite", 16, 25, true, 11, 0xe7ea29221a379b33},
        TCasoImagem{"PerspectivaZoomMenos", 17, 25, true, -4, 0xfeb2af96f554ebcc},
        TCasoImagem{"PerspectivaMuitoLonge", 18, 28, true, -30, 0x8da265853abb1da0},
        TCasoImagem{"PerspectivaLongissimo", 19, 25, true, -200, 0x13beab4940056559},
        TCasoImagem{"PerspectivaCheia", 20, 28, true, 2, 0x55fddab978fd5887}),
    [](const auto& info) { return std::string(info.param.Caso); });

}  // namespace
