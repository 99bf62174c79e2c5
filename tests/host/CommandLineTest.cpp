// Runs the game program as a player would type it: bad command lines, and saves kept in a folder
// named relative to where the player stands.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/ProgramRun.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;

namespace {

fs::path gameProgram() { return VORN_GAME_BINARY; }

// Runs `vorn ARGUMENTS` from `folder` with its saves in a scratch folder unless the arguments
// name one; the output is what it wrote to stderr.
vorn::test::ProgramRun runGame(const std::string& arguments, const fs::path& folder, const fs::path& scratchData) {
    return vorn::test::runProgram("cd '" + folder.string() + "' && VORN_DATA_DIR='" + scratchData.string() + "' '" +
                                  gameProgram().string() + "' --headless " + arguments + " 2>&1 >/dev/null");
}

std::string fileText(const fs::path& path) {
    std::ifstream file(path);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The gallery says how many pages it has when it opens: "gallery: N pages"; 0 when it does not.
int galleryPageCount(const fs::path& scratchData) {
    const vorn::test::ProgramRun shown = vorn::test::runProgram("VORN_DATA_DIR='" + scratchData.string() + "' '" +
                                                                gameProgram().string() +
                                                                "' --headless --gallery --frames 1 2>/dev/null");
    const std::string marker = "gallery: ";
    const std::size_t at = shown.output.find(marker);
    return at == std::string::npos ? 0 : std::atoi(shown.output.c_str() + at + marker.size());
}

class CommandLineTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(fs::exists(gameProgram())) << "build vorn first: " << gameProgram(); }
    vorn::test::ProgramRun run(const std::string& arguments) {
        return runGame(arguments, m_here.path(), m_data.path());
    }

    vorn::test::TempDir m_here;
    vorn::test::TempDir m_data;
};

// Each bad command line is answered by one line naming what is allowed, and status 2, before
// the game starts.
TEST_F(CommandLineTest, ABadCommandLineIsOneUsageLineAndStatusTwo) {
    std::ofstream(m_here.path() / "a-file") << "not a folder";
    const int pages = galleryPageCount(m_data.path());
    ASSERT_GT(pages, 0);
    const std::string pageRange = "vorn: --gallery-page: wants a number from 1 to " + std::to_string(pages);
    const std::string pageAfterLast = std::to_string(pages + 1);
    struct Case {
        std::string arguments;
        std::string line;
    };
    const Case cases[] = {
        {"--frames abc", "vorn: --frames: wants a number from 1 to 10000000, not 'abc'"},
        {"--frames 0", "vorn: --frames: wants a number from 1 to 10000000, not '0'"},
        {"--frames 4294967297", "vorn: --frames: wants a number from 1 to 10000000, not '4294967297'"},
        {"--frames", "vorn: --frames: 1 required N missing"},
        {"--scale nan", "vorn: --scale: wants a number from 0.1 to 8, not 'nan'"},
        {"--scale 100", "vorn: --scale: wants a number from 0.1 to 8, not '100'"},
        {"--scale 0", "vorn: --scale: wants a number from 0.1 to 8, not '0'"},
        {"--screenshot s.png@4294967297",
         "vorn: --screenshot: wants FILE or FILE@FRAME with FRAME from 1 to 10000000, not 's.png@4294967297'"},
        {"--screenshot @3", "vorn: --screenshot: wants FILE or FILE@FRAME with FRAME from 1 to 10000000, not '@3'"},
        {"--screenshot s.png@0",
         "vorn: --screenshot: wants FILE or FILE@FRAME with FRAME from 1 to 10000000, not 's.png@0'"},
        {"--data-dir ''", "vorn: --data-dir: wants a folder, not an empty name"},
        {"--data-dir a-file/saves", "vorn: --data-dir: cannot create a-file/saves: Not a directory"},
        {"--data-dir /proc/self", "vorn: --data-dir: cannot write into /proc/self"},  // even for root
        {"--assets no-such-folder", "vorn: --assets: Directory does not exist: no-such-folder"},
        {"--gallery-page 3", "vorn: --gallery-page requires --gallery"},
        {"--gallery --gallery-page 0", pageRange + ", not '0'"},
        {"--gallery --gallery-page " + pageAfterLast, pageRange + ", not '" + pageAfterLast + "'"},
        {"--gallery --gallery-page two", pageRange + ", not 'two'"},
        {"--no-such-flag", "vorn: The following argument was not expected: --no-such-flag"},
        {"--mute=maybe", "vorn: --mute: wants true or false after '=', not 'maybe'"},
        {"--headless=2", "vorn: --headless: wants true or false after '=', not '2'"},
        {"--speed 3", "vorn: --speed: wants a number from 1 to 2, not '3'"},
        {"--lang fr", "vorn: --lang: wants zh or en, not 'fr'"},
        {"--autoplay --autoplay-skill 1.5", "vorn: --autoplay-skill: wants a number from 0 to 1, not '1.5'"},
        {"--autoplay --autoplay-skill -0.1", "vorn: --autoplay-skill: wants a number from 0 to 1, not '-0.1'"},
        {"--autoplay-skill 0.5", "vorn: --autoplay-skill wants --autoplay or --demo"},
        {"--seed abc", "vorn: --seed: wants a number from 0 to 4294967295, not 'abc'"},
        {"--seed -1", "vorn: --seed: wants a number from 0 to 4294967295, not '-1'"},
        {"--seed 4294967296", "vorn: --seed: wants a number from 0 to 4294967295, not '4294967296'"},
        {"--level x", "vorn: --level wants C-L (such as 1-3) or gold, not 'x'"},
        {"--level 1-99", "vorn: --level 1-99: the game has no such level"},
        {"--input no-such-file", "vorn: --input no-such-file: cannot read no-such-file"},
        {"--input .", "vorn: --input .: cannot read ."},
        {"--record no-such-folder/r.txt", "vorn: --record: cannot write no-such-folder/r.txt"},
        {"--report no-such-folder/r.json", "vorn: --report: cannot write no-such-folder/r.json: No such file or directory"},
        {"--report .", "vorn: --report: wants a file, not the folder ."},
        {"--screenshot no-such-folder/s.png@2",
         "vorn: --screenshot: cannot write no-such-folder/s.png: No such file or directory"},
        {"--screenshot .", "vorn: --screenshot: wants a file, not the folder ."},
        // A value left out before the next flag is not taken for a file named after that flag.
        {"--record --frames 3", "vorn: --record: wants a file, not the flag '--frames' (write ./--frames for one of that name)"},
        {"--data-dir -v", "vorn: --data-dir: wants a folder, not the flag '-v' (write ./-v for one of that name)"},
        {"--report --level 1-1", "vorn: --report: wants a file or -, not the flag '--level' (write ./--level for one of that name)"},
        {"--mute=", "vorn: --mute: wants a value after '=', not nothing"},
        {"--level=", "vorn: --level: wants a value after '=', not nothing"},
    };
    for (const Case& c : cases) {
        const vorn::test::ProgramRun result = run(c.arguments);
        EXPECT_EQ(result.status, 2) << c.arguments;
        EXPECT_EQ(result.output, c.line + "\n") << c.arguments;
    }
    EXPECT_FALSE(fs::exists(m_here.path() / "--frames")) << "no file named after a flag";
}

// Every flag that takes a value says so when the value is missing at the end of the line.
TEST_F(CommandLineTest, EveryValueFlagWantsItsValue) {
    struct Flag {
        const char* name;
        const char* value;
    };
    const Flag flags[] = {{"--frames", "N"},       {"--seed", "N"},         {"--screenshot", "FILE[@FRAME]"},
                          {"--scale", "F"},        {"--data-dir", "DIR"},   {"--assets", "DIR"},
                          {"--level", "C-L|gold"}, {"--input", "FILE"},     {"--record", "FILE"},
                          {"--report", "FILE|-"},  {"--autoplay-skill", "S"}, {"--lang", "zh|en"},
                          {"--speed", "N"}};
    for (const Flag& flag : flags) {
        const vorn::test::ProgramRun result = run(std::string("--autoplay ") + flag.name);
        EXPECT_EQ(result.status, 2) << flag.name;
        EXPECT_EQ(result.output, std::string("vorn: ") + flag.name + ": 1 required " + flag.value + " missing\n");
    }
}

// A report or screenshot that cannot be written once the run is over fails the run with a line
// naming it; a file already there is not touched before the run writes it.
TEST_F(CommandLineTest, AnOutputThatCannotBeWrittenFailsTheRun) {
    for (const char* arguments : {"--report /dev/full", "--screenshot /dev/full"}) {
        const vorn::test::ProgramRun result = run(std::string("--frames 2 ") + arguments);
        EXPECT_EQ(result.status, 1) << arguments << "\n" << result.output;
        EXPECT_NE(result.output.find("/dev/full"), std::string::npos) << arguments << "\n" << result.output;
    }
    std::ofstream(m_here.path() / "old.json") << "kept";
    EXPECT_EQ(run("--report old.json --frames 0").status, 2);
    EXPECT_EQ(fileText(m_here.path() / "old.json"), "kept");
}

// The edges of every range, and every flag, are taken and the game runs.
TEST_F(CommandLineTest, GoodCommandLinesRunTheGame) {
    const char* const lines[] = {
        "--frames 1 --scale 0.1",
        "--frames 1 --scale 8 --no-draw",
        "--frames 2 --screenshot shot.png@1 --seed 7 --physics-debug --mute=false --demo",
        "--frames 1 --data-dir saves/deeper --fullscreen",
        "--frames 1 --gallery --gallery-page 1",
        "--frames 1 --autoplay --autoplay-skill 0",
        "--frames 1 --demo --autoplay-skill 1",
    };
    for (const char* arguments : lines) {
        const vorn::test::ProgramRun result = run(arguments);
        EXPECT_EQ(result.status, 0) << arguments << "\n" << result.output;
    }
    EXPECT_TRUE(fs::exists(m_here.path() / "shot.png"));
    EXPECT_TRUE(fs::exists(m_here.path() / "saves" / "deeper" / "UserDefault.json"));
}

TEST_F(CommandLineTest, HelpAndVersionAnswerAndEndWell) {
    for (const char* asked : {"--help", "--version"}) {
        const vorn::test::ProgramRun result = run(asked);
        EXPECT_EQ(result.status, 0) << asked;
        EXPECT_EQ(result.output, "") << asked << " prints to stdout";
    }
}

// The second run of a player who keeps the saves in "saves" under the working folder finds the
// first run's store as it was left: muted, at ×2, past the first-run set-up, nothing set aside.
TEST_F(CommandLineTest, SavesInARelativeFolderLastFromRunToRun) {
    const vorn::test::ProgramRun first = run("--frames 2 --data-dir saves --mute --speed 2");
    ASSERT_EQ(first.status, 0) << first.output;
    const vorn::test::ProgramRun second = run("--frames 2 --data-dir saves --verbose");
    ASSERT_EQ(second.status, 0) << second.output;

    const fs::path saves = m_here.path() / "saves";
    for (const auto& entry : fs::directory_iterator(saves))
        EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos) << entry.path();
    const std::string store = fileText(saves / "UserDefault.json");
    EXPECT_NE(store.find("\"desktop_muted\": true"), std::string::npos) << store;
    EXPECT_NE(store.find("\"fastForward\": true"), std::string::npos) << store;
    EXPECT_NE(store.find("\"notFirstEnterGame\": true"), std::string::npos) << store;
    EXPECT_EQ(second.output.find("mission table: insert"), std::string::npos) << "the first-run set-up ran again";
    EXPECT_TRUE(fs::is_empty(m_data.path())) << "the named folder, not the default, holds the saves";
}

// The art named from where the player stands loads: names found in a relative folder are not
// looked up in it a second time.
TEST_F(CommandLineTest, PicturesLoadFromARelativeAssetsFolder) {
    const fs::path art = fs::relative(vorn::test::inBuildTree("assets"), m_here.path());
    ASSERT_TRUE(art.is_relative()) << art;
    const vorn::test::ProgramRun result = run("--frames 2 --assets '" + art.string() + "'");
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_EQ(result.output.find("missing image"), std::string::npos) << result.output;
}

}  // namespace
