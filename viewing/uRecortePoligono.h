#pragma once
#include <span>
#include <vector>

#include "model/uXYZ.h"
#include "viewing/uPipeline.h"

class TPoligono;

// A polygon clipped as a polygon (Sutherland–Hodgman), for filling it: against the
// near side Z ≥ Distancia, so that a polygon crossing the plane is cut there, then
// projected in perspective mode, then against the window's left, right, bottom and
// top borders in turn. The working vertex lists are kept from one polygon to the
// next: once they have grown, clipping allocates nothing.
class TRecortePoligono {
public:
    // The stages, in order; a trace keeps the vertices after each.
    enum TEtapa { NaFrente, Projetado, Esquerda, Direita, Abaixo, Acima, NumEtapas };

    // The visible part of the closed polygon (the last vertex joins the first), in
    // projected world coordinates and inside the window, borders included; empty
    // when less than a triangle's worth is left, or a vertex is not finite. Valid
    // until the next call. etapas, when given, receives the vertices after each stage.
    const std::vector<TXYZ>& Recorta(const TPipeline& pipeline, std::span<const TXYZ> vertices,
                                     std::vector<std::vector<TXYZ>>* etapas = nullptr);
    const std::vector<TXYZ>& Recorta(const TPipeline& pipeline, const TPoligono& poligono,
                                     std::vector<std::vector<TXYZ>>* etapas = nullptr);

private:
    const std::vector<TXYZ>& RecortaEntrada(const TPipeline& pipeline, std::vector<std::vector<TXYZ>>* etapas);

    std::vector<TXYZ> entrada_, saida_;
};
