/*
 * Tests the stored player profile and the log line format. Each profile test works on a store in
 * its own temporary folder, writes through the profile or wallet object, and reloads the shared
 * UserDefault to see what really reached the file. Typed keys bring a default from the table,
 * while plain string names fall back to 0, false or an empty string. The logger test stands apart
 * and compares captured standard output.
 */
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

#include "Classes/shell/GameProfileConfig.h"
#include "Classes/shell/Logger.h"
#include "Classes/shell/ProfileKeys.h"
#include "Classes/shell/RoleData.h"
#include "engine/io/UserDefault.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDataDir.h"

namespace {

using namespace ProfileKeys;

/// A fresh install with its profile in a temporary folder.
class ProfileTest : public ::testing::Test {
protected:
    /// The game started again: only what reached the file is there.
    static void restartGame() { eng::UserDefault::shared().reload(); }

    // Declared first, so the folder exists before the profile and wallet are constructed and is
    // destroyed after them.
    vorn::test::TempDataDir m_dir;
    GameProfileConfig profile;
    RoleData wallet;
};

TEST_F(ProfileTest, AFreshInstallReadsTheTableDefaults) {
    EXPECT_EQ(wallet.getRoleGoldNum(), 0);
    EXPECT_EQ(wallet.getRoleDiamondNum(), 0);
    struct IntCase {
        IntKey key;
        int value;
    };
    for (const IntCase& c : {IntCase{kGameNumber, 0}, IntCase{kSceneNumber, 0}, IntCase{kOpenLevelCount, 1},
                             IntCase{kLeftSlot, -9}, IntCase{kRightSlot, -9}, IntCase{kChangeBulletSkill, 0}}) {
        SCOPED_TRACE(c.key.name);
        EXPECT_EQ(profile.getIntByTag(c.key), c.value);
    }
    struct BoolCase {
        BoolKey key;
        bool value;
    };
    for (const BoolCase& c : {BoolCase{kSoundOff, false}, BoolCase{kIsFirstWinGuide, true},
                              BoolCase{kIsGoldModeGuide, true}, BoolCase{kNotFirstEnterGame, false}}) {
        SCOPED_TRACE(c.key.name);
        EXPECT_EQ(profile.getBoolByTag(c.key), c.value);
    }
    // The plain accessors pass 0, false and "" whatever the table says.
    EXPECT_EQ(profile.getIntByTag(kOpenLevelCount.name), 0);
    // The typed key gave true for this same entry above; passing only its name loses that default.
    EXPECT_FALSE(profile.getBoolByTag(kIsFirstWinGuide.name));
    EXPECT_EQ(profile.getStringByTag("never_written"), "");
}

TEST_F(ProfileTest, FamiliesFormTheirKeysFromTheirNumbers) {
    // A family joins its prefix and the number with no padding, so 9 gives "stone9"; the bonus
    // goals put an underscore between their two numbers.
    EXPECT_EQ(kStoneLevel.name(9), "stone9");
    EXPECT_EQ(kLevelStars.name(16), "GKZJ16");
    EXPECT_EQ(kLevelBonusGoal.name(16, 2), "Lv16_2");
    EXPECT_EQ(kFirstGuide.name(1), "firstGuid1");
    EXPECT_EQ(kIsFirstInTheWinGuide.name(5), "isFirstInTheWinGuide5");
    EXPECT_EQ(kIsSelectBullet.name(0), "isSelectBullect0");
}

TEST_F(ProfileTest, TheWalletKeepsExactlyWhatItIsGivenAcrossARestart) {
    for (int gold : {-5, 0, 999999}) {
        SCOPED_TRACE(gold);
        wallet.setRoleGoldNum(gold);
        // Half of the gold keeps the two amounts apart, so a mix-up of their keys shows, except at
        // 0. Integer division truncates towards zero: -5 gives -2 and 999999 gives 499999.
        wallet.setRoleDiamondNum(gold / 2);
        restartGame();
        EXPECT_EQ(wallet.getRoleGoldNum(), gold) << "no clamping";
        EXPECT_EQ(wallet.getRoleDiamondNum(), gold / 2);
    }
}

TEST_F(ProfileTest, EveryWriteReachesTheFileAtOnce) {
    // Written by bare name and read back below by typed key, which shows that both reach the same
    // entry and that a stored 7 wins over the default of 1.
    profile.setIntByTag(kOpenLevelCount.name, 7);
    profile.setBoolByTag(kSoundOff.name, true);
    profile.setStringByTag("player_name", "宝宝");
    profile.setIntByTag(kStoneLevel.name(2), 15);
    restartGame();
    EXPECT_EQ(profile.getIntByTag(kOpenLevelCount), 7);
    EXPECT_TRUE(profile.getBoolByTag(kSoundOff));
    EXPECT_EQ(profile.getStringByTag("player_name"), "宝宝");
    EXPECT_EQ(profile.getIntByTag(kStoneLevel.name(2)), 15);
}

TEST_F(ProfileTest, ACorruptProfileIsKeptAsideAndTheWalletReadsZero) {
    wallet.setRoleGoldNum(250);
    const std::string file = eng::UserDefault::shared().getFilePath();
    // The stream is a temporary that closes at the end of this statement, so the broken text is on
    // disk before the reload reads it.
    std::ofstream(file, std::ios::trunc) << "{\"user_gold_tag\": 25";  // cut off mid-write
    const vorn::test::LogCapture quiet;  // the corrupt file is reported; that line is not this test's concern
    restartGame();
    EXPECT_EQ(wallet.getRoleGoldNum(), 0);
    // The table default again, as on a fresh install, not a value salvaged from the broken file.
    EXPECT_EQ(profile.getIntByTag(kOpenLevelCount), 1);

    int keptAside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(m_dir.path()))
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos) ++keptAside;
    EXPECT_EQ(keptAside, 1);

    wallet.setRoleGoldNum(10);
    restartGame();
    EXPECT_EQ(wallet.getRoleGoldNum(), 10) << "the new store is written normally";
}

TEST(Logger, InfoLinesArePrefixedSwitchableAndCappedAt16KiB) {
    struct Case {
        const char* name;
        bool open;
        std::string message;
        std::string printed;
    };
    // The cap of 16384 counts the message alone: 20000 characters are cut to 16384, and the 8 of
    // the prefix and the newline come on top, 16393 in all.
    const std::string huge(20000, 'x');
    const Case cases[] = {
        {"formatted", true, "wave 3 of 5", "Logger: wave 3 of 5\n"},
        {"switched off", false, "wave 3 of 5", ""},
        {"cut", true, huge, "Logger: " + huge.substr(0, 16 * 1024) + "\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Logger::isOpenLogger = c.open;
        testing::internal::CaptureStdout();
        Logger::info("%s", c.message.c_str());
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.printed);
    }
    // The switch is static and the second case turned it off, so it is put back on for whatever
    // runs later in this process.
    Logger::isOpenLogger = true;
}

}  // namespace
