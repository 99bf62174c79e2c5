#pragma once
#include <string>

struct SDL_Surface;

namespace eng {

/// Writes `surface` to `path` as a PNG. False, with SDL's error text set, when the file could not
/// be opened or any of it could not be written, the last buffered bytes included (a full disk
/// shows only when the file is closed).
bool writePng(SDL_Surface* surface, const std::string& path);

}  // namespace eng
