#pragma once
#include <QSize>
#include <QString>
#include <optional>
#include <string>

#include "viewing/uDesenho.h"

// The text of an SVG picture in viewport pixels, written straight into bytes: a
// picture of a large model holds millions of coordinates, and each is a whole pixel
// or a pixel's centre, so it is written exactly as a whole number or one ending in
// ".5" (a general number formatter costs several times the whole redraw). Every
// stroke is one pixel wide with square caps, as QPainter writes a QPen(colour, 1);
// the frame's corners are mitred, every other join bevelled.
class TTextoSvg {
public:
    // Begins the document: its size and viewBox in pixels, its title and its
    // description (any text: escaped, and what XML cannot hold replaced).
    TTextoSvg(QSize tamanho, const QString& titulo, const QString& descricao);

    // A group of shapes in one pen and one brush; none leaves the stroke or the fill
    // out.
    void AbreGrupo(std::optional<TCor> caneta, std::optional<TCor> pincel, bool quinasVivas = false);
    void FechaGrupo();

    // Shapes in the open group; every number is in half pixels, so that a pixel's
    // centre is exact.
    void Retangulo(long long x, long long y, long long largura, long long altura);
    void Circulo(long long cx, long long cy, long long r);
    // A path's d, or a polygon's points, is written as it comes: AbrePath or
    // AbrePoligono, then its text, then FechaForma.
    void AbrePath();
    void AbrePoligono();  // filled by the even–odd rule
    void Acrescenta(const char* texto, std::size_t tamanho) { bytes_.append(texto, tamanho); }
    void FechaForma();

    // Room kept ahead for about so many bytes, so that a large picture is not copied
    // as it grows (room never written costs no memory).
    void Reserva(std::size_t bytes) { bytes_.reserve(bytes); }

    // The document ends here: its bytes.
    std::string Termina();

private:
    std::string bytes_;
};

// Writes n / 2 at p exactly ("-0.5", "7", "238.5") and returns the end; at most
// 23 characters.
char* EscreveMeios(char* p, long long n);
