#pragma once
#include <QImage>
#include <algorithm>
#include <QPoint>
#include <QRect>
#include <map>
#include <ostream>
#include <string>
#include <vector>

// Pictures as text, for comparing the pixels of a region at a glance: one string
// per row, one character per pixel, '?' for a colour without a character.
namespace ImagemTeste {

inline std::vector<std::string> Arte(const QImage& imagem, QRect regiao, const std::map<QRgb, char>& letras) {
    std::vector<std::string> linhas;
    for (int y = regiao.top(); y <= regiao.bottom(); ++y) {
        std::string linha;
        for (int x = regiao.left(); x <= regiao.right(); ++x) {
            const auto letra = letras.find(imagem.pixel(x, y));
            linha += letra == letras.end() ? '?' : letra->second;
        }
        linhas.push_back(linha);
    }
    return linhas;
}

// The pixels of one colour, row by row.
inline std::vector<QPoint> PixelsDaCor(const QImage& imagem, QRgb cor) {
    std::vector<QPoint> pixels;
    for (int y = 0; y < imagem.height(); ++y)
        for (int x = 0; x < imagem.width(); ++x)
            if (imagem.pixel(x, y) == cor) pixels.emplace_back(x, y);
    return pixels;
}

// The pixels of the horizontal or vertical run from a to b, both included, in the
// order PixelsDaCor lists them.
inline std::vector<QPoint> Trecho(QPoint a, QPoint b) {
    std::vector<QPoint> pixels;
    for (int y = std::min(a.y(), b.y()); y <= std::max(a.y(), b.y()); ++y)
        for (int x = std::min(a.x(), b.x()); x <= std::max(a.x(), b.x()); ++x) pixels.emplace_back(x, y);
    return pixels;
}

inline const QRgb Branco = qRgb(255, 255, 255);
inline const QRgb Preto = qRgb(0, 0, 0);
inline const QRgb Verde = qRgb(0, 128, 0);
inline const QRgb Vermelho = qRgb(255, 0, 0);
inline const QRgb Azul = qRgb(0, 0, 255);

}  // namespace ImagemTeste

// Readable pixels in failure messages.
inline void PrintTo(const QPoint& ponto, std::ostream* saida) { *saida << "(" << ponto.x() << ", " << ponto.y() << ")"; }
