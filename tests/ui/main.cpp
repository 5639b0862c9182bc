#include <QApplication>
#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The widgets need an application object for the whole run, and the tests run
// headless (test discovery starts this program without ctest's environment).
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacao(argc, argv);
    // The recent files that the tests open go into a folder of the run, not the user's.
    const QTemporaryDir configuracao;
    for (const QSettings::Format formato : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(formato, QSettings::UserScope, configuracao.path());
    QLocale::setDefault(QLocale::c());  // tests that type decimal commas set their own
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
