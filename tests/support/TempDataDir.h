#pragma once
#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"
#include "tests/support/TempDir.h"

namespace vorn::test {

/// A fresh install's data folder: a temporary directory that is the game's writable folder
/// while it lives, with the saved store read from it (so it starts empty). When it goes away the
/// store moves to a shared scratch folder, never the player's real one, so no saves leak into
/// the next test and no test reads or writes a real profile.
class TempDataDir : public TempDir {
public:
    TempDataDir() {
        eng::FileUtils::shared().setWritablePath(path().string());
        eng::UserDefault::shared().reload();
    }
    ~TempDataDir() {
        eng::FileUtils::shared().setWritablePath((std::filesystem::temp_directory_path() / "vorn-test-idle").string());
        eng::UserDefault::shared().reload();
    }
};

}  // namespace vorn::test
