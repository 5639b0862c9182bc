#pragma once
#include <QImage>
#include <chrono>

#include "document/uCenaInicial.h"
#include "document/uVistaDocumento.h"
#include "raster/uRedesenho.h"
#include "viewing/uCena.h"

// The picture of the main window without its widgets, for the history's steps and
// the document (the list's changes are a line each and left out); it times its
// redraws.
class TVistaDeBench : public TVistaDocumento {
public:
    explicit TVistaDeBench(TCena& cena) : cena_(cena), imagem_(476, 534, QImage::Format_RGB32) {}
    void CenaRecomecada() override {}
    void ArquivoMudou() override {}
    void EntradasIncluidas(int, int) override {}
    void EntradasRetiradas(int, int) override {}
    void ProjecaoRestaurada() override {}
    void Redesenha() override {
        const auto inicio = std::chrono::steady_clock::now();
        ::Redesenha(cena_, viewport_, imagem_);
        Segundos += std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
        ++Redesenhos;
    }

    double Segundos = 0;
    int Redesenhos = 0;

private:
    TCena& cena_;
    TViewport viewport_ = ViewportInicial();
    QImage imagem_;
};
