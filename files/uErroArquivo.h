#pragma once
#include <stdexcept>

// A file that could not be read or written; what() is the whole Portuguese message
// (UTF-8), naming the file and, for a bad file, where in it the fault is.
class TErroArquivo : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
