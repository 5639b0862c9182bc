/*
 * Makes the fonts and text colours of the forms and sets them on widgets. The bold font is derived
 * from the form's font, so both share one family, and PintaTexto colours single controls and group
 * titles alike. DestacaTituloGrupo depends on its order: it pins the children first and changes
 * the box afterwards.
 */
#include "ui/uEstilo.h"

#include <QGroupBox>
#include <QPalette>
#include <QWidget>

namespace Estilo {

namespace {

QFont FonteNegrito(int alturaPixels) {
    QFont fonte = FonteFormulario();
    fonte.setPixelSize(alturaPixels);
    fonte.setBold(true);
    return fonte;
}

void PintaTexto(QPalette& paleta, const QColor& cor) {
    // The role a widget draws its text with depends on its kind: labels use WindowText, edit boxes
    // Text, buttons ButtonText.
    for (QPalette::ColorRole papel : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        paleta.setColor(papel, cor);
}

}  // namespace

QFont FonteFormulario() {
    QFont fonte(QStringLiteral("Liberation Sans"));
    fonte.setPixelSize(AlturaFonte);
    fonte.setBold(false);
    fonte.setItalic(false);
    return fonte;
}

void AplicaFonteFormulario(QWidget& formulario) { formulario.setFont(FonteFormulario()); }

void AplicaFonteDestacada(QWidget& controle, const QColor& cor, int alturaPixels) {
    controle.setFont(FonteNegrito(alturaPixels));
    // Without a valid colour no palette is set, so the control goes on inheriting its parent's.
    if (cor.isValid()) {
        QPalette paleta = controle.palette();
        PintaTexto(paleta, cor);
        controle.setPalette(paleta);
    }
}

void DestacaTituloGrupo(QGroupBox& grupo, const QColor& cor) {
    // A font or palette set on the box would flow into its controls; those that
    // have none of their own are pinned, every attribute, to what they show now.
    QFont fonteDosControles = grupo.font();
    fonteDosControles.setResolveMask(QFont::AllPropertiesResolved);
    QPalette paletaDosControles = grupo.palette();
    // With all bits set, Qt takes every role from this palette and none from the box.
    paletaDosControles.setResolveMask(~QPalette::ResolveMask(0));
    for (QWidget* controle : grupo.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!controle->testAttribute(Qt::WA_SetFont)) controle->setFont(fonteDosControles);
        if (!controle->testAttribute(Qt::WA_SetPalette)) controle->setPalette(paletaDosControles);
    }
    grupo.setFont(FonteNegrito(AlturaFonte));
    QPalette paleta = grupo.palette();
    PintaTexto(paleta, cor);
    grupo.setPalette(paleta);
}

}  // namespace Estilo
