#pragma once
#include <QObject>
#include <QRect>
#include <cstdint>
#include <optional>

#include "model/uObjeto.h"
#include "viewing/uClasse.h"

class QCheckBox;
class QPushButton;
class QTabWidget;
class QWidget;

// The entry dialog's colour controls: "Cor…" (ButtonCor) for the line colour of an
// object of any kind and, for the polygon page, "Preencher" (CheckBoxPreencher) with
// "Cor do preenchimento…" (ButtonCorPreenchimento), below the pages (the polygon's
// grid fills its page) and enabled while the polygon page is the current one. Each button asks with a
// QColorDialog and shows the colour chosen as a swatch; with none chosen the object
// keeps its kind's own colours. What was chosen stays from one showing to the next.
class TCoresObjeto : public QObject {
    Q_OBJECT
public:
    // The fill of a polygon whose user checked "Preencher" without choosing a colour.
    static constexpr std::uint32_t PreenchimentoPadrao = 0xC0C0C0;

    // The controls, children of the dialog at these places.
    TCoresObjeto(QWidget& dialogo, QRect botaoCor, QTabWidget& paginas, const QWidget& paginaPoligono, QRect preencher,
                 QRect botaoPreenchimento);

    // The colours for an object of the kind: the line's, and a polygon's fill while
    // "Preencher" is checked.
    TAparencia Aparencia(TClasse classe) const;
    // Shows an object's colours, for editing it.
    void Mostra(const TAparencia& aparencia);
    // What the colour dialogs give back.
    void DefineTraco(std::uint32_t rgb);
    void DefinePreenchimento(std::uint32_t rgb);

private:
    void Escolhe(std::optional<std::uint32_t>& cor, QPushButton& botao, const QString& titulo);
    static void MostraCor(QPushButton& botao, const std::optional<std::uint32_t>& cor);

    QPushButton* botaoCor_;
    QCheckBox* preencher_;
    QPushButton* botaoPreenchimento_;
    std::optional<std::uint32_t> traco_, preenchimento_;
};
