/*
 * Checks the tuning values that GameInfoManager reads from a property list, first from the shipped
 * file and then from missing or damaged ones. The manager is a single shared object that keeps
 * what it has read, so a test that changes the file must purge it before asking again. A value
 * that cannot be read comes back as zero, and a bad file also leaves a line in the log.
 */
#include <string>

#include "engine/base/Dictionary.h"
#include "engine/io/PropertyList.h"
#include "tests/game/shell/ShellFixture.h"
#include "tests/support/LogCapture.h"

namespace {

class GameInfoManagerTest : public ShellFixture {
protected:
    /// Only the temporary folder is searched: the shipped tuning file is out of reach.
    void searchOnlyTheTemporaryFolder() { eng::FileUtils::shared().setSearchPaths({m_dir.path().string()}); }

    vorn::test::LogCapture m_log;
};

TEST_F(GameInfoManagerTest, ShippedTuningGivesPlayableValues) {
    GameInfoManager* infos = GameInfoManager::getInstance();
    EXPECT_GT(infos->getValueByName(GAME_INFO_BULLET_INTERVAL), 0.0f);
    EXPECT_LT(infos->getValueByName(GAME_INFO_BULLET_INTERVAL), 2.0f) << "seconds between shots";
    EXPECT_GT(infos->getValueByName(GAME_INFO_ENEMY_INTERVAL), 0.0f);
    // A number that is not one of the named values must still give zero, and must not fail.
    EXPECT_EQ(infos->getValueByName(static_cast<GameInfoName>(2)), 0.0f) << "no key behind other values";

    // The keys other parts read from the same file themselves.
    eng::Dictionary* file = eng::PropertyList::readDictionary("profiles/game_infos.plist");
    EXPECT_GT(file->intForKey("speed_bullet0"), 0) << "a fireball needs a speed";
    for (const char* rate : {"rate_shoot0", "rate_diamond", "rate_award"}) {
        SCOPED_TRACE(rate);
        EXPECT_GT(file->intForKey(rate), 0);
        EXPECT_LE(file->intForKey(rate), 100) << "whole percent";
    }
    EXPECT_LE(file->intForKey("rate_diamond") + file->intForKey("rate_award"), 100);
}

TEST_F(GameInfoManagerTest, MissingOrBrokenFileReadsAsZeroWithALogLine) {
    struct Case {
        const char* name;
        const char* contents;  // null: no file at all
    };
    // The damaged files fail at different depths: text that is not XML, XML that ends inside a
    // value, and a valid list whose root is an array and so has no keys to look up.
    const Case cases[] = {
        {"missing", nullptr},
        {"not a property list", "bullet_interval = 0.5"},
        {"cut off", "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>bullet_interval</key><string>0.5"},
        {"root is not a dictionary", "<?xml version=\"1.0\"?><plist version=\"1.0\"><array><string>0.5</string></array></plist>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        searchOnlyTheTemporaryFolder();
        // Removes the file written by the case before. Removing one that does not exist is not an
        // error, so the first case passes here too.
        std::filesystem::remove(m_dir.path() / "profiles/game_infos.plist");
        if (c.contents) writeAsset("profiles/game_infos.plist", c.contents);
        m_log.clear();
        // Purged only once the file is in place, so the next getInstance reads this case's file.
        // The log was cleared just before, so any line found below comes from this reading.
        GameInfoManager::purge();

        EXPECT_EQ(GameInfoManager::getInstance()->getValueByName(GAME_INFO_BULLET_INTERVAL), 0.0f);
        EXPECT_EQ(GameInfoManager::getInstance()->getValueByName(GAME_INFO_ENEMY_INTERVAL), 0.0f);
        EXPECT_FALSE(m_log.lines().empty()) << "the bad file is reported";
    }
}

}  // namespace
