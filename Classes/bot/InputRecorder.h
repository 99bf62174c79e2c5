#pragma once
#include <fstream>
#include <string>

#include "Classes/bot/InputEvent.h"

/// Writes a run's own input as an input script (see InputScript): the seed first, then one line
/// per event as it happens, flushed at once so that a run that ends badly keeps what it did.
class InputRecorder {
public:
    /// Opens (and truncates) `path` and writes the seed line. Check `isOpen`.
    InputRecorder(const std::string& path, long seed);
    bool isOpen() const { return m_file.is_open() && m_file.good(); }
    void record(const InputEvent& event);

private:
    std::ofstream m_file;
};
