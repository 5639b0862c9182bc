#pragma once
#include <QString>
#include <memory>
#include <optional>
#include <vector>

class TCena;
class TObjeto;

// Whether the file is a model to import (its suffix is .obj, in any case) rather
// than a scene to open.
bool EModeloObj(const QString& caminho);

// Appends an imported model's objects to the display file. When ajustar, they are
// first fitted into the window together (AjusteNaWindow: centred, about 90 % of it,
// the nearest point at Z = 0); then they are placed as the add command places what
// the user types: in perspective mode they are pushed back by Distancia, like
// everything already there; in parallel mode their coordinates stay as they are.
// Gives the fit's scale; none when not fitted (not asked, or no finite point).
std::optional<double> ImportaModelo(std::vector<std::unique_ptr<TObjeto>> objetos, TCena& cena, bool ajustar);
