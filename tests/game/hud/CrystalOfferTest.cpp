// The crystal of level 1-10 in play: a tap freezes the level under the offer to smash it, and
// the offer's two buttons smash it or leave it, both letting the level go on.

#include <gtest/gtest.h>

#include "Classes/hud/DialogLayer.h"
#include "Classes/objects/SpriteCrystal.h"
#include "Classes/world/GameWorldLayer.h"
#include "engine/tmx/TMXTiledMap.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "tests/game/hud/LevelSceneFixture.h"

namespace {

// Each test plays a real level through the fixture; the helpers only find nodes and turn their
// positions into tap points.
class CrystalOfferTest : public vorn::test::LevelSceneFixture {
protected:
    // Searches the scene's direct children by type, so a null result also serves as the check that
    // the offer has gone.
    static DialogLayer* offerOn(const eng::Node& scene) {
        for (eng::Node* child : scene.getChildren())
            if (auto* dialog = dynamic_cast<DialogLayer*>(child)) return dialog;
        return nullptr;
    }

    /// The design point at the middle of the offer's button `index` (0 smash, 1 think again).
    static eng::Point button(const DialogLayer& offer, int index) {
        // Takes the first menu among the offer's direct children and counts `index` in child
        // order. An index past the end throws from at(); an offer with no menu gives (-1, -1), a
        // point off the screen.
        for (eng::Node* child : offer.getChildren())
            if (auto* menu = dynamic_cast<eng::Menu*>(child)) {
                const eng::Node* item = menu->getChildren().at(static_cast<std::size_t>(index));
                const eng::Size size = item->getContentSize();
                // Half the size is the middle in the item's own space: a 100 by 40 item gives (50,
                // 20) before conversion. The result follows the offer's current position, so it
                // holds only once the slide is over.
                return item->convertToWorldSpace(eng::Point(size.width / 2, size.height / 2));
            }
        return eng::Point(-1, -1);
    }

    // A node's position is in its parent's space, so the parent does the converting.
    static eng::Point onScreen(const eng::Node& crystal) {
        return crystal.getParent()->convertToWorldSpace(crystal.getPosition());
    }
};

TEST_F(CrystalOfferTest, TapOpensTheOfferAndItsButtonsSmashOrLeaveTheCrystal) {
    struct Case {
        const char* what;
        int button;
        bool smashed;
    } const cases[] = {{"必须砸", 0, true}, {"再想想", 1, false}};
    for (const Case& c : cases) {
        // Each case opens a fresh level, since the smash in the first one removes the crystal.
        playing(1, 10);
        GameWorldScene* scene = openPlayingLevel();
        ASSERT_NE(scene, nullptr);
        // The world layer does not exist until the load delay has passed, and the map is reached
        // through it.
        stepSeconds(GameWorldScene::kLoadDelay + 0.5);
        eng::TMXTiledMap* map = scene->getWorldLayer()->getTiledMap();
        const eng::Node* crystal = map->getChildByTag(GameWorldLayer::kCrystalTag);
        ASSERT_NE(crystal, nullptr) << "level 1-10 has its crystal";

        tap(onScreen(*crystal));
        DialogLayer* offer = offerOn(*scene);
        ASSERT_NE(offer, nullptr) << c.what;
        EXPECT_EQ(offer->getDialogTag(), DIALOGTAG_CRYSTAL);
        EXPECT_FALSE(scene->getHudMenu()->isEnabled()) << "the level is frozen under the offer";
        stepSeconds(DialogLayer::kSlideSeconds + 0.1);
        EXPECT_EQ(offer->getPosition(), eng::Point(0, 0));

        tap(button(*offer, c.button));
        stepSeconds(3);
        EXPECT_EQ(offerOn(*scene), nullptr) << c.what;
        EXPECT_TRUE(scene->getHudMenu()->isEnabled()) << c.what;
        // Compares two booleans, so one line covers both cases: the crystal must be gone after
        // button 0 and still there after button 1.
        EXPECT_EQ(map->getChildByTag(GameWorldLayer::kCrystalTag) == nullptr, c.smashed) << c.what;
        EXPECT_EQ(eng::missingAssetCount(), 0);
    }
}

}  // namespace
