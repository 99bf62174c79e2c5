#pragma once
#include <string>
#include <vector>

#include "engine/io/FileUtils.h"

namespace vorn::test {

/// Puts the asset search paths and their overlay folder back, when it goes away, as they were when it was made: a test
/// that points the game at its own folders holds one so that the next test finds the usual assets.
class SavedSearchPaths {
public:
    SavedSearchPaths()
        : m_paths(eng::FileUtils::shared().getSearchPaths()), m_overlay(eng::FileUtils::shared().getOverlayFolder()) {}
    ~SavedSearchPaths() {
        eng::FileUtils::shared().setSearchPaths(m_paths);
        eng::FileUtils::shared().setOverlayFolder(m_overlay);
    }
    SavedSearchPaths(const SavedSearchPaths&) = delete;
    SavedSearchPaths& operator=(const SavedSearchPaths&) = delete;

    /// The paths as they were, to search after a test's own folders.
    const std::vector<std::string>& paths() const { return m_paths; }

private:
    std::vector<std::string> m_paths;
    std::string m_overlay;
};

}  // namespace vorn::test
