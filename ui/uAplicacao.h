#pragma once
#include <QApplication>
#include <memory>

// The application object. With a window platform and no display to open, Qt ends
// the process (abort, after several lines of its own); instead, one line on standard
// error says that the window needs a display, and the program exits with 1. What Qt
// says while the platform starts is passed on once it has started.
std::unique_ptr<QApplication> CriaAplicacao(int& argc, char** argv);
