/*
 * Turns the outcome of one run into a single JSON object and writes it to a file. One filled
 * report serves both tests: the first pins the exact text of toJson, the second checks that
 * writeTo puts that same text and a newline on disk, or answers false when it cannot.
 */
#include "Classes/bot/RunReport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/TempDir.h"

namespace {

// Wave and waves are both 4, as are the two ones further down, so a mix-up within such a pair
// would not show in the text.
RunReport aFinishedRun() {
    RunReport report;
    report.scene = "GameWorldScene";
    report.level = "1-3";
    report.result = "won";
    report.stars = 2;
    report.vornLife = 7;
    report.wave = 4;
    report.waves = 4;
    report.kills = 31;
    report.shots = 40;
    report.fireballsShot = 3;
    report.fireballHits = 1;
    report.goldEarned = -120;
    report.wallet = 880;
    report.frames = 5400;
    // This seed does not fit in 32 bits, so a narrower type on the way to the text would change
    // its digits.
    report.seed = 1234567890123L;
    report.missingAssets = 1;
    return report;
}

// The fields keep the order readers of the file expect; numbers stay numbers, negative ones too.
TEST(RunReport, IsOneJsonObjectInAFixedOrder) {
    EXPECT_EQ(aFinishedRun().toJson(),
              "{\"scene\":\"GameWorldScene\",\"level\":\"1-3\",\"result\":\"won\",\"stars\":2,\"vornLife\":7,"
              "\"wave\":4,\"waves\":4,\"kills\":31,\"shots\":40,\"fireballsShot\":3,\"fireballHits\":1,"
              "\"goldEarned\":-120,\"wallet\":880,"
              "\"frames\":5400,\"seed\":1234567890123,\"missingAssets\":1}");
}

TEST(RunReport, IsWrittenAsOneLine) {
    vorn::test::TempDir dir;
    ASSERT_TRUE(aFinishedRun().writeTo(dir.file("report.json")));
    std::ifstream file(dir.file("report.json"));
    // The extra parentheses round the first iterator are needed: without them the line would
    // declare a function instead of reading the file.
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, aFinishedRun().toJson() + "\n");
    // The folders in this path are not created beforehand, so writeTo has to report the failure
    // through its result.
    EXPECT_FALSE(aFinishedRun().writeTo(dir.file("no/such/folder/report.json")));
}

}  // namespace
