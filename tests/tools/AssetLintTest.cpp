// Runs the asset checker as a player of the build would: the program itself, on a whole asset tree.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/ProgramRun.h"

namespace fs = std::filesystem;

namespace {

fs::path checkerProgram() { return vorn::test::inBuildTree(fs::path("tools") / "assetlint" / "vorn-lint"); }

fs::path brokenTree() { return fs::path(VORN_TEST_FIXTURES).parent_path() / "tools" / "lint_fixture"; }

// What the checker printed on stdout, and its exit status.
vorn::test::ProgramRun runChecker(const std::string& arguments) {
    return vorn::test::runProgram(checkerProgram().string() + " " + arguments + " 2>/dev/null");
}

std::string readFile(const fs::path& path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

// Every name the game asks for exists in the generated and hand-written assets and loads.
TEST(AssetLint, GameAssetTreeIsWhole) {
    ASSERT_TRUE(fs::exists(checkerProgram())) << "build vorn-lint first: " << checkerProgram();
    const vorn::test::ProgramRun run = runChecker("");
    EXPECT_EQ(run.status, 0) << run.output;
}

// A tree with one planted fault of each kind the checker knows (missing files, a corrupt image,
// empty and non-MP3 sounds, an MP3 header over noise that the mixer cannot decode, fonts whose
// image is of the wrong height, is no whole number of cells, lacks a character or is missing, an
// unreadable font line, a pack that does not parse and one the game does not load, a sheet
// without frames, a pack naming a missing sheet, frames in no sheet or only in a later pack's
// sheet, a frame drawn up to its edge and one that shows nothing, an animation without frames, a
// particle file without its texture, missing frame and animation names; layout pictures that
// are missing, broken or in no sheet; tables that are missing, garbled, lack a key or hold an
// entry that is no dictionary; level maps without a
// group, the black-hole layer, a road or a loadable file, with a tile past its tileset, a road of
// one waypoint, a road ending away from the Vorn, a door to a door the map lacks, an arrow
// pointing nowhere, an unknown prop, a TNT that cannot blast; a gold map without its type and
// time; waves naming an unknown enemy, a road without waypoints, a spawn without its road, an
// empty wave, a level without a wave script) next to names that are fine: each fault is named
// once, nothing else is, and the run fails.
TEST(AssetLint, NamesEachFaultOfABrokenTree) {
    ASSERT_TRUE(fs::exists(checkerProgram())) << "build vorn-lint first: " << checkerProgram();
    const fs::path tree = brokenTree();
    const vorn::test::ProgramRun run = runChecker("--manifest " + (tree / "manifest.txt").string() + " --assets " + tree.string());
    EXPECT_EQ(run.output, readFile(tree / "expected_report.txt"));
    EXPECT_EQ(run.status, 1);
}
