/*
 * Checks what a pay-out sets off: the message that carries the amount, the number that rises and
 * the coins that fly. The first test reads all three straight after the call, using a listener for
 * the messages and the z-orders of child nodes for the rest. The second steps the clock on a
 * playing level to see the coins leave.
 */
#include "Classes/objects/Effects.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/shell/MessageNames.h"
#include "engine/base/String.h"
#include "engine/events/NotificationCenter.h"
#include "engine/graphics/LabelAtlas.h"
#include "engine/graphics/Sprite.h"
#include "tests/game/hud/LevelSceneFixture.h"

namespace {

// What the wallet heard: every "gold_num_tag" and "diaaamand_num_tag" text, in order.
class WalletEar {
public:
    // Both names are registered under this object, so the one call in the destructor drops both.
    // The callbacks hold a pointer to it, so it must stay in place while it listens.
    WalletEar() {
        for (const char* name : {msg::gold_num_tag, msg::diaaamand_num_tag})
            eng::NotificationCenter::shared().addObserver(
                this,
                [this, name](eng::Ref* object) {
                    heard.push_back(std::string(name) + " " + static_cast<eng::String*>(object)->value());
                },
                name);
    }
    ~WalletEar() { eng::NotificationCenter::shared().removeAllObservers(this); }
    std::vector<std::string> heard;
};

int coinsOn(const eng::Node* scene) {
    int coins = 0;
    for (const eng::Node* child : scene->getChildren())
        if (child->getZOrder() == Effects::kCoinZ) ++coins;
    return coins;
}

// The label sits two levels down: a child of the parent at the text z-order, then a label among
// that child's children. The result is empty if there is none.
std::string risingText(const eng::Node* parent) {
    for (const eng::Node* child : parent->getChildren())
        if (child->getZOrder() == Effects::kTextZ)
            for (const eng::Node* part : child->getChildren())
                if (const auto* label = dynamic_cast<const eng::LabelAtlas*>(part)) return label->getString();
    return std::string();
}

class EffectsTest : public vorn::test::LevelSceneFixture {};

TEST_F(EffectsTest, PaysOutWhatTheDirectorHolds) {
    GameWorldScene* scene = openBuiltLevel();
    ASSERT_NE(scene, nullptr);
    RewardEffects* effects = GameDirector::sharedDirector()->getEffects();
    ASSERT_NE(dynamic_cast<Effects*>(effects), nullptr);  // the level scene installed it

    struct Case {
        int amount;
        int kind;
        bool doubleGold;
        const char* heard;
        const char* text;
        int coins;
    };
    // The coins grow with the amount but level off: 205 and 1000 both give 5. Doubling applies to
    // gains, so 50 is posted as 100 with the 2 coins of a plain 100, while -30 stays -30.
    const Case cases[] = {
        {40, 1, false, "gold_num_tag 40", "40", 1},
        {100, 1, false, "gold_num_tag 100", "100", 2},
        {205, 1, false, "gold_num_tag 205", "205", 5},
        {1000, 1, false, "gold_num_tag 1000", "1000", 5},
        {50, 1, true, "gold_num_tag 100", "50", 2},      // doubled pay, the text before doubling
        {-30, 1, true, "gold_num_tag -30", ":30", 0},    // a loss: no coins, the minus drawn as ':'
        {3, 2, false, "diaaamand_num_tag 3", "3", 1},
    };
    for (const Case& c : cases) {
        // A new node for each case keeps the rising text of earlier cases out of the search.
        eng::Node* spot = eng::Node::create();
        scene->addChild(spot);
        // No time passes between cases, so earlier coins are still in the scene and only the
        // difference counts.
        const int coinsBefore = coinsOn(scene);
        GameWorldScene::m_isdoubleGold = c.doubleGold;
        WalletEar ear;
        effects->showGoldEffectByFont(spot, eng::Point(200, 300), c.amount, c.kind);
        EXPECT_EQ(ear.heard, std::vector<std::string>{c.heard}) << c.amount;
        EXPECT_EQ(risingText(spot), c.text) << c.amount;
        EXPECT_EQ(coinsOn(scene) - coinsBefore, c.coins) << c.amount;
    }
    // The flag is static and outlives the scene; left on, it would double the gold of later tests.
    GameWorldScene::m_isdoubleGold = false;
}

// The gold reaches the wallet with the message, while the coins are still flying; then they land
// and go.
TEST_F(EffectsTest, TheWalletChangesAtOnceAndTheCoinsGo) {
    GameWorldScene* scene = openPlayingLevel();
    ASSERT_NE(scene, nullptr);
    GameDirector::sharedDirector()->getEffects()->showGoldEffectByFont(scene, eng::Point(240, 400), 90, 1);
    EXPECT_EQ(scene->getGoldNum(), 90);
    EXPECT_EQ(coinsOn(scene), 2);
    stepSeconds(5);
    EXPECT_EQ(coinsOn(scene), 0);
}

}  // namespace
