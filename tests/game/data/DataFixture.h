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
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"
#include "tests/support/TempDir.h"

/// A fresh install: saves and databases in a temporary folder, no mission singletons yet, log
/// lines captured. Assets come from the shipped tree unless a test searches the data fixtures
/// first (tests/fixtures/data holds small enemy tables, wave scripts and stone models).
class DataFixture : public ::testing::Test {
protected:
    void SetUp() override {
        m_searchPaths = eng::FileUtils::shared().getSearchPaths();
        eng::FileUtils::shared().setWritablePath(m_dir.path().string());
        eng::UserDefault::shared().reload();
        logLines().clear();
        eng::setLogSink([](const std::string& line) { logLines().push_back(line); });
    }

    void TearDown() override {
        MissionManager::purge();
        MissionFilter::purge();
        eng::AutoreleasePool::shared().drain();
        eng::setLogSink(nullptr);
        eng::FileUtils::shared().setSearchPaths(m_searchPaths);
        eng::FileUtils::shared().setWritablePath("");
        eng::UserDefault::shared().reload();
    }

    void searchDataFixturesFirst() {
        std::vector<std::string> paths{std::string(VORN_TEST_FIXTURES) + "/data"};
        paths.insert(paths.end(), m_searchPaths.begin(), m_searchPaths.end());
        eng::FileUtils::shared().setSearchPaths(paths);
    }

    /// A relaunch of the game: the store is read back from its file and every singleton is new.
    void restartGame() {
        MissionManager::purge();
        MissionFilter::purge();
        eng::UserDefault::shared().reload();
    }

    static std::vector<std::string>& logLines() {
        static std::vector<std::string> lines;
        return lines;
    }
    bool loggedLineContaining(const std::string& text) const {
        for (const std::string& line : logLines())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    static std::string fileBytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    vorn::test::TempDir m_dir;

private:
    std::vector<std::string> m_searchPaths;
};
