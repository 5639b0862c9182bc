#pragma once
#include <span>
#include <vector>

#include "model/uObjeto.h"

class TCena;

// Every world coordinate of the objects as one flat list of doubles, X, Y, Z per
// point in the objects' own order: what the history keeps of the geometry before a
// command, to give it back bit for bit (the sign of zero and NaNs included). Only
// coordinates: names, kinds, links and the number of points are left alone, since
// no transformation changes them. A kind this does not know throws std::logic_error.

// How many coordinates the object holds.
std::size_t NumCoordenadas(const TObjeto& objeto);
std::size_t NumCoordenadas(const TCena& cena);

// The object's coordinates appended to destino.
void AcrescentaCoordenadas(const TObjeto& objeto, std::vector<double>& destino);
// Those of every object of the display file, in slot order.
std::vector<double> CoordenadasDe(const TCena& cena);

// Puts back what AcrescentaCoordenadas wrote, from the start of origem, and returns
// the rest; too few values throw std::invalid_argument and leave the object as it was.
std::span<const double> RestauraCoordenadas(TObjeto& objeto, std::span<const double> origem);
// Puts back what CoordenadasDe gave; a count that does not match the display file
// throws std::invalid_argument and changes nothing.
void RestauraCoordenadas(TCena& cena, std::span<const double> coordenadas);

// Whether two lists hold the same numbers: −0 and +0 count as equal, and so do two
// NaNs, so that a command whose arithmetic only flips the sign of a zero counts as
// having changed nothing.
bool MesmosValores(std::span<const double> a, std::span<const double> b);
