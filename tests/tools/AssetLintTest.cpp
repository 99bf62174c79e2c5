// Runs the asset checker as a player of the build would: the program itself, on a whole asset tree.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// The checker sits in the same build tree as this test: <build>/tools/assetlint/vorn-lint.
fs::path checkerProgram() {
    const fs::path inTree = fs::path("tools") / "assetlint" / "vorn-lint";
    for (fs::path folder = fs::read_symlink("/proc/self/exe").parent_path(); folder.has_relative_path();
         folder = folder.parent_path()) {
        if (fs::exists(folder / inTree)) return folder / inTree;
    }
    return inTree;
}

fs::path brokenTree() { return fs::path(VORN_TEST_FIXTURES).parent_path() / "tools" / "lint_fixture"; }

struct CheckerRun {
    std::string report;  // what it printed on stdout
    int status = -1;
};

CheckerRun runChecker(const std::string& arguments) {
    CheckerRun run;
    const std::string command = checkerProgram().string() + " " + arguments + " 2>/dev/null";
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> chunk;
    std::size_t got = 0;
    while ((got = std::fread(chunk.data(), 1, chunk.size(), pipe)) > 0) run.report.append(chunk.data(), got);
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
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
    const CheckerRun run = runChecker("");
    EXPECT_EQ(run.status, 0) << run.report;
}

// A tree with one planted fault of each kind the checker knows (missing files, a corrupt image,
// empty and non-MP3 sounds, an MP3 header over noise that the mixer cannot decode, fonts whose
// image is of the wrong height, is no whole number of cells, lacks a character or is missing, an
// unreadable font line, a pack that does not parse and one the game does not load, a sheet
// without frames, a pack naming a missing sheet, frames in no sheet or only in a later pack's
// sheet, a frame drawn up to its edge and one that shows nothing, an animation without frames, a
// particle file without its texture, missing frame and animation names; level maps without a
// group, the black-hole layer, a road or a loadable file, with a tile past its tileset, a road of
// one waypoint, a road ending away from the Vorn, a door to a door the map lacks, an arrow
// pointing nowhere, an unknown prop, a TNT that cannot blast; a gold map without its type and
// time; waves naming an unknown enemy, a road without waypoints, a spawn without its road, an
// empty wave, a level without a wave script) next to names that are fine: each fault is named
// once, nothing else is, and the run fails.
TEST(AssetLint, NamesEachFaultOfABrokenTree) {
    ASSERT_TRUE(fs::exists(checkerProgram())) << "build vorn-lint first: " << checkerProgram();
    const fs::path tree = brokenTree();
    const CheckerRun run = runChecker("--manifest " + (tree / "manifest.txt").string() + " --assets " + tree.string());
    EXPECT_EQ(run.report, readFile(tree / "expected_report.txt"));
    EXPECT_EQ(run.status, 1);
}
