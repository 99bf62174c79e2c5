/*
 * Finds asset files by trying the search folders in order, and reads whole files into strings or
 * byte vectors. Names go through fullPathForFilename, whose empty result for a missing file makes
 * readWholeFile return false. Search folders are stored with a closing slash, so paths are built
 * by plain joining. The code also picks and creates the writable folder and can rename a file out
 * of the way.
 */
#include "engine/io/FileUtils.h"

#include <SDL.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/base/Log.h"

namespace fs = std::filesystem;

namespace eng {
namespace {

// An empty folder stays empty, meaning none; a slash would turn it into the root.
std::string withTrailingSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

// Folders are kept absolute: a name found in a relative folder would be looked up again
// relative to every search folder by whoever reads the full path it was given.
std::string absoluteFolder(const std::string& folder) {
    if (folder.empty()) return folder;
    std::error_code error;
    const fs::path absolute = fs::absolute(folder, error);
    // Normalising works on the text alone: /game/run/../assets becomes /game/assets/. If no
    // absolute path can be had, the folder is kept as given.
    return withTrailingSlash(error ? folder : absolute.lexically_normal().string());
}

bool exists(const std::string& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

std::function<void(const std::string&)>& readWatcher() {
    static std::function<void(const std::string&)> watcher;
    return watcher;
}

// Leaves `out` empty on every failure, a read cut short included. An empty file is a success with
// empty output. The watcher hears only of reads that succeeded.
template <class Container>
bool readWholeFile(const std::string& path, Container& out) {
    out.clear();
    std::error_code error;
    if (path.empty() || !fs::is_regular_file(path, error)) return false;
    // Opened at the end, so that tellg gives the size.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) return false;
    const std::streamoff size = file.tellg();
    if (size < 0) return false;
    out.resize(static_cast<std::size_t>(size));
    file.seekg(0);
    // The size test also keeps &out[0] from being taken on an empty vector.
    if (size > 0 && !file.read(reinterpret_cast<char*>(&out[0]), size)) {
        out.clear();
        return false;
    }
    if (readWatcher()) readWatcher()(path);
    return true;
}

// The platform's per-user folder for this game; asked once because SDL creates it on every call.
const std::string& platformPreferenceFolder() {
    static const std::string folder = [] {
        char* path = SDL_GetPrefPath("vorn", "vorn");
        if (!path) {
            log("FileUtils: no preference folder (%s); saving in the working directory", SDL_GetError());
            return std::string("./");
        }
        // SDL allocated the path, so it is copied and then given back with SDL_free.
        std::string result(path);
        SDL_free(path);
        return result;
    }();
    return folder;
}

std::string timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

void ensureFolder(const std::string& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) logOnce("FileUtils: cannot create the writable folder " + folder + ": " + error.message());
}

}  // namespace

FileUtils& FileUtils::shared() {
    static FileUtils instance;
    return instance;
}

// The order matters: a name present in both folders is taken from the first.
FileUtils::FileUtils() { setSearchPaths({VORN_GENERATED_ASSETS, VORN_SOURCE_ASSETS}); }

void FileUtils::setSearchPaths(std::vector<std::string> folders) {
    m_searchPaths.clear();
    for (auto& folder : folders) addSearchPath(std::move(folder));
}

void FileUtils::addSearchPath(std::string folder) {
    if (folder.empty()) return;
    m_searchPaths.push_back(absoluteFolder(folder));
}

void FileUtils::setOverlayFolder(std::string subfolder) { m_overlayFolder = withTrailingSlash(std::move(subfolder)); }

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return {};
    if (fs::path(name).is_absolute()) return exists(name) ? name : std::string();
    // Folder order outranks the overlay. With folders A/ and B/ and overlay hd/, x.png is tried as
    // A/hd/x.png, A/x.png, B/hd/x.png, then B/x.png.
    for (const auto& folder : m_searchPaths) {
        if (!m_overlayFolder.empty()) {
            std::string overlaid = folder + m_overlayFolder + name;
            if (exists(overlaid)) return overlaid;
        }
        std::string candidate = folder + name;
        if (exists(candidate)) return candidate;
    }
    return {};
}

// Only joins text and does not check that the file exists: ../img/t.png named in maps/a.txt gives
// img/t.png, still a relative name to be searched for.
std::string FileUtils::fullPathFromRelativeFile(const std::string& name, const std::string& relativeToFile) const {
    if (name.empty() || fs::path(name).is_absolute()) return name;
    const fs::path folder = fs::path(relativeToFile).parent_path();
    if (folder.empty()) return name;
    return (folder / name).lexically_normal().string();
}

bool FileUtils::readText(const std::string& name, std::string& out) const {
    return readWholeFile(fullPathForFilename(name), out);
}

bool FileUtils::readTextAtPath(const std::string& path, std::string& out) { return readWholeFile(path, out); }

void FileUtils::setReadWatcher(std::function<void(const std::string& path)> watcher) { readWatcher() = std::move(watcher); }

bool FileUtils::readBytes(const std::string& name, std::vector<unsigned char>& out) const {
    return readWholeFile(fullPathForFilename(name), out);
}

std::string FileUtils::setAside(const std::string& path, std::string& error) {
    const std::string base = path + ".corrupt-" + timestamp();
    std::string keptAs = base;
    // The timestamp counts whole seconds, so two files set aside in the same second would share a
    // name; later ones get -2, -3 and so on, because a rename may replace an existing file.
    for (int suffix = 2; exists(keptAs); ++suffix) keptAs = base + "-" + std::to_string(suffix);
    std::error_code failure;
    fs::rename(path, keptAs, failure);
    if (!failure) return keptAs;
    error = failure.message();
    return std::string();
}

std::string FileUtils::getWritablePath() const {
    std::string folder = m_writableOverride;
    // The override comes first, then the environment variable, then the platform's folder. A
    // variable set to nothing counts as not set.
    if (folder.empty()) {
        const char* fromEnvironment = std::getenv("VORN_DATA_DIR");
        folder = fromEnvironment && *fromEnvironment ? fromEnvironment : platformPreferenceFolder();
    }
    folder = absoluteFolder(folder);
    ensureFolder(folder);
    return folder;
}

void FileUtils::setWritablePath(const std::string& folder) {
    // Made absolute now, so a later change of working directory does not move it. An empty folder
    // clears the override.
    m_writableOverride = absoluteFolder(folder);
    if (!m_writableOverride.empty()) ensureFolder(m_writableOverride);
}

}  // namespace eng
