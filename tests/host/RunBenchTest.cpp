// The run bench of `vorn`: a level opened at once, timed input played and recorded, and the
// report at exit, run as a player or a test script would type them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/ProgramRun.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;

namespace {

using GameRun = vorn::test::ProgramRun;

enum class Frames { Undrawn, Drawn };

// The game headless, its standard output and errors together.
GameRun runGame(const std::string& arguments, Frames frames = Frames::Undrawn) {
    const char* drawing = frames == Frames::Drawn ? " --headless " : " --headless --no-draw ";
    return vorn::test::runProgram(std::string(VORN_GAME_BINARY) + drawing + arguments + " 2>&1");
}

std::string fileText(const fs::path& path) {
    std::ifstream file(path);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

class RunBenchTest : public testing::Test {
protected:
    std::string inData() const { return " --data-dir '" + m_data.path().string() + "' "; }
    std::string file(const std::string& name) const { return m_files.file(name); }

    vorn::test::TempDir m_data;
    vorn::test::TempDir m_files;
};

// The pause button, the back-to-menu button and its yes: the level gives way to the menus' stand-in.
const char kLeaveTheLevel[] =
    "# open the pause popup once the level is built, before its mission popup\n"
    "150 down 455 775\n"
    "151 up 455 775\n"
    "170 down 240 262\n"
    "171 up 240 262\n"
    "190 down 160.25 350.5\n"
    "191 up 160.25 350.5\n";

TEST_F(RunBenchTest, AReportSaysWhereTheRunStands) {
    const GameRun run = runGame(inData() + "--level 1-2 --seed 77 --frames 200 --report " + file("report.json"));
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(fileText(file("report.json")),
              "{\"scene\":\"UIPopMission\",\"level\":\"1-2\",\"result\":\"playing\",\"stars\":0,\"vornLife\":10,"
              "\"wave\":1,\"waves\":3,\"kills\":0,\"shots\":0,\"fireballsShot\":0,\"fireballHits\":0,"
              "\"goldEarned\":0,\"wallet\":0,\"frames\":200,"
              "\"seed\":77,\"missingAssets\":0}\n");
}

// A stone a second up the middle of level 1-1, where its road comes down to the Vorn, stops
// every enemy: the level is won by shooting, its kills and the gold they dropped in the report.
// The player has had the level's lesson and starts play from the mission popup.
TEST_F(RunBenchTest, ShootingTheFirstLevelsEnemiesWinsItAndReportsKillsAndGold) {
    std::ofstream(m_data.file("UserDefault.json")) << "{\"firstGuid1\": false}\n";  // a player past the lesson
    std::ofstream shots(file("shots.txt"));
    shots << "200 down 240 255\n201 up 240 255\n";  // the mission popup's start
    for (int frame = 300; frame < 3000; frame += 45)
        shots << frame << " down 240 80\n" << frame + 1 << " move 240 79\n" << frame + 2 << " move 239 10\n"
              << frame + 3 << " up 239 10\n";
    shots.close();
    const GameRun run = runGame(inData() + "--level 1-1 --seed 1 --frames 3000 --input " + file("shots.txt") +
                                " --report " + file("report.json"));
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string report = fileText(file("report.json"));
    EXPECT_NE(report.find("\"result\":\"won\""), std::string::npos) << report;
    EXPECT_NE(report.find("\"vornLife\":10"), std::string::npos) << report;
    EXPECT_NE(report.find("\"kills\":10,"), std::string::npos) << report;
    EXPECT_NE(report.find("\"goldEarned\":30,"), std::string::npos) << report;
}

// A recording of a run played back with its seed comes to the same report, drawn or not, and
// records itself again.
TEST_F(RunBenchTest, ARecordedRunReplaysToTheSameReport) {
    std::ofstream(file("played.txt")) << kLeaveTheLevel;
    const GameRun first = runGame(inData() + "--level 1-7 --seed 9 --frames 260 --input " + file("played.txt") +
                              " --record " + file("recorded.txt") + " --report " + file("first.json"));
    ASSERT_EQ(first.status, 0) << first.output;
    const std::string recording = fileText(file("recorded.txt"));
    EXPECT_EQ(recording.rfind("# seed 9: replay with --input FILE --seed 9\n", 0), 0u) << recording;

    const GameRun again = runGame(inData() + "--level 1-7 --seed 9 --frames 260 --input " + file("recorded.txt") +
                              " --record " + file("again.txt") + " --report " + file("again.json"),
                              Frames::Drawn);
    ASSERT_EQ(again.status, 0) << again.output;
    EXPECT_EQ(fileText(file("again.json")), fileText(file("first.json")));
    EXPECT_EQ(fileText(file("again.txt")), recording);
    EXPECT_NE(fileText(file("first.json")).find("\"scene\":\"GameUIManager\""), std::string::npos)
        << fileText(file("first.json"));
}

// Each bad run-bench flag is one line and status 2 before the first frame, and the save stays
// untouched.
TEST_F(RunBenchTest, BadRunBenchFlagsStopBeforeTheFirstFrame) {
    std::ofstream(file("bad.txt")) << "1 down 10 10\n2 up 10\n";
    struct Case {
        std::string arguments;
        std::string line;
    };
    const std::vector<Case> cases = {
        {"--level 1-99", "vorn: --level 1-99: the game has no such level\n"},
        {"--level 2-1", "vorn: --level 2-1: the game has no such level\n"},
        {"--level 0-1", "vorn: --level 0-1: the game has no such level\n"},
        {"--level x", "vorn: --level wants C-L (such as 1-3) or gold, not 'x'\n"},
        {"--level 1-2-3", "vorn: --level wants C-L (such as 1-3) or gold, not '1-2-3'\n"},
        {"--gallery --level 1-1", "vorn: --gallery excludes --level\n"},
        {"--input " + file("bad.txt"), "vorn: --input " + file("bad.txt") + ": line 2: up wants X and Y\n"},
        {"--input " + file("absent.txt"),
         "vorn: --input " + file("absent.txt") + ": cannot read " + file("absent.txt") + "\n"},
        {"--record " + file("no/folder/rec.txt"), "vorn: --record: cannot write " + file("no/folder/rec.txt") + "\n"},
    };
    for (const Case& c : cases) {
        const GameRun run = runGame(inData() + "--seed 1 " + c.arguments);
        EXPECT_EQ(run.status, 2) << c.arguments;
        EXPECT_EQ(run.output, c.line) << c.arguments;
        EXPECT_TRUE(fs::is_empty(m_data.path())) << c.arguments;
    }
}

// Without --seed the clock's seed is printed, so the run can be repeated.
TEST_F(RunBenchTest, AClockSeedIsPrintedAndReported) {
    const GameRun run = runGame(inData() + "--level gold --frames 5 --report -");
    ASSERT_EQ(run.status, 0) << run.output;
    const std::size_t at = run.output.find("vorn: seed ");
    ASSERT_NE(at, std::string::npos) << run.output;
    const std::string seed = run.output.substr(at + 11, run.output.find(' ', at + 11) - at - 11);
    EXPECT_NE(run.output.find("\"level\":\"gold\""), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("\"seed\":" + seed + ","), std::string::npos) << run.output;
}

// A gold run lasts its 20 s, shows its result and the run ends by itself soon after.
TEST_F(RunBenchTest, AGoldRunEndsInItsResult) {
    const GameRun run = runGame(inData() + "--no-draw --level gold --seed 1 --frames 5000 --report -");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("\"scene\":\"UIPopGoldWin\",\"level\":\"gold\",\"result\":\"timeup\""),
              std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("\"frames\":5000"), std::string::npos) << "the run stops by itself";
}

}  // namespace
