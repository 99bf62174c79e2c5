#pragma once
#include <functional>
#include <string>
#include <vector>

namespace eng {

/// Finds assets along an ordered list of search folders and owns the writable directory
/// where saves live. Names are relative asset names ("maps/scheme1/map1_1.tmx") or absolute paths.
class FileUtils {
public:
    static FileUtils& shared();

    /// Replaces the search folders (the host's `--assets DIR`); earlier folders win.
    /// Each folder is kept absolute (a relative one is taken from the working directory of
    /// this call) with a trailing '/'.
    void setSearchPaths(std::vector<std::string> folders);
    /// Appends one folder, searched after the existing ones.
    void addSearchPath(std::string folder);
    const std::vector<std::string>& getSearchPaths() const { return m_searchPaths; }
    /// A subfolder ("lang/en/") looked in before each search folder itself, so that the files
    /// it holds stand in for their namesakes (a language's pictures); empty for none.
    void setOverlayFolder(std::string subfolder);
    const std::string& getOverlayFolder() const { return m_overlayFolder; }

    /// The first existing search-folder path of the name; empty when no folder holds it.
    /// An absolute name is returned as given when it exists, empty otherwise.
    std::string fullPathForFilename(const std::string& name) const;
    /// `name` taken relative to the folder of `relativeToFile` (a pack naming its sheets).
    /// Pure path arithmetic: the result is an asset name when `relativeToFile` is one,
    /// a full path when it is one. Absolute names pass through.
    std::string fullPathFromRelativeFile(const std::string& name, const std::string& relativeToFile) const;
    bool isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }

    /// Reads the whole file found for the name. False, and `out` emptied, when it is missing or
    /// unreadable; these do not log, the caller reports what the file was for.
    bool readText(const std::string& name, std::string& out) const;
    bool readBytes(const std::string& name, std::vector<unsigned char>& out) const;
    /// Reads the file at `path` itself, never looked up in the search folders: saves in the
    /// writable directory are no assets.
    static bool readTextAtPath(const std::string& path, std::string& out);
    /// Told the path of every file read whole from then on (benchmarks gather the files a step
    /// reads, to time reading those bytes alone); empty for none.
    static void setReadWatcher(std::function<void(const std::string& path)> watcher);

    /// Moves an unreadable save file out of the way, to a free name next to it:
    /// "<path>.corrupt-<YYYYMMDD-HHMMSS>", then "-2", "-3", ... so no earlier copy is overwritten.
    /// The new path; empty, with `error` set, when the file cannot be moved.
    static std::string setAside(const std::string& path, std::string& error);

    /// The absolute directory for saves, ending with '/', created when missing. In order of
    /// precedence: `setWritablePath`, the environment variable VORN_DATA_DIR (relative to the
    /// working directory), the platform's preference folder.
    std::string getWritablePath() const;
    /// Points saves at `folder` (the host's `--data-dir`, tests' temporary folders), made
    /// absolute from the working directory of this call; an empty folder goes back to the default.
    void setWritablePath(const std::string& folder);

private:
    FileUtils();

    std::vector<std::string> m_searchPaths;
    std::string m_overlayFolder;
    std::string m_writableOverride;
};

}  // namespace eng
