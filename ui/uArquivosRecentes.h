#pragma once
#include <QObject>
#include <QStringList>
#include <functional>

class QMenu;

// "Arquivo → Abrir recente": the latest scenes and models opened, saved or imported,
// newest first, kept across runs in the settings (QSettings of "QTZ8270", "qtz8270").
// Choosing one that is no longer there says so and takes it off the list.
class TArquivosRecentes : public QObject {
    Q_OBJECT
public:
    static constexpr int Maximo = 8;

    // The submenu, named MenuRecentes, goes into menu; abre opens a file that is there.
    TArquivosRecentes(QMenu& menu, std::function<void(const QString&)> abre);

    // The file, by its absolute path, to the top of the list.
    void Acrescenta(const QString& caminho);
    QStringList Lista() const;

private:
    void Grava(const QStringList& lista);
    void PreencheMenu();
    void Escolhe(const QString& caminho);

    QMenu* menu_;
    std::function<void(const QString&)> abre_;
};
