#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/graphics/TextureCache.h"
#include "engine/io/FileUtils.h"
#include "tests/support/TempDir.h"

namespace vorn::test {

/// Maps are looked up among the tmx fixtures and in a fresh scratch folder (for maps a test
/// writes itself); log lines are captured, caches and the missing-asset count start empty.
class TmxTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::FileUtils::shared().setSearchPaths({std::string(VORN_TEST_FIXTURES) + "/tmx", scratch.path().string()});
        eng::resetMissingAssetCount();
        logLines().clear();
        eng::setLogSink(&recordLine);
    }
    void TearDown() override {
        eng::setLogSink(nullptr);
        eng::TextureCache::shared().removeAllTextures();
        eng::AutoreleasePool::shared().drain();
        eng::FileUtils::shared().setSearchPaths({});
    }

    void writeScratch(const std::string& name, const std::string& text) {
        FILE* file = std::fopen(scratch.file(name).c_str(), "wb");
        ASSERT_NE(file, nullptr);
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
    }
    static long linesContaining(const std::string& text) {
        return std::count_if(logLines().begin(), logLines().end(),
                             [&text](const std::string& line) { return line.find(text) != std::string::npos; });
    }
    static const std::vector<std::string>& capturedLines() { return logLines(); }
    /// Every captured line, one per line of text, for failure messages.
    static std::string capturedText() {
        std::string text;
        for (const std::string& line : logLines()) text += line + "\n";
        return text;
    }

    TempDir scratch;

private:
    static std::vector<std::string>& logLines() {
        static std::vector<std::string> lines;
        return lines;
    }
    static void recordLine(const std::string& line) { logLines().push_back(line); }
};

}  // namespace vorn::test
