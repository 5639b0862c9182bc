#pragma once

// The four bounds of the world window as one value: read once for work that reads
// them many times (the clipping of a whole redraw), kept to be put back, or read
// from a file.
struct TRetanguloWindow {
    double XMin, XMax, YMin, YMax;
    friend bool operator==(const TRetanguloWindow&, const TRetanguloWindow&) = default;
};

// The width and the height of the bounds (either may overflow to infinity).
double LarguraDaWindow(const TRetanguloWindow& limites);
double AlturaDaWindow(const TRetanguloWindow& limites);
// Whether the program can work with these bounds: a finite width and height of at
// least the zoom limit's TWindow::MenorExtensao. Every path that sets the bounds
// keeps to it (a file's window is refused otherwise).
bool LimitesUtilizaveis(const TRetanguloWindow& limites);

// The world window: the rectangle of world X and Y that is shown. Its four bounds
// and its limit are static: every instance reads and writes the same ones (there is
// one window in the program, and a new TWindow moves it). The window is too small
// ("limit reached") when its width or its height is below MenorExtensao.
class TWindow {
public:
    static constexpr double MenorExtensao = 50.0;

    // Stores the bounds; the limit is cleared without testing them.
    TWindow(double XwMin, double XwMax, double YwMin, double YwMax);
    explicit TWindow(const TRetanguloWindow& limites);

    double GetXwMin() const;
    double GetXwMax() const;
    double GetYwMin() const;
    double GetYwMax() const;
    TRetanguloWindow Limites() const;

    // Each stores the value, then returns VerificaLimite(); the value stays even when
    // the window is now too small (undoing it is the caller's business).
    bool SetXwMin(double v);
    bool SetXwMax(double v);
    bool SetYwMin(double v);
    bool SetYwMax(double v);
    // Stores all four bounds, then returns VerificaLimite() computed with them in place.
    bool DefineLimites(const TRetanguloWindow& limites);

    // Recomputes and returns the limit from the four bounds.
    bool VerificaLimite();
    // The limit as last computed.
    bool LimiteAlcancado() const;

private:
    // Shared by every TWindow.
    static inline TRetanguloWindow limites_{0, 0, 0, 0};
    static inline bool Limite = false;
};
