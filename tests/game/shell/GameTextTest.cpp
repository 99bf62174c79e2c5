/*
 * Checks how the game picks its language, remembers it and looks up its texts. The language comes
 * from the system locale or from a saved choice, and once set it is static state that decides
 * which table a lookup reads. A lookup that finds nothing falls back to the text or key it was
 * given. The last test compares the two shipped tables and lays out their texts in a label.
 */
#include "Classes/shell/GameText.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "engine/base/Dictionary.h"
#include "engine/graphics/Label.h"
#include "engine/io/PropertyList.h"
#include "tests/support/GameFixture.h"

namespace {

using vorn::test::GameFixture;

class GameTextTest : public GameFixture {
protected:
    // The language is shared by the whole process, so it goes back to Chinese for the tests that
    // follow.
    void TearDown() override {
        GameText::setLanguage(GameLanguage::Chinese);
        GameFixture::TearDown();
    }
    static std::set<std::string> keysOf(const char* table) {
        const auto keys = eng::PropertyList::readDictionary(table)->allKeys();
        return {keys.begin(), keys.end()};
    }
};

TEST_F(GameTextTest, TheSystemLocaleChoosesTheLanguage) {
    // Only the part before the separator counts, and it must be exactly "zh": "zh-TW" is Chinese
    // but "zhx" is not. Locales that name no language, such as "C", "POSIX" or an empty one, give
    // Chinese, while other languages give English.
    const struct {
        const char* locale;
        GameLanguage language;
    } cases[] = {
        {"zh_CN.UTF-8", GameLanguage::Chinese}, {"zh-TW", GameLanguage::Chinese}, {"zh", GameLanguage::Chinese},
        {"en_GB", GameLanguage::English},       {"en", GameLanguage::English},    {"de_DE@euro", GameLanguage::English},
        {"", GameLanguage::Chinese},            {"C", GameLanguage::Chinese},     {"C.UTF-8", GameLanguage::Chinese},
        {"POSIX", GameLanguage::Chinese},       {"zhx", GameLanguage::English},
    };
    for (const auto& c : cases) EXPECT_EQ(GameText::forLocale(c.locale), c.language) << '"' << c.locale << '"';
}

// The save keeps the choice; anything but the two codes in it counts as no choice.
TEST_F(GameTextTest, TheSavedChoiceSurvivesARestartAndAStrangeOneIsIgnored) {
    // Starts as Chinese, so reading English after the restart proves that saved() filled it in.
    GameLanguage language = GameLanguage::Chinese;
    EXPECT_FALSE(GameText::saved(language));
    GameText::save(GameLanguage::English);
    restartGame();
    ASSERT_TRUE(GameText::saved(language));
    EXPECT_EQ(language, GameLanguage::English);
    eng::UserDefault::shared().setStringForKey("language", "fr");
    EXPECT_FALSE(GameText::saved(language));
}

TEST_F(GameTextTest, TextsComeInTheLanguageInForceAndFallBackToChinese) {
    EXPECT_EQ(GameText::text("crystal_smash"), "必须砸");
    EXPECT_EQ(GameText::translated("mission_11", "清除所有的元件"), "清除所有的元件");
    GameText::setLanguage(GameLanguage::English);
    EXPECT_EQ(GameText::text("crystal_smash"), "Smash it");
    EXPECT_EQ(GameText::translated("mission_11", "清除所有的元件"), "Clear every object");
    // The caller's own text is the fallback for a key the English table lacks, while text() has no
    // such argument and gives back the key itself.
    EXPECT_EQ(GameText::translated("mission_999", "表里没有"), "表里没有");
    EXPECT_EQ(GameText::text("no_such_key"), "no_such_key");
}

// Every Chinese text has its English twin, and every text of both tables can be drawn by the
// font the labels ask for.
TEST_F(GameTextTest, BothTablesHoldEveryTextAndEveryCharacterCanBeDrawn) {
    const std::set<std::string> chinese = keysOf("texts/text_zh.plist");
    const std::set<std::string> english = keysOf("texts/text_en.plist");
    ASSERT_FALSE(chinese.empty());
    for (const std::string& key : chinese) EXPECT_TRUE(english.count(key)) << key << " has no English text";
    // Keys such as mission_11 may stand in the English table alone, because their Chinese text is
    // handed to translated() by the caller. The whole key must match, so mission_11b would still
    // be reported.
    const std::regex dataKey("(mission|enemy_name)_[0-9]+");
    for (const std::string& key : english)
        EXPECT_TRUE(chinese.count(key) || std::regex_match(key, dataKey)) << key << " has no Chinese text";
    for (GameLanguage language : {GameLanguage::Chinese, GameLanguage::English}) {
        GameText::setLanguage(language);
        // The English keys are used for both languages because, by the first check above, they
        // include the Chinese ones.
        for (const std::string& key : english) {
            eng::Label* label = eng::Label::create(GameText::text(key), "Arial", 20);
            // Has to stop the test, because the next line uses the label.
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->undrawableCharacters(), 0) << key << " in " << GameText::code(language);
        }
    }
}

}  // namespace
