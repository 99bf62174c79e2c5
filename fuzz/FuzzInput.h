#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace eng {
class Node;
}

namespace vorn::fuzz {

/// Hands a fuzzer's bytes to a reader as the file the game would read. The first use sets the
/// engine up: assets found in the build's generated folder and in assets/ (so that a layout or a
/// frame list finds the real pictures it names), a writable directory of the process's own, log
/// lines dropped (they would slow every run down and bury the sanitizers' reports).
class FuzzInput {
public:
    /// Writes the bytes to `fileName` (it may name subfolders) in the process's folder, replacing
    /// what was there; the full path.
    static std::string write(const std::uint8_t* data, std::size_t size, const std::string& fileName);
    /// The process's folder, also the writable directory.
    static const std::string& folder();
    /// Looks names up in the process's folder before the real assets, so that an input written
    /// there under an asset's name stands in for it.
    static void searchFolderFirst();
    /// Removes the files of the folder (the inputs and what the readers wrote), caches kept.
    static void removeFiles();
    /// Forgets what the last input left behind: the files of the folder, the autoreleased
    /// objects, the logged-once lines and the texture, frame and animation caches.
    static void reset();
    /// Draws the node and its children once, as a frame would (nothing reaches a screen).
    static void draw(eng::Node& node);
};

}  // namespace vorn::fuzz
