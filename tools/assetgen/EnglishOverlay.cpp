#include "EnglishOverlay.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace art {
namespace {

bool sameBytes(const fs::path& a, const fs::path& b) {
  std::error_code error;
  if (!fs::is_regular_file(b, error) || fs::file_size(a, error) != fs::file_size(b, error)) return false;
  std::ifstream left(a, std::ios::binary), right(b, std::ios::binary);
  return std::equal(std::istreambuf_iterator<char>(left), std::istreambuf_iterator<char>(),
                    std::istreambuf_iterator<char>(right), std::istreambuf_iterator<char>());
}

// A frame list whose atlas stays in the overlay must stay with it.
bool framesOfKeptAtlas(const fs::path& file) {
  if (file.extension() != ".plist") return false;
  fs::path atlas = file;
  atlas.replace_extension(".png");
  std::error_code error;
  return fs::exists(atlas, error);
}

}  // namespace

bool keepOnlyWhatDiffers(const std::string& overlayRoot, const std::string& baseRoot) {
  std::error_code error;
  std::vector<fs::path> files;
  for (fs::recursive_directory_iterator it(overlayRoot, error), end; !error && it != end; it.increment(error)) {
    if (it->is_regular_file()) files.push_back(it->path());
  }
  if (error) {
    std::fprintf(stderr, "vorn-assets: cannot walk %s: %s\n", overlayRoot.c_str(), error.message().c_str());
    return false;
  }
  // Pictures first, so that a frame list is judged by whether its atlas stayed.
  std::stable_partition(files.begin(), files.end(), [](const fs::path& f) { return f.extension() != ".plist"; });
  for (const fs::path& file : files) {
    const fs::path twin = fs::path(baseRoot) / fs::relative(file, overlayRoot);
    if (sameBytes(file, twin) && !framesOfKeptAtlas(file)) fs::remove(file, error);
  }
  // Deepest folders first, so that a parent emptied by its children goes as well.
  std::vector<fs::path> folders;
  for (fs::recursive_directory_iterator it(overlayRoot, error), end; !error && it != end; it.increment(error)) {
    if (it->is_directory()) folders.push_back(it->path());
  }
  for (auto folder = folders.rbegin(); folder != folders.rend(); ++folder) {
    if (fs::is_empty(*folder, error)) fs::remove(*folder, error);
  }
  return true;
}

}  // namespace art
