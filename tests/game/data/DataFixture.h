#pragma once
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

#include "Classes/data/MissionFilter.h"
#include "Classes/data/MissionManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SavedSearchPaths.h"
#include "tests/support/TempDataDir.h"

/// A fresh install: saves and databases in a temporary folder, no mission singletons yet, log
/// lines captured. Assets come from the shipped tree unless a test searches the data fixtures
/// first (tests/fixtures/data holds small enemy tables, wave scripts and stone models).
class DataFixture : public ::testing::Test {
protected:
    void SetUp() override {
    }

    void TearDown() override {
        MissionManager::purge();
        MissionFilter::purge();
        eng::AutoreleasePool::shared().drain();
    }

    void searchDataFixturesFirst() {
        std::vector<std::string> paths{std::string(VORN_TEST_FIXTURES) + "/data"};
        paths.insert(paths.end(), m_usualSearchPaths.paths().begin(), m_usualSearchPaths.paths().end());
        eng::FileUtils::shared().setSearchPaths(paths);
    }

    /// A relaunch of the game: the store is read back from its file and every singleton is new.
    void restartGame() {
        MissionManager::purge();
        MissionFilter::purge();
        eng::UserDefault::shared().reload();
    }

    static std::string fileBytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    vorn::test::TempDataDir m_dir;
    vorn::test::LogCapture m_log;

private:
    vorn::test::SavedSearchPaths m_usualSearchPaths;
};
