#pragma once
#include <vector>

#include "model/uXYZ.h"
#include "viewing/uClipping.h"
#include "viewing/uLiangBarsky.h"

// What the pipeline did to one segment or point of the traced object, stage by
// stage, recorded by the pipeline itself as the redraw runs: the same numbers the
// picture is made of.
struct TPassagem {
    enum class TFim {
        Visivel,      // drawn
        Atras,        // nothing of it in front of the near side
        ZNaoFinito,   // in perspective, a depth that is not finite
        Fora,         // nothing of it inside the window
    };
    bool Ponto = false;        // a point (a point object or a spline marker), not a segment
    TXYZ Mundo[2]{};           // as generated, in world coordinates (a point: [0])
    bool Recortada = false;    // an end was moved onto the near side
    TXYZ NaFrente[2]{};        // after the near-side trim, the end in front first
    TXYZ Projetada[2]{};       // after the projection (the same in parallel mode)
    int Codigos[2]{};          // the region codes of the ends before the cut
    TAlgoritmoRecorte Algoritmo = TAlgoritmoRecorte::CohenSutherland;  // of the cut to the window
    TPassosLiangBarsky LiangBarsky;  // the cut's numbers, when Liang–Barsky made it
    TXYZ Visivel[2]{};         // after clipping to the window
    TFim Fim = TFim::Visivel;  // how far it got
};

// The passages of one object through one redraw, in the order they were made.
struct TRastro {
    std::vector<TPassagem> Passagens;
    // For a filled polygon, its vertices after each stage of its clipping as a
    // polygon (TRecortePoligono::TEtapa); empty otherwise.
    std::vector<std::vector<TXYZ>> EtapasPoligono;
};
