#pragma once
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

#include "model/uReta.h"
#include "tests/apoio/uGeometria.h"
#include "tests/ui/uImagemTeste.h"
#include "tests/ui/uTesteUi.h"
#include "ui/uMain.h"
#include "ui/uViewPort.h"

// A main window freshly started, shown, with its controls by name.
class FormMainTeste : public ::testing::Test {
protected:
    FormMainTeste() : form_(std::make_unique<TFormMain>()) { form_->show(); }

    TFormMain& Form() { return *form_; }
    TCena& Cena() { return form_->Cena(); }

    // The main window's own controls lie inside GroupBox1 (its dialogs have
    // controls of the same names).
    template <class T>
    T& DoMenu(const QString& nome) {
        return TesteUi::Controle<T>(TesteUi::Controle<QGroupBox>(*form_, QStringLiteral("GroupBox1")), nome);
    }
    void Clica(const QString& nome) { TesteUi::Clica(DoMenu<QPushButton>(nome)); }
    // Clicks the button and returns the messages it showed.
    std::vector<std::string> ClicaVendo(const QString& nome) {
        return TesteUi::Mensagens([&] { Clica(nome); });
    }

    QListWidget& Lista() { return DoMenu<QListWidget>(QStringLiteral("ListDisplayFile")); }
    QStringList LinhasDaLista() {
        QStringList linhas;
        for (int i = 0; i < Lista().count(); ++i) linhas << Lista().item(i)->text();
        return linhas;
    }
    // Selects a line of the list as the user does, with a click.
    void SelecionaLinha(int linha) {
        QListWidget& lista = Lista();
        QTest::mouseClick(lista.viewport(), Qt::LeftButton, {}, lista.visualItemRect(lista.item(linha)).center());
        ASSERT_TRUE(lista.item(linha)->isSelected());
    }

    ViewPort& Viewport() { return TesteUi::Controle<ViewPort>(*form_, QStringLiteral("ViewPort")); }
    // What the viewport shows.
    QImage Imagem() { return Viewport().grab().toImage().convertToFormat(QImage::Format_RGB32); }
    std::vector<QPoint> PixelsVerdes() { return ImagemTeste::PixelsDaCor(Imagem(), ImagemTeste::Verde); }

    // A mark in the picture that only a redraw removes.
    void MarcaSentinela() {
        Viewport().Imagem().setPixel(Sentinela, qRgb(255, 0, 255));
        Viewport().update();
    }
    bool Redesenhou() { return Imagem().pixel(Sentinela) != qRgb(255, 0, 255); }

    TReta& Reta(int slot) { return dynamic_cast<TReta&>(Cena().DisplayFile(slot)); }

    // Appends an object as the add command does, then refreshes list and picture.
    void Adiciona(std::unique_ptr<TObjeto> objeto) {
        Cena().Adicionar(std::move(objeto));
        form_->AtualizaLista();
        form_->Redesenha();
    }

    static constexpr QPoint Sentinela{2, 2};

private:
    std::unique_ptr<TFormMain> form_;
};
