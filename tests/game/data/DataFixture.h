#pragma once
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

#include "Classes/data/MissionFilter.h"
#include "Classes/data/MissionManager.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"
#include "tests/support/GameFixture.h"
#include "tests/support/LogCapture.h"

/// A fresh install (see GameFixture) with its log lines captured. Assets come from the shipped
/// tree unless a test searches the data fixtures first (tests/fixtures/data holds small enemy
/// tables, wave scripts and stone models).
class DataFixture : public vorn::test::GameFixture {
protected:
    void searchDataFixturesFirst() {
        std::vector<std::string> paths{std::string(VORN_TEST_FIXTURES) + "/data"};
        paths.insert(paths.end(), m_usualSearchPaths.paths().begin(), m_usualSearchPaths.paths().end());
        eng::FileUtils::shared().setSearchPaths(paths);
    }

    static std::string fileBytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    vorn::test::LogCapture m_log;
};
