#pragma once
#include <QString>
#include <memory>
#include <vector>

class TCena;
class TObjeto;

// Whether the file is a model to import (its suffix is .obj, in any case) rather
// than a scene to open.
bool EModeloObj(const QString& caminho);

// Appends an imported model's objects to the display file, placed as the add command
// places what the user types: in perspective mode they are pushed back by Distancia,
// like everything already there; in parallel mode their coordinates stay as read.
void ImportaModelo(std::vector<std::unique_ptr<TObjeto>> objetos, TCena& cena);
