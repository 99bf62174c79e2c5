/*
 * Gives a fuzzer a per-process folder for its input and clears the engine's shared state between
 * runs. The first call of folder(), direct or through write(), runs makeFolder() once, which also
 * sets the search paths, the writable path and the log sink. A run then goes from write() through
 * the reader under test, perhaps draw(), to reset().
 */
#include "fuzz/FuzzInput.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include <unistd.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/Geometry.h"
#include "engine/core/Node.h"
#include "engine/graphics/AnimationCache.h"
#include "engine/graphics/NullRenderer.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/TextureCache.h"
#include "engine/io/FileUtils.h"

namespace vorn::fuzz {
namespace {

void dropLine(const std::string&) {}

std::string makeFolder() {
    std::error_code error;
    // A memory-backed folder where there is one: every run writes a file.
    const std::filesystem::path shm = "/dev/shm";
    // With an error code, is_directory answers false instead of throwing, so a system without that
    // folder uses the temporary one.
    const std::filesystem::path base =
        std::filesystem::is_directory(shm, error) ? shm : std::filesystem::temp_directory_path();
    // The process id keeps fuzzers running side by side out of each other's files.
    const std::filesystem::path folder = base / ("vorn-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder, error);
    eng::FileUtils::shared().setSearchPaths({VORN_GENERATED_ASSETS, VORN_SOURCE_ASSETS});
    eng::FileUtils::shared().setWritablePath(folder.string());
    eng::setLogSink(&dropLine);
    return folder.string();
}

}  // namespace

const std::string& FuzzInput::folder() {
    static const std::string folder = makeFolder();
    return folder;
}

void FuzzInput::searchFolderFirst() {
    // The argument folder() is evaluated before the call, so on first use these paths replace the
    // ones makeFolder() sets, not the reverse.
    eng::FileUtils::shared().setSearchPaths({folder(), VORN_GENERATED_ASSETS, VORN_SOURCE_ASSETS});
}

std::string FuzzInput::write(const std::uint8_t* data, std::size_t size, const std::string& fileName) {
    const std::string path = folder() + "/" + fileName;
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    // Truncating keeps the tail of a longer earlier input from following a shorter one.
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), size);
    return path;
}

void FuzzInput::removeFiles() {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder(), error)) {
        std::filesystem::remove_all(entry, error);
    }
}

void FuzzInput::reset() {
    removeFiles();
    // Autoreleased objects are let go before the caches they may draw on are emptied.
    eng::AutoreleasePool::shared().drain();
    eng::TextureCache::shared().removeAllTextures();
    eng::SpriteFrameCache::shared().removeAllSpriteFrames();
    eng::AnimationCache::shared().removeAllAnimations();
    eng::forgetLoggedOnceLines();
    eng::resetMissingAssetCount();
}

void FuzzInput::draw(eng::Node& node) {
    eng::NullRenderer renderer;
    renderer.beginFrame();
    node.visit(renderer, eng::AffineTransform::identity());
    renderer.endFrame();
}

}  // namespace vorn::fuzz
