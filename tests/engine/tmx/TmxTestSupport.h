#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/graphics/TextureCache.h"
#include "engine/io/FileUtils.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace vorn::test {

/// Maps are looked up among the tmx fixtures and in a fresh scratch folder (for maps a test
/// writes itself); log lines are captured, caches and the missing-asset count start empty.
class TmxTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::FileUtils::shared().setSearchPaths({std::string(VORN_TEST_FIXTURES) + "/tmx", scratch.path().string()});
        eng::resetMissingAssetCount();
    }
    void TearDown() override {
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

    TempDir scratch;
    LogCapture log;
};

}  // namespace vorn::test
