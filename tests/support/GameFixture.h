#pragma once
#include "Classes/shell/Singleton.h"
#include "engine/io/UserDefault.h"
#include "tests/support/HeadlessFixture.h"
#include "tests/support/SavedSearchPaths.h"
#include "tests/support/TempDataDir.h"

namespace vorn::test {

/// A freshly started game as far as its code can tell: the headless director, saves and
/// databases in a temporary folder, and none of the game's singletons made yet (each test makes
/// the ones it touches and they are all purged afterwards). Search paths are put back afterwards.
class GameFixture : public HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        purgeEverySingleton();
    }

    void TearDown() override {
        purgeEverySingleton();
        HeadlessFixture::TearDown();
    }

    /// A relaunch of the game: the store is read back from its file and every singleton is new.
    void restartGame() {
        purgeEverySingleton();
        eng::UserDefault::shared().reload();
    }

    TempDataDir m_dir;
    SavedSearchPaths m_usualSearchPaths;
};

}  // namespace vorn::test
