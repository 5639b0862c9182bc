#pragma once
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QListWidget>
#include <QStringList>
#include <ostream>
#include <string>

#include "tests/ui/uRetratoCena.h"
#include "ui/uGrupoOpcoes.h"
#include "ui/uMain.h"

// Everything a user can tell of the scene in the main window, down to the bits of
// every coordinate: what undoing must give back exactly.
struct TEstadoCena {
    std::string Cena;  // the scene's portrait: objects, coordinates' bits, window, projection
    QStringList Lista;
    int Projecao;        // the item checked in RadioGroup1
    std::size_t Imagem;  // a hash of the picture's pixels

    bool operator==(const TEstadoCena&) const = default;
};

inline TEstadoCena EstadoDe(TFormMain& form, const QImage& imagem) {
    TEstadoCena estado{RetratoCena::Retrato(form.Cena()), {}, 0, 0};
    auto& lista = *form.findChild<QListWidget*>(QStringLiteral("ListDisplayFile"));
    for (int i = 0; i < lista.count(); ++i) estado.Lista << lista.item(i)->text();
    estado.Projecao = ItemSelecionado(*form.findChild<QGroupBox*>(QStringLiteral("RadioGroup1")));
    estado.Imagem = qHashBits(imagem.constBits(), static_cast<std::size_t>(imagem.sizeInBytes()));
    return estado;
}

inline void PrintTo(const TEstadoCena& estado, std::ostream* saida) {
    *saida << estado.Cena << "list " << estado.Lista.join(QStringLiteral(" ")).toStdString() << ", choice "
           << estado.Projecao << ", picture hash " << estado.Imagem;
}
