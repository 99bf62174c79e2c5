/*
 * Sends touches to menus and watches which items call back, which pictures show and which touches
 * pass on to whatever lies below. The fixture builds a menu of two items whose call-backs append
 * to one shared list of senders. Touch tests with several cases clear that list, add a fresh menu
 * for each case and remove it at the end, so an earlier menu can't take a later case's touch.
 * Alignment and label scaling are checked on menus built in place.
 */
#include "engine/ui/Menu.h"

#include <gtest/gtest.h>

#include "engine/graphics/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/MenuItemLabel.h"
#include "engine/ui/MenuItemSprite.h"
#include "tests/engine/ui/UiFixture.h"

namespace vorn::test {
namespace {

using eng::MenuItem;
using eng::Point;
using eng::Size;

class MenuTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        registerPicture("item.png", 100, 40, {255, 0, 0, 255});
        registerPicture("item_on.png", 100, 40, {0, 255, 0, 255});
        registerPicture("item_off.png", 100, 40, {80, 80, 80, 255});
    }

    /// A menu of two image items, tags 1 and 2, centred on (240, 400) and (240, 300),
    /// each recording the sender of its call-back.
    eng::Menu* addMenu(int z = 5) {
        auto record = [this](MenuItem* sender) { senders.push_back(sender); };
        first = eng::MenuItemImage::create("item.png", "item_on.png", "item_off.png", record);
        second = eng::MenuItemImage::create("item.png", "item_on.png", record);
        first->setTag(1);
        second->setTag(2);
        first->setPosition(Point(240, 400));
        second->setPosition(Point(240, 300));
        eng::Menu* menu = eng::Menu::create({first, second});
        scene->addChild(menu, z);
        return menu;
    }

    std::vector<MenuItem*> senders;
    eng::MenuItemImage* first = nullptr;
    eng::MenuItemImage* second = nullptr;
};

TEST_F(MenuTest, TheItemUnderTheLiftingFingerIsActivatedWithItselfAsSender) {
    struct Case {
        const char* what;
        std::vector<Point> moves;
        Point liftAt;
        int expectedTag;  // 0: no call-back
    };
    // Each item is 100×40 around its centre, so the first covers x 190..290, y 380..420 and the
    // second y 280..320. (400, 400) is off both; (240, 350) lies in the gap between them, and
    // (240, 305) is on the second, which calls back although the press began on the first.
    const Case cases[] = {
        {"tap", {}, Point(240, 400), 1},
        {"slide off", {Point(400, 400)}, Point(400, 400), 0},
        {"slide to the other item", {Point(240, 350), Point(240, 305)}, Point(240, 305), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::Menu* menu = addMenu();
        senders.clear();
        press(Point(240, 400));
        EXPECT_TRUE(first->isSelected());
        EXPECT_TRUE(first->getSelectedImage()->isVisible());
        EXPECT_FALSE(first->getNormalImage()->isVisible());
        for (Point to : c.moves) move(to);
        release(c.liftAt);
        // The item first pressed is back to its normal look however the touch ended, even when the
        // other item was the one activated.
        EXPECT_FALSE(first->isSelected());
        EXPECT_TRUE(first->getNormalImage()->isVisible());
        if (c.expectedTag == 0) {
            EXPECT_TRUE(senders.empty());
        } else {
            ASSERT_EQ(senders.size(), 1u);
            EXPECT_EQ(senders[0]->getTag(), c.expectedTag);
        }
        menu->removeFromParent();
    }
}

TEST_F(MenuTest, DisabledItemsAndMenusLetTouchesThrough) {
    struct Case {
        const char* what;
        bool disableItem;
        bool disableMenu;
    };
    const Case cases[] = {{"item disabled", true, false}, {"menu disabled", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClaimingLayer* below = addClaimingLayer(0);
        eng::Menu* menu = addMenu();
        senders.clear();
        // Exactly one of the two switches is off in each case. Either is enough to keep the menu
        // from claiming the touch, which then reaches the layer at priority 0.
        first->setEnabled(!c.disableItem);
        menu->setEnabled(!c.disableMenu);
        tap(Point(240, 400));
        EXPECT_TRUE(senders.empty());
        EXPECT_EQ(below->touchesBegan, 1);
        if (c.disableItem) {
            EXPECT_TRUE(first->getDisabledImage()->isVisible());
        }
        menu->removeFromParent();
        below->removeFromParent();
    }
}

TEST_F(MenuTest, TouchPriorityDecidesBetweenAMenuAndTheLayersUnderIt) {
    struct Case {
        const char* what;
        int menuPriority;
        int layerPriority;
        bool menuWins;
    };
    // Lower numbers are asked first, so -141 beats -140. The two default cases together place
    // kMenuTouchPriority behind -140 and ahead of 0.
    const Case cases[] = {
        {"dialog menu over its dialog", -141, -140, true},
        {"default menu over an ordinary layer", eng::kMenuTouchPriority, 0, true},
        {"default menu under a dialog", eng::kMenuTouchPriority, -140, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClaimingLayer* layer = addClaimingLayer(c.layerPriority);
        eng::Menu* menu = addMenu();
        // Read before it is overridden, to show that a new menu starts at the default.
        EXPECT_EQ(menu->getTouchPriority(), eng::kMenuTouchPriority);
        menu->setTouchPriority(c.menuPriority);
        senders.clear();
        tap(Point(240, 400));
        EXPECT_EQ(senders.size(), c.menuWins ? 1u : 0u);
        EXPECT_EQ(layer->touchesBegan, c.menuWins ? 0 : 1) << "a menu swallows what it takes";
        menu->removeFromParent();
        layer->removeFromParent();
    }
}

TEST_F(MenuTest, AMenuAheadOfAUILayerTakesTheTouchFirst) {
    // A HUD menu over a layout whose button lies under the same spot.
    eng::Button* button = eng::Button::create();
    button->setContentSize(Size(300, 300));
    button->setPosition(Point(240, 400));
    int buttonPresses = 0;
    button->onPressed([&buttonPresses](eng::Widget*) { ++buttonPresses; });
    uiLayer->addWidget(button);
    addMenu();
    tap(Point(240, 400));
    EXPECT_EQ(senders.size(), 1u);
    EXPECT_EQ(buttonPresses, 0);
    // x 140 is left of both items, which start at x 190, so being asked first doesn't make the
    // menu swallow this touch.
    tap(Point(140, 300));  // beside the menu's items: the menu lets it go
    EXPECT_EQ(buttonPresses, 1);
}

TEST_F(MenuTest, AlignmentLinesItemsUpCentredOnTheMenu) {
    auto* wide = eng::MenuItemSprite::create(eng::Sprite::create("item.png"), nullptr);  // 100×40
    auto* narrow = eng::MenuItemLabel::create(eng::Sprite::create("item.png"));
    narrow->setScale(0.6f);  // 60×24 as laid out
    eng::Menu* menu = eng::Menu::create({wide, narrow});

    // The row is centred on the menu and so starts at x -100: wide's centre is -100 + 50 = -50,
    // and narrow's is -100 + 100 + 40 + 30 = 70.
    menu->alignItemsHorizontallyWithPadding(40);  // 100 + 40 + 60 = 200 wide
    EXPECT_EQ(wide->getPosition(), Point(-50, 0));
    EXPECT_EQ(narrow->getPosition(), Point(70, 0));

    // The column's top is at 37 and the first item goes on top: 37 - 20 = 17 for wide, then 37 -
    // 40 - 10 - 12 = -25 for narrow.
    menu->alignItemsVerticallyWithPadding(10);  // 40 + 10 + 24 = 74 high
    EXPECT_EQ(wide->getPosition(), Point(0, 17));
    EXPECT_EQ(narrow->getPosition(), Point(0, -25));
}

TEST_F(MenuTest, ALabelItemGrowsWhilePressedAndKeepsTheScaleItWasGiven) {
    auto* item = eng::MenuItemLabel::create(eng::Sprite::create("item.png"));
    item->setPosition(Point(240, 400));
    item->setScale(0.5f);
    int activations = 0;
    item->setCallback([&activations](MenuItem*) { ++activations; });
    scene->addChild(eng::Menu::create({item}));
    press(Point(240, 400));
    // The press factor multiplies the item's own scale instead of replacing it, so the release has
    // to bring back 0.5 and not 1.
    EXPECT_FLOAT_EQ(item->getScale(), 0.5f * eng::MenuItemLabel::kSelectedScale);
    release(Point(240, 400));
    EXPECT_FLOAT_EQ(item->getScale(), 0.5f);
    EXPECT_EQ(activations, 1);
    item->setEnabled(false);
    EXPECT_EQ(item->getLabel()->getColor(), item->getDisabledColor());
}

}  // namespace
}  // namespace vorn::test
