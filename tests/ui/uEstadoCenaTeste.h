#pragma once
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QListWidget>
#include <QStringList>
#include <array>
#include <bit>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "ui/uGrupoOpcoes.h"
#include "ui/uMain.h"
#include "viewing/uCoordenadas.h"

// Everything a user can tell of the scene in the main window, down to the bits of
// every coordinate: what undoing must give back exactly.
struct TEstadoCena {
    std::vector<std::string> Objetos;        // the class, kind tag and name of each slot
    std::vector<std::uint64_t> Coordenadas;  // every coordinate's bits, in slot order
    std::array<std::uint64_t, 4> Window;
    bool Perspectiva;
    std::uint64_t Distancia;
    QStringList Lista;
    int Projecao;  // the item checked in RadioGroup1
    std::size_t Imagem;  // a hash of the picture's pixels

    bool operator==(const TEstadoCena&) const = default;
};

inline std::uint64_t Bits(double valor) { return std::bit_cast<std::uint64_t>(valor); }

inline TEstadoCena EstadoDe(TFormMain& form, const QImage& imagem) {
    TCena& cena = form.Cena();
    TEstadoCena estado;
    for (int slot = 1; slot <= cena.NumObjetos(); ++slot) {
        const TObjeto& objeto = cena.DisplayFile(slot);
        estado.Objetos.push_back(std::string(typeid(objeto).name()) + " " + objeto.Tipo + "(" + objeto.Nome + ")");
    }
    for (double v : CoordenadasDe(cena)) estado.Coordenadas.push_back(Bits(v));
    const TWindow& w = cena.Window();
    estado.Window = {Bits(w.GetXwMin()), Bits(w.GetXwMax()), Bits(w.GetYwMin()), Bits(w.GetYwMax())};
    estado.Perspectiva = cena.Perspectiva;
    estado.Distancia = Bits(cena.Distancia);
    auto& lista = *form.findChild<QListWidget*>(QStringLiteral("ListDisplayFile"));
    for (int i = 0; i < lista.count(); ++i) estado.Lista << lista.item(i)->text();
    estado.Projecao = ItemSelecionado(*form.findChild<QGroupBox*>(QStringLiteral("RadioGroup1")));
    estado.Imagem = qHashBits(imagem.constBits(), static_cast<std::size_t>(imagem.sizeInBytes()));
    return estado;
}

// Where two states differ, for the failure message.
inline void PrintTo(const TEstadoCena& estado, std::ostream* saida) {
    *saida << estado.Objetos.size() << " objects, " << estado.Coordenadas.size() << " coordinates (hash "
           << qHashRange(estado.Coordenadas.begin(), estado.Coordenadas.end()) << "), window "
           << std::bit_cast<double>(estado.Window[0]) << ".." << std::bit_cast<double>(estado.Window[1]) << " x "
           << std::bit_cast<double>(estado.Window[2]) << ".." << std::bit_cast<double>(estado.Window[3])
           << (estado.Perspectiva ? ", perspective " : ", parallel ") << std::bit_cast<double>(estado.Distancia)
           << ", list " << estado.Lista.join(QStringLiteral(" ")).toStdString() << ", choice " << estado.Projecao
           << ", picture hash " << estado.Imagem;
}
