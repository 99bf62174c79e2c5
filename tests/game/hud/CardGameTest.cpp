// The card a wall drops, and the card game after the win: what the player sees, what a pick
// pays, and that it pays once.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "Classes/hud/Reward4Card.h"
#include "Classes/hud/UIPopWin.h"
#include "Classes/shell/MessageNames.h"
#include "Classes/shell/RoleData.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Random.h"
#include "engine/base/String.h"
#include "engine/events/NotificationCenter.h"
#include "engine/graphics/Sprite.h"
#include "tests/game/hud/ResultsFixture.h"

namespace {

using vorn::test::ResultsFixture;

// The card game is driven here from its single parts up to a whole win: the pay of one face, the
// deal of three cards, then drop, win, pick and payout in a running level. The fixture records
// four kinds of message in the order they are posted, as "name text", and the tests compare that
// list to see what was paid and what followed. Shake items send no message, so they are read from
// the profile instead.
class CardGameTest : public ResultsFixture {
protected:
    void SetUp() override {
        ResultsFixture::SetUp();
        for (const char* name : {msg::gold_num_tag, msg::diaaamand_num_tag, msg::remuse_game, msg::vorn_end})
            eng::NotificationCenter::shared().addObserver(
                this,
                [this, name](eng::Ref* object) {
                    // A message without a text is recorded with an empty one, so it still shows up
                    // in the list and cannot pass unnoticed.
                    const auto* text = dynamic_cast<eng::String*>(object);
                    m_heard.push_back(std::string(name) + " " + (text ? text->value() : ""));
                },
                name);
    }
    void TearDown() override {
        // The observers capture this fixture and sit in a shared centre, so they must go before
        // the test object does. The names have to match those in SetUp.
        for (const char* name : {msg::gold_num_tag, msg::diaaamand_num_tag, msg::remuse_game, msg::vorn_end})
            eng::NotificationCenter::shared().removeObserver(this, name);
        ResultsFixture::TearDown();
    }

    // Returns the reward cards still in the scene, in tag order. Missing ones are skipped, so the
    // size tells how many are left, but an index need not match the same tag once a card has gone.
    static std::vector<Reward4Card*> cards(GameWorldScene* scene) {
        std::vector<Reward4Card*> found;
        for (int i = 0; i < 3; ++i)
            if (auto* card = dynamic_cast<Reward4Card*>(scene->getChildByTag(GameWorldScene::kFirstRewardCardTag + i)))
                found.push_back(card);
        return found;
    }

    std::vector<std::string> m_heard;
};

// Each face pays its own reward; a face the game does not know pays nothing.
TEST_F(CardGameTest, EachFacePaysItsReward) {
    struct Case {
        const char* face;
        const char* heard;  // empty: no message
        int shakeItems;
    };
    const Case cases[] = {
        {"card/card_reward0.png", "diaaamand_num_tag 1", 0}, {"card/card_reward1.png", "diaaamand_num_tag 3", 0},
        {"card/card_reward2.png", "", 1},                    {"card/card_reward3.png", "gold_num_tag 200", 0},
        {"card/card_reward4.png", "gold_num_tag 500", 0},    {"card/card_reward5.png", "gold_num_tag 2000", 0},
        {"card/card_back.png", "", 0},
    };
    GameProfileConfig& profile = *GameDirector::sharedDirector()->getProfileConfig();
    for (const Case& c : cases) {
        // Messages and shake items would otherwise add up from one face to the next.
        m_heard.clear();
        profile.setIntByTag(ProfileKeys::kShakeItems.name, 0);
        Reward4Card::payReward(c.face);
        // An empty expectation becomes an empty list; a list holding one empty string would never
        // match.
        EXPECT_EQ(m_heard, std::string(c.heard).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.heard})
            << c.face;
        EXPECT_EQ(profile.getIntByTag(ProfileKeys::kShakeItems), c.shakeItems) << c.face;
    }
}

// Whatever the roll: one shake card, at least one 200 gold card, never the diamonds or 2000 gold.
TEST_F(CardGameTest, TheDealAlwaysHoldsAShakeCardAndSmallGold) {
    GameWorldScene* scene = openPlayingLevel();
    ASSERT_NE(scene, nullptr);
    std::set<std::vector<std::string>> deals;
    for (long seed = 1; seed <= 40; ++seed) {
        // Seeding before each deal makes every one of the 40 deals repeatable, and the seed is
        // printed when a count is wrong.
        eng::random::seed(seed);
        eng::Sprite* card = eng::Sprite::create("card/card_back.png");
        // A deal uses up the dropped card, so each round needs a fresh one under the same tag.
        scene->addChild(card, GameWorldScene::kCardZ, GameWorldScene::kDroppedCardTag);
        scene->create_reward_card(card);
        std::map<std::string, int> count;
        std::vector<std::string> deal;
        for (Reward4Card* reward : cards(scene)) {
            ++count[reward->getRewardImageName()];
            deal.push_back(reward->getRewardImageName());
            // The cards are removed so that the next round finds only its own under these tags.
            // The name is read first, because removal may free the card; the loop itself runs over
            // a copied list.
            reward->removeFromParentAndCleanup(true);
        }
        ASSERT_EQ(deal.size(), 3u);
        EXPECT_EQ(count["card/card_reward2.png"], 1) << seed;
        EXPECT_GE(count["card/card_reward3.png"], 1) << seed;
        // One shake card and two gold cards fill all three places, which rules out the diamonds
        // and the 2000 gold without naming them.
        EXPECT_EQ(count["card/card_reward3.png"] + count["card/card_reward4.png"], 2) << seed;
        EXPECT_EQ(scene->getChildByTag(GameWorldScene::kDroppedCardTag), nullptr) << "the flying card made way";
        deals.insert(deal);
    }
    // Deals are told apart by order too. One shake card and two of 200 gold can lie in only three
    // orders, so more than three deals prove that the 500 gold card turns up as well.
    EXPECT_GT(deals.size(), 3u) << "the deal is rolled";
}

// A card dropped during the level glows where the wall broke, then waits by the gold box; after
// the win the level freezes, three cards show, turn and shuffle; a pick before they settle does
// nothing; the picked card pays once and its going brings the win popup.
TEST_F(CardGameTest, AWinWithACardPlaysTheCardGameAndPaysOnce) {
    harmlessEnemies();
    GameWorldScene* scene = openPlayingLevel();
    ASSERT_NE(scene, nullptr);
    dropCard(eng::Point(200, 500));
    eng::Node* dropped = scene->getChildByTag(GameWorldScene::kDroppedCardTag);
    ASSERT_NE(dropped, nullptr);
    EXPECT_EQ(dropped->getPosition(), eng::Point(200, 500));
    EXPECT_FLOAT_EQ(dropped->getScaleX(), 0.3f);
    EXPECT_NE(scene->getChildByTag(GameWorldScene::kCardGlowBackTag), nullptr);
    stepSeconds(2.1);
    EXPECT_EQ(scene->getChildByTag(GameWorldScene::kCardGlowFrontTag), nullptr);
    stepSeconds(2.0);
    const eng::Rect box = scene->getChildByTag(GameWorldScene::kDroppedCardTag)->getBoundingBox();
    const eng::Rect goldBox = scene->getGoldBox()->getBoundingBox();
    EXPECT_GE(box.minX(), goldBox.maxX()) << "beside the gold box, clear of the tools below it";
    EXPECT_NEAR(box.midY(), goldBox.midY(), 1.0f) << "level with the gold box";

    // The win comes by itself as the harmless enemies run out; the limit of 60 s only stops a
    // level that is never won.
    for (int frame = 0; !scene->getWorldLayer()->isWin() && frame < framesFor(60); ++frame) stepFrames(1);
    ASSERT_TRUE(scene->getWorldLayer()->isWin());
    stepSeconds(2.9);
    EXPECT_NE(scene->getChildByTag(GameWorldScene::kDroppedCardTag), nullptr) << "the card waits out the 3 s";
    // From 3 s after the win the card flies to the middle, where it splits in three.
    for (int frame = 0; cards(scene).empty() && frame < framesFor(3); ++frame) stepFrames(1);
    std::vector<Reward4Card*> dealt = cards(scene);
    ASSERT_EQ(dealt.size(), 3u);
    EXPECT_FALSE(scene->getWorldLayer()->isCanTouch());

    // Face up for a moment, then face down: too early to pick.
    stepSeconds(1.0);
    EXPECT_TRUE(dealt[0]->isFaceUp());
    // The tap hits the card squarely, so if nothing is chosen it is the timing that refused it,
    // not the aim.
    tap(centreOf(dealt[0]));
    EXPECT_FALSE(dealt[0]->isChosen());
    stepSeconds(3.5);
    for (Reward4Card* card : dealt) {
        EXPECT_TRUE(card->canChoose());
        EXPECT_FALSE(card->isFaceUp());
    }
    EXPECT_EQ(shown<UIPopWin>(), nullptr) << "the win popup waits for the cards";

    Reward4Card* picked = dealt[1];
    const std::string face = picked->getRewardImageName();
    // Holds the card through its removal from the scene. The two cards not picked have no such
    // hold, so dealt must not be used once they have faded.
    eng::RefPtr<Reward4Card> keep(picked);
    tap(centreOf(picked));
    EXPECT_TRUE(picked->isChosen());
    // By now the picked card has turned up in the middle, and it waits there for a second tap to
    // pay out.
    stepSeconds(2.8);
    EXPECT_EQ(cards(scene).size(), 1u) << "the others faded away";
    EXPECT_TRUE(picked->isFaceUp());
    EXPECT_EQ(picked->getPosition(), eng::Point(240, 400));

    m_heard.clear();
    const int shakeBefore = GameDirector::sharedDirector()->getProfileConfig()->getIntByTag(ProfileKeys::kShakeItems);
    // The second of these taps must change nothing: a double tap may not pay twice.
    tap(centreOf(picked));
    tap(centreOf(picked));
    stepSeconds(1.2);
    // The face depends on the roll, so the expected pay is worked out from it. An empty text
    // stands for the shake card, which adds 1 to the profile instead of sending a message.
    const std::string paid = face == "card/card_reward2.png" ? "" : face == "card/card_reward3.png" ? "gold_num_tag 200" : "gold_num_tag 500";
    std::vector<std::string> expected;
    if (!paid.empty()) expected.push_back(paid);
    // The order matters: the reward is paid first, then the game resumes, and only then is the win
    // announced.
    expected.insert(expected.end(), {"remuse_game award_4_card", "vorn_end award_4_card"});
    EXPECT_EQ(m_heard, expected) << face;
    EXPECT_EQ(GameDirector::sharedDirector()->getProfileConfig()->getIntByTag(ProfileKeys::kShakeItems),
              shakeBefore + (paid.empty() ? 1 : 0));
    EXPECT_TRUE(cards(scene).empty());
    stepFrames(2);
    EXPECT_NE(shown<UIPopWin>(), nullptr) << "the win popup follows the card game";
    EXPECT_EQ(eng::missingAssetCount(), 0);
}

}  // namespace
