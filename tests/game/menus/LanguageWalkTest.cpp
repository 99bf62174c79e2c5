/*
 * Walks through the game's screens once in Chinese and once in English and reports text a player
 * could not read, along with missing assets. The fixture sets the language before a test launches
 * the game, and each stop on the walk hands the running scene to a recursive label check. The
 * stops depend on each other: every screen is reached from the one before, so a failed assertion
 * on the way ends that language's walk. A second test checks where picture files are found in each
 * language.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/data/MissionManager.h"
#include "Classes/hud/DialogLayer.h"
#include "Classes/hud/EnemyCard.h"
#include "Classes/hud/UIPopMission.h"
#include "Classes/menus/BestiaryLayer.h"
#include "Classes/menus/HelpLayer.h"
#include "Classes/menus/UIMyLayer.h"
#include "Classes/shell/GameText.h"
#include "engine/core/Director.h"
#include "engine/graphics/Label.h"
#include "engine/io/FileUtils.h"
#include "tests/game/menus/MenusFixture.h"

namespace vorn::test {
namespace {

// What a player could not read on a screen: a label with characters no font draws, or one that
// runs off the screen.
std::vector<std::string> unreadableLabels(eng::Node* node) {
    std::vector<std::string> problems;
    // A hidden node ends the search for its whole subtree, as nothing beneath it is drawn either;
    // a null node simply has no problems.
    if (!node || !node->isVisible()) return problems;
    if (auto* label = dynamic_cast<eng::Label*>(node); label && !label->getString().empty()) {
        // This check and the one for the edges are independent, so one label can add two problems.
        if (label->undrawableCharacters() > 0) problems.push_back("\"" + label->getString() + "\" has boxes for characters");
        const eng::Size size = label->getContentSize();
        // Opposite corners are taken to world space, so the position and scale of the parents
        // count as well as the label's own.
        const eng::Point low = label->convertToWorldSpace(eng::Point(0, 0));
        const eng::Point high = label->convertToWorldSpace(eng::Point(size.width, size.height));
        const eng::Rect screen = eng::Director::shared().getVisibleRect();
        // One unit of overhang is forgiven on each side: with the screen's left edge at 0, a label
        // starting at -0.5 passes and one starting at -1.5 is reported.
        const float slack = 1;
        if (low.x < screen.minX() - slack || high.x > screen.maxX() + slack || low.y < screen.minY() - slack ||
            high.y > screen.maxY() + slack)
            problems.push_back("\"" + label->getString() + "\" runs off the screen");
    }
    for (eng::Node* child : node->getChildren()) {
        for (std::string& problem : unreadableLabels(child)) problems.push_back(std::move(problem));
    }
    return problems;
}

class LanguageWalkTest : public MenusFixture, public testing::WithParamInterface<GameLanguage> {
protected:
    void SetUp() override {
        MenusFixture::SetUp();
        // Set after the base fixture is ready and before the test body launches the game, so the
        // screens are built in the language under test.
        GameText::setLanguage(GetParam());
    }
    void TearDown() override {
        // The language is set through a static call and would outlast this test, so Chinese is put
        // back for whichever test runs next.
        GameText::setLanguage(GameLanguage::Chinese);
        MenusFixture::TearDown();
    }

    void expectReadable(const char* screen) {
        eng::Scene* running = eng::Director::shared().getRunningScene();
        // During a fade the running scene is the transition itself, so the labels are looked for
        // in the scene coming in.
        if (auto* fade = dynamic_cast<eng::TransitionFade*>(running)) running = fade->getInScene();
        // ADD_FAILURE does not stop the test, so a single walk lists the problems of a screen
        // together and then goes on.
        for (const std::string& problem : unreadableLabels(running)) ADD_FAILURE() << screen << ": " << problem;
        EXPECT_EQ(eng::missingAssetCount(), 0) << screen;
    }
};

// The screens a player meets from launch into a level, each in both languages: every text
// drawable and on the screen, every picture (the English ones from their overlay) found.
TEST_P(LanguageWalkTest, EveryScreenFromLaunchIntoALevelReads) {
    // The walk taps the mark of level 3 later on, so three levels are opened before the launch.
    profile().setIntByTag(ProfileKeys::kOpenLevelCount.name, 3);
    // Without the mission table the popup shows marks alone, and there would be no goal lines to
    // check.
    MissionManager::sharedManager()->setupOnFirstEnterGame();
    launch();
    ASSERT_NE(shown<UIMyLayer>(), nullptr);
    expectReadable("main menu");
    if (HelpLayer* help = HelpLayer::create()) {
        eng::Director::shared().getRunningScene()->addChild(help, 1000);
        expectReadable("help");
        // Taken off again so that the help layer does not cover the menu for the taps that follow.
        help->removeFromParent();
    }

    UIMapSeclet* map = startToMap();
    ASSERT_NE(map, nullptr);
    expectReadable("chapter map");
    tap(eng::Point(430, 50));
    auto* bestiary = dynamic_cast<BestiaryLayer*>(map->getChildByTag(UIMapSeclet::kBestiaryTag));
    ASSERT_NE(bestiary, nullptr);
    expectReadable("bestiary");
    // Every kind the bestiary lists gets its card checked, and each card is closed before the next
    // one is opened.
    for (int kind : BestiaryLayer::kinds()) {
        bestiary->showCard(kind);
        ASSERT_NE(bestiary->getCard(), nullptr);
        expectReadable(("card of enemy " + std::to_string(kind)).c_str());
        bestiary->getCard()->close();
    }
    bestiary->close();
    stepFrames(1);
    tap(map->levelMarkOnScreen(3));
    ASSERT_NE(shown<SelectRoleLayer>(), nullptr);
    expectReadable("role select");

    tapWidget<SelectRoleLayer>("Button_kaishi");
    // Adds up the second for the change of scene, the level's load delay and the delay before the
    // popup, with 0.2 s to spare.
    stepSeconds(1.0 + GameWorldScene::kLoadDelay + GameWorldScene::kMissionDelay + 0.2);
    ASSERT_NE(shown<UIPopMission>(), nullptr);
    expectReadable("mission popup");
    tapWidget<UIPopMission>("Button_renwuqueren");

    GameWorldScene* level = shown<GameWorldScene>();
    ASSERT_NE(level, nullptr);
    // Both dialogs are added to the level directly, so no play is needed to bring them up; each is
    // removed before the next is checked.
    for (DIALOGTAG tag : {DIALOGTAG_CRYSTAL, DIALOGTAG_TIME_UP}) {
        DialogLayer* dialog = DialogLayer::createWithTag(tag, eng::Point(0, 0), nullptr);
        ASSERT_NE(dialog, nullptr);
        level->addChild(dialog, 999999);
        expectReadable(tag == DIALOGTAG_CRYSTAL ? "crystal offer" : "time-up dialog");
        dialog->removeFromParent();
    }
}

// In English the captioned pictures are the overlay's; in Chinese the overlay is out of the way.
TEST_P(LanguageWalkTest, CaptionedPicturesComeInTheLanguage) {
    const std::string start = eng::FileUtils::shared().fullPathForFilename("ui/UI/btn_start.png");
    const bool fromOverlay = start.find("/lang/en/") != std::string::npos;
    // Comparing the two booleans covers both directions: English must find the overlay's file, and
    // Chinese must not.
    EXPECT_EQ(fromOverlay, GetParam() == GameLanguage::English) << start;
    EXPECT_EQ(eng::FileUtils::shared().fullPathForFilename("ui/UI/loading_dot.png").find("/lang/"), std::string::npos)
        << "a picture without a caption has no English twin";
}

// Runs each test of the suite once per language, with the language's code as the suffix of the
// test name; GoogleTest needs these suffixes to be unique.
INSTANTIATE_TEST_SUITE_P(BothLanguages, LanguageWalkTest, testing::Values(GameLanguage::Chinese, GameLanguage::English),
                         [](const testing::TestParamInfo<GameLanguage>& info) {
                             return std::string(GameText::code(info.param));
                         });

}  // namespace
}  // namespace vorn::test
