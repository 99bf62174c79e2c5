// Runs the game on a copy of its assets with one file replaced by a file that once crashed, hung
// or exhausted a reader: the run must end as usual and say once what was wrong with the file.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>

#include "tests/support/ProgramRun.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;

namespace vorn::test {
namespace {

fs::path fixtures() { return VORN_TEST_FIXTURES; }

// Links to every file below `from`, in the same folders below `into`; existing links are replaced.
void linkTree(const fs::path& from, const fs::path& into) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(from)) {
        const fs::path target = into / fs::relative(entry.path(), from);
        if (entry.is_directory()) {
            fs::create_directories(target);
        } else {
            fs::remove(target);
            fs::create_symlink(fs::absolute(entry.path()), target);
        }
    }
}

// Every asset the game reads (generated ones win, as in the game's own search order), with
// `replaced` a copy of `badFile` instead.
void plantAssets(const fs::path& into, const std::string& replaced, const std::string& badFile) {
    linkTree(fixtures().parent_path().parent_path() / "assets", into);
    linkTree(inBuildTree("assets"), into);
    fs::remove(into / replaced);
    fs::copy_file(fixtures() / "bad-files" / badFile, into / replaced);
}

long occurrences(const std::string& text, const std::string& part) {
    long count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

struct BadFile {
    const char* file;      // in tests/fixtures/bad-files
    const char* replaces;  // an asset the first frames read
    const char* line;      // what the game says about it
    const char* flags = "";  // what brings the game to read it
    int frames = 5;
};

const BadFile kBadFiles[] = {
    {"nulkey.bplist", "effects/effects.plist",
     "property list (dictionary key holds a NUL byte): effects/effects.plist"},
    {"hang.png", "effects/effects.png", "image (PNG chunk longer than the file): effects/effects.png"},
    {"xcf-huge.png", "effects/effects.png", "image (not a PNG file): effects/effects.png"},
    {"huge2.png", "effects/effects.png", "image (not a PNG file): effects/effects.png"},
    {"charmap-oom.bin", "effects/effects.png", "image (not a PNG file): effects/effects.png"},
    {"charmap-timeout.bin", "effects/effects.png", "image (not a PNG file): effects/effects.png"},
    // A level map is read when the level is built, 3 s (135 frames) after its scene shows.
    {"huge-height.tmx", "maps/scheme1/map1_1.tmx", "tile map (has a map or tile size out of range", "--level 1-1", 140},
    {"flat-tiles.tmx", "maps/scheme1/map1_1.tmx", "tile map (has a map or tile size that is not a whole number from 1",
     "--level 1-1", 140},
    // The first wave spawns as the level is built.
    {"huge-enemy-id.plist", "wave/scheme1/wave1_1.plist", "Enemy ID Out Range: -1", "--level 1-1", 140},
};

class BadAssetFileTest : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadAssetFileTest, GameRunsOnAndSaysOnceWhatIsWrongWithTheFile) {
    const BadFile& c = GetParam();
    ASSERT_TRUE(fs::exists(inBuildTree("assets"))) << "build the generated assets first";
    const TempDir folder;
    plantAssets(folder.path() / "assets", c.replaces, c.file);

    const std::string frames = std::to_string(c.frames);
    const ProgramRun run = runProgram(inBuildTree("host/desktop/vorn").string() + " --headless " + c.flags +
                                      " --frames " + frames + " --assets " + (folder.path() / "assets").string() +
                                      " --data-dir " + (folder.path() / "data").string() + " 2>&1");

    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(occurrences(run.output, c.line), 1) << run.output;
    EXPECT_EQ(occurrences(run.output, "vorn: " + frames + " frames"), 1) << run.output;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, BadAssetFileTest, ::testing::ValuesIn(kBadFiles),
                         [](const ::testing::TestParamInfo<BadFile>& info) {
                             std::string name = std::to_string(info.index) + "_" + info.param.file;
                             for (char& c : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             }
                             return name;
                         });

}  // namespace
}  // namespace vorn::test
