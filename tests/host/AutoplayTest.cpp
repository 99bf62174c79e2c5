// The autoplay bot run as a player would start it: it wins the first levels at full skill,
// alone in a level or from the loading screen through the menus, and what it did replays to the
// same report.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "tests/support/ProgramRun.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;

namespace {

std::string fileText(const fs::path& path) {
    std::ifstream file(path);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

class AutoplayTest : public testing::Test {
protected:
    enum class Frames { Undrawn, Drawn };

    // The game headless (undrawn unless asked) with its saves in a fresh folder (or in `data`);
    // the report's line.
    std::string reportOf(const std::string& arguments, Frames frames = Frames::Undrawn) {
        const vorn::test::TempDir data;
        return reportOf(arguments, data, frames);
    }
    std::string reportOf(const std::string& arguments, const vorn::test::TempDir& data, Frames frames = Frames::Undrawn) {
        const char* drawing = frames == Frames::Drawn ? " --headless" : " --headless --no-draw";
        const vorn::test::ProgramRun run = vorn::test::runProgram(
            std::string(VORN_GAME_BINARY) + drawing + " --data-dir '" + data.path().string() + "' " +
            arguments + " --report '" + m_files.file("report.json") + "' >/dev/null 2>&1");
        EXPECT_EQ(run.status, 0) << arguments;
        return fileText(m_files.file("report.json"));
    }

    std::string file(const std::string& name) const { return m_files.file(name); }

    vorn::test::TempDir m_files;
};

bool has(const std::string& report, const std::string& part) { return report.find(part) != std::string::npos; }

// At full skill the bot wins the first levels and gets through level 5's ink lesson; with no
// skill at all it loses a level of the chapter's middle. Either way the run, given no frame count, ends by itself at the level's
// result popup; the last level, which has none, at its all-clear picture with the level's figures.
TEST_F(AutoplayTest, TheBotPlaysALevelToItsResultPopupAndTheRunEndsThere) {
    struct Case {
        const char* level;
        const char* skill;
        const char* ending;
    };
    const Case cases[] = {
        {"1-1", "1", "\"scene\":\"UIPopWin\",\"level\":\"1-1\",\"result\":\"won\""},
        {"1-2", "1", "\"scene\":\"UIPopWin\",\"level\":\"1-2\",\"result\":\"won\""},
        {"1-3", "1", "\"scene\":\"UIPopWin\",\"level\":\"1-3\",\"result\":\"won\""},
        {"1-6", "0", "\"scene\":\"UIPopFaild\",\"level\":\"1-6\",\"result\":\"lost\""},
        // The ink lesson holds the level until its blot is wiped: a bot that only taps never gets
        // past it. Whether the level is then won is the level's balance, not asked here.
        {"1-5", "1", "\"level\":\"1-5\""},
        {"1-16", "1", "\"level\":\"1-16\",\"result\":\"won\",\"stars\":"},
    };
    for (const Case& c : cases) {
        const std::string report =
            reportOf(std::string("--level ") + c.level + " --autoplay --autoplay-skill " + c.skill + " --seed 1");
        EXPECT_TRUE(has(report, c.ending)) << c.level << " at skill " << c.skill << ": " << report;
        EXPECT_FALSE(has(report, "\"result\":\"playing\"")) << c.level << " came to no result: " << report;
        EXPECT_TRUE(has(report, "\"missingAssets\":0")) << report;
    }
}

// Everything the bot did is its touches: played back without the bot, for as many frames as the
// bot's run lasted (it stopped at the result popup), they come to the same end. (A run whose win
// brings the card game is not taken here: without the bot the run bench ends such a run 8 s
// after the win, before the cards are done.)
TEST_F(AutoplayTest, ARecordOfTheBotReplaysToTheSameReport) {
    const std::string played = reportOf("--level 1-2 --autoplay --autoplay-skill 0.6 --seed 4 --record '" +
                                        file("bot.txt") + "'");
    EXPECT_FALSE(has(played, "\"shots\":0,")) << played;
    const std::size_t at = played.find("\"frames\":");
    ASSERT_NE(at, std::string::npos) << played;
    const std::string frames = std::to_string(std::stoi(played.substr(at + 9)));
    const std::string replayed = reportOf("--level 1-2 --seed 4 --input '" + file("bot.txt") + "' --frames " + frames);
    EXPECT_EQ(replayed, played);
    EXPECT_EQ(reportOf("--level 1-2 --autoplay --autoplay-skill 0.6 --seed 4"), played);
}

// An input file plays alongside the bot, as a restless player's other hand would: the app goes
// to the background and back, the pause popup opens and closes, taps land beside the field (also
// while the bot pulls). The bot still plays the level to its result, and the record of both
// hands replays without the bot to the same report (again a seed whose win brings no cards).
TEST_F(AutoplayTest, AnInputFilePlaysAlongsideTheBotAndTheRecordOfBothReplays) {
    std::ofstream(file("noise.txt")) << "150 background\n170 foreground\n"
                                        "400 down 455 775\n401 up 455 775\n460 down 240 482\n461 up 240 482\n"
                                        "700 back\n"
                                        "900 down 8 400\n901 up 8 400\n1000 down 472 300\n1001 up 472 300\n"
                                        "1200 background\n1290 foreground\n";
    const std::string played = reportOf("--level 1-2 --autoplay --seed 1 --input '" + file("noise.txt") +
                                        "' --record '" + file("both.txt") + "'");
    EXPECT_FALSE(has(played, "\"result\":\"playing\"")) << played;
    EXPECT_FALSE(has(played, "\"shots\":0,")) << played;
    const std::size_t at = played.find("\"frames\":");
    ASSERT_NE(at, std::string::npos) << played;
    const std::string frames = std::to_string(std::stoi(played.substr(at + 9)));
    EXPECT_EQ(reportOf("--level 1-2 --seed 1 --input '" + file("both.txt") + "' --frames " + frames), played);
    EXPECT_NE(reportOf("--level 1-2 --autoplay --seed 1"), played) << "the noise changed the run";
}

// Drawing decides nothing: the bot's gold run, through its result popup and the snapshot of the
// field under it (which an undrawn run leaves undrawn), comes to the same report drawn or not.
TEST_F(AutoplayTest, TheBotsRunComesToTheSameReportDrawnOrNot) {
    const std::string undrawn = reportOf("--level gold --autoplay --seed 3");
    EXPECT_TRUE(has(undrawn, "\"result\":\"timeup\"")) << undrawn;
    EXPECT_EQ(reportOf("--level gold --autoplay --seed 3", Frames::Drawn), undrawn);
}

// The number a save keeps under `key` (its JSON file), or -1.
int savedNumber(const std::string& save, const std::string& key) {
    std::smatch found;
    if (!std::regex_search(save, found, std::regex("\"" + key + "\": *([0-9]+)"))) return -1;
    return std::stoi(found[1]);
}

// From the loading screen the bot taps start, the next level on the map and the role select's
// start, wins the level and goes on through the win popup's next level: by the last frame the
// first two levels are won (level 3 is in play, at its result or in the gold run its lesson
// leads to, as the seed's shots fall).
TEST_F(AutoplayTest, TheDemoWalksTheMenusIntoTheFirstLevelAndGoesOnLevelByLevel) {
    const vorn::test::TempDir data;
    const std::string report = reportOf("--demo --seed 1 --frames 8000", data);
    EXPECT_TRUE(has(report, "\"missingAssets\":0")) << report;
    EXPECT_GE(savedNumber(fileText(data.path() / "UserDefault.json"), "tNumGK"), 3) << report;
}

// On a fresh save the demo follows every lesson of levels 1 to 6 (the pull and the held pull, the
// stone slots' cards, the shake and its tilt, the gold-mode button and its run, the bird, the
// ink), which each hold their level until they are done, wins those levels, buys stone upgrades
// on the way and plays on.
TEST_F(AutoplayTest, TheDemoFollowsTheLessonsOfTheFirstLevelsAndUpgradesOnTheWay) {
    const vorn::test::TempDir data;
    const std::string report = reportOf("--demo --seed 1 --frames 30000", data);
    EXPECT_TRUE(has(report, "\"missingAssets\":0")) << report;
    const std::string save = fileText(data.path() / "UserDefault.json");
    for (int level = 1; level <= 6; ++level)
        EXPECT_TRUE(has(save, "\"firstGuid" + std::to_string(level) + "\": false")) << "lesson of level " << level;
    EXPECT_TRUE(has(save, "\"isFirstInThe3GK3Bo\": false")) << "the gold-mode lesson of level 3";
    EXPECT_TRUE(has(save, "\"isGoldModeGuide\": false")) << "its tap explained gold mode, whose OK starts the run";
    EXPECT_GT(savedNumber(save, "tNumGK"), 6) << "levels 1 to 6 won: " << report;
    EXPECT_GT(savedNumber(save, "stone0"), 2) << "the ordinary stone upgraded beyond the lesson's level";
}

}  // namespace

// Fast-forward steps the same rules twice per shown frame: the bot's level at ×2 comes to the
// report of ×1, frame counts (game steps) and all.
TEST_F(AutoplayTest, TheBotsLevelAtDoubleSpeedEndsAsAtSingleSpeed) {
    const std::string bot = "--level 1-3 --autoplay --autoplay-skill 0.7 --seed 5";
    const std::string single = reportOf(bot + " --speed 1");
    const std::string fast = reportOf(bot + " --speed 2");
    EXPECT_TRUE(has(single, "\"result\":\"won\"") || has(single, "\"result\":\"lost\"")) << single;
    EXPECT_EQ(fast, single);
}
