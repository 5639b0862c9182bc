#pragma once
#include "model/uRotacao.h"
#include "model/uXYZ.h"
#include <optional>

#include "viewing/uCena.h"
#include "viewing/uWindow.h"

// The navigation commands as they change the scene. Only the zoom changes the
// window; the moves and the window rotation transform every object of the display
// file by the opposite amount, so the window stays centred on the origin.

enum class TMovimento { Direita, Esquerda, Cima, Baixo, Aproximar, Afastar };
enum class TZoom { Mais, Menos };  // "Zoom +" narrows the window, "Zoom -" widens it
// The projection as a control picks it; the scene keeps it as TCena::Perspectiva.
enum class TProjecao { Paralela, Perspectiva };
inline TProjecao ProjecaoDe(const TCena& cena) {
    return cena.Perspectiva ? TProjecao::Perspectiva : TProjecao::Paralela;
}

inline constexpr double PassoMovimento = 10.0;
inline constexpr double PassoZoom = 20.0;

// Moves the view: every object is translated by 10 the other way.
void Mover(TCena& cena, TMovimento movimento);

// Pans the view with the cursor: every object is translated by (dx, dy, 0), the
// world distance the cursor moved on the projection plane.
void Arrastar(TCena& cena, double dx, double dy);

// Turns the window by angulo degrees about the axis: every object turns by −angulo
// about the origin (by (−angulo) mod 360 when −angulo does not fit).
void RotacionarWindow(TCena& cena, TEixo eixo, int angulo);

// One zoom step: each bound moves by 20. When the window would become too small,
// shows "Limite já alcançado" and takes the opposite step, which never falls back
// again. Returns false when the step was refused.
bool Zoom(TCena& cena, TZoom zoom);

// Whether that step would leave the window too small (and so be refused), told
// without taking it.
bool ZoomNoLimite(const TWindow& window, TZoom zoom);

// How many of so many steps can be taken in a row from these bounds before the
// limit refuses one.
int PassosAteOLimite(TRetanguloWindow limites, TZoom zoom, int passos);


// Switches between parallel and perspective projection; entering perspective moves
// every object 50 along +Z, leaving it moves them back. Returns false when the
// scene was already in that mode (nothing changes then).
bool DefinirProjecao(TCena& cena, bool perspectiva);

// What a navigation command does to every point of the display file: one
// translation, or one turn about the origin, the same for every point and carried
// out exactly as the objects' own Transladar and Rotacionar (about the origin) do
// it. A translation by nothing leaves every point alone, as framing does when the
// box is already centred (adding +0 would turn a −0 into +0). Inverso is the
// opposite map, which gives a point back only up to rounding.
class TMapaDosPontos {
public:
    static TMapaDosPontos Translacao(TXYZ d) {
        return TMapaDosPontos(d.X == 0 && d.Y == 0 && d.Z == 0 ? TTipo::Nenhum : TTipo::Translacao, d, TEixo::X, 0);
    }
    static TMapaDosPontos Rotacao(TEixo eixo, int angulo) {
        return TMapaDosPontos(TTipo::Rotacao, {0, 0, 0}, eixo, angulo);
    }

    void Direto(double& x, double& y, double& z) const {
        Com([&](const auto& mapa) { mapa.Direto(x, y, z); });
    }
    void Inverso(double& x, double& y, double& z) const {
        Com([&](const auto& mapa) { mapa.Inverso(x, y, z); });
    }

    // Calls faz(mapa) with the map as a value of a type of its kind alone, whose
    // Direto and Inverso do the same sums: a loop over many points inside faz is
    // compiled for that kind and does not ask it at every point. Where SSE2 is, a
    // kind that changes values also has them for the values it changes of a point
    // of three (X, Y, Z in a row): the pair at offsets A and B in one register
    // (DiretoPar, InversoPar) and, when ComZ, Z in the low half of another.
    template <class Faz>
    void Com(Faz&& faz) const {
        switch (tipo_) {
            case TTipo::Nenhum: faz(TNenhum{}); return;
            case TTipo::Translacao: faz(TSoma{d_}); return;
            case TTipo::Rotacao:
                switch (ida_.Eixo()) {
                    case TEixo::X: faz(TGiro<TEixo::X>{ida_, volta_}); return;
                    case TEixo::Y: faz(TGiro<TEixo::Y>{ida_, volta_}); return;
                    case TEixo::Z: faz(TGiro<TEixo::Z>{ida_, volta_}); return;
                }
        }
    }

private:
    struct TNenhum {
        void Direto(double&, double&, double&) const {}
        void Inverso(double&, double&, double&) const {}
    };
    struct TSoma {
        TXYZ d;
        void Direto(double& x, double& y, double& z) const {
            x += d.X;
            y += d.Y;
            z += d.Z;
        }
        void Inverso(double& x, double& y, double& z) const {
            x -= d.X;
            y -= d.Y;
            z -= d.Z;
        }
#if defined(__SSE2__)
        // X and Y as a pair, Z on its own in the low half of a register: the same sums.
        static constexpr int A = 0, B = 1;
        static constexpr bool ComZ = true;
        __m128d DiretoPar(__m128d xy) const { return _mm_add_pd(xy, _mm_set_pd(d.Y, d.X)); }
        __m128d InversoPar(__m128d xy) const { return _mm_sub_pd(xy, _mm_set_pd(d.Y, d.X)); }
        __m128d DiretoZ(__m128d z) const { return _mm_add_sd(z, _mm_set_sd(d.Z)); }
        __m128d InversoZ(__m128d z) const { return _mm_sub_sd(z, _mm_set_sd(d.Z)); }
#endif
    };
    template <TEixo E>
    struct TGiro {
        TRotacao ida, volta;
        void Direto(double& x, double& y, double& z) const { ida.AplicaNoEixo<E>(x, y, z); }
        void Inverso(double& x, double& y, double& z) const { volta.AplicaNoEixo<E>(x, y, z); }
#if defined(__SSE2__)
        // The two coordinates the turn changes, as TRotacao::AplicaNoPar takes them.
        static constexpr int A = E == TEixo::X ? 1 : 0, B = E == TEixo::Z ? 1 : 2;
        static constexpr bool ComZ = false;
        __m128d DiretoPar(__m128d par) const { return ida.AplicaNoPar<E>(par); }
        __m128d InversoPar(__m128d par) const { return volta.AplicaNoPar<E>(par); }
#endif
    };

    enum class TTipo { Nenhum, Translacao, Rotacao };
    TMapaDosPontos(TTipo tipo, TXYZ d, TEixo eixo, int angulo)
        : tipo_(tipo), d_(d), ida_(eixo, angulo), volta_(eixo, -angulo) {}

    TTipo tipo_;
    TXYZ d_;
    TRotacao ida_, volta_;
};

// A navigation command as a value: a move, a drag, a turn of the window or a
// switch of projection, with what it does to the points and to the projection of
// the scene it is given. The history takes the step through it and keeps of the
// points only what its inverse does not give back.
class TNavegacao {
public:
    static TNavegacao Movimento(TMovimento movimento);
    static TNavegacao Arraste(double dx, double dy);
    static TNavegacao RotacaoDaWindow(TEixo eixo, int angulo);
    static TNavegacao Projecao(bool perspectiva);
    // Every object moved by deslocamento and the window given limites: framing, the
    // zoom about a point.
    static TNavegacao MovimentoEWindow(TXYZ deslocamento, const TRetanguloWindow& limites);

    // The map of the points of the scene as it is before the command.
    TMapaDosPontos Mapa(const TCena& cena) const;
    // Sets the scene's projection as the command leaves it (Perspectiva,
    // Distancia); a move, a drag or a turn leaves it alone. With the map applied to
    // every point, the same as Mover, Arrastar, RotacionarWindow or DefinirProjecao.
    void AplicaProjecao(TCena& cena) const;
    // The window's bounds after it, when it sets them.
    const std::optional<TRetanguloWindow>& Limites() const { return limites_; }
    // Whether it switches the scene's projection.
    bool MudaProjecao(const TCena& cena) const { return tipo_ == TTipo::Projecao && perspectiva_ != cena.Perspectiva; }

private:
    enum class TTipo { Translacao, Rotacao, Projecao };
    TNavegacao(TTipo tipo, TXYZ deslocamento, TEixo eixo, int angulo, bool perspectiva)
        : tipo_(tipo), deslocamento_(deslocamento), eixo_(eixo), angulo_(angulo), perspectiva_(perspectiva) {}

    TTipo tipo_;
    TXYZ deslocamento_;
    TEixo eixo_;
    int angulo_;  // the turn of every object: the opposite of the window's
    bool perspectiva_;
    std::optional<TRetanguloWindow> limites_;
};

// The zoom about the world point (x, y) instead of the window's centre: the window
// takes the steps (as many as the limit allows), then every object moves by the
// difference between (x, y) and the point that now lies where it lay in the window,
// so that what was at (x, y) stays under the same pixel. The steps are worked out
// on the window, whose bounds are then put back: the scene is left as it was.
TNavegacao ZoomNoPonto(TCena& cena, TZoom zoom, int passos, double x, double y);
