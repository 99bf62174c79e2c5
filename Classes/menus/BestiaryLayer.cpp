/*
 * Builds a board of enemy faces over a dimmed background and opens one card at a time on top of
 * it. Every face is a menu item whose callback carries its enemy id to showCard, and the card
 * hands control back through a callback that removes it and clears m_card. The faces and the back
 * button sit in menus with a touch priority of their own, while the layer itself claims the
 * touches they leave.
 */
#include "Classes/menus/BestiaryLayer.h"

#include <algorithm>

#include "Classes/enemy/Enemy.h"
#include "Classes/hud/EnemyCard.h"
#include "Classes/shell/GameText.h"
#include "engine/core/ColorLayer.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"

namespace {

constexpr int kColumns = 4;
constexpr float kCell = 96;
constexpr float kFaceSize = 72;
const eng::Point kFirstCell(96, 590);
constexpr float kTitleY = 700;
constexpr float kTitleSize = 34;
constexpr float kButtonTextSize = 20;
constexpr float kBackY = 130;
constexpr unsigned char kDimOpacity = 225;
constexpr int kCardZ = 10;

// Scales the picture evenly so that its longer side becomes kFaceSize: a 144×96 frame gets 0.5 and
// shows as 72×48. The 1.0f in the max keeps an empty frame from dividing by zero.
eng::Sprite* face(int id) {
    eng::Sprite* picture = eng::Sprite::createWithSpriteFrameName(Enemy::lookOf(id, false).frame);
    if (!picture) return nullptr;
    const eng::Size size = picture->getContentSize();
    picture->setScale(kFaceSize / std::max({size.width, size.height, 1.0f}));
    return picture;
}

}  // namespace

const std::vector<int>& BestiaryLayer::kinds() {
    // Sixteen ids fill four rows of kColumns. The ids need not be consecutive, since a face's
    // place comes from a running index and not from its id.
    static const std::vector<int> kKinds = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 49, 50, 51, 52};
    return kKinds;
}

bool BestiaryLayer::init() {
    if (!eng::Layer::init()) return false;
    setContentSize(eng::Size(480, 800));
    setAnchorPoint(eng::Point(0, 0));
    addChild(eng::ColorLayer::create(eng::Color4B{20, 10, 40, kDimOpacity}));
    GameText::addLabel(this, GameText::text("bestiary"), kTitleSize, eng::Point(240, kTitleY));
    addFaces(this);
    addBackButton(this);
    // One step apart from the menus' kTouchPriority, so that the buttons get a touch before this
    // layer swallows it.
    setTouchPriority(kTouchPriority + 1);
    setTouchSwallow(true);
    setTouchEnabled(true);
    return true;
}

// Each face sits in a menu item of its own; the picture is scaled inside a box of one cell.
void BestiaryLayer::addFaces(eng::Node* board) {
    eng::Menu* menu = eng::Menu::create();
    menu->setTouchPriority(kTouchPriority);
    int index = 0;
    for (int id : kinds()) {
        eng::Sprite* normal = face(id);
        eng::Sprite* pressed = face(id);
        if (!normal) continue;
        pressed->setColor(eng::Color3B{200, 200, 200});
        eng::Node* box = eng::Node::create();
        box->setContentSize(eng::Size(kFaceSize, kFaceSize));
        normal->setPosition(eng::Point(kFaceSize / 2, kFaceSize / 2));
        box->addChild(normal);
        eng::MenuItemSprite* item =
            eng::MenuItemSprite::create(box, pressed, [this, id](eng::MenuItem*) { showCard(id); });
        // Columns run right and rows run down from kFirstCell: index 5 is column 1, row 1, at
        // (192, 494). The index grows only for faces that were placed, so a missing picture leaves
        // no gap.
        item->setPosition(kFirstCell + eng::Point(kCell * static_cast<float>(index % kColumns),
                                                  -kCell * static_cast<float>(index / kColumns)));
        item->setTag(id);
        menu->addChild(item);
        ++index;
    }
    board->addChild(menu, 1);
}

void BestiaryLayer::addBackButton(eng::Node* board) {
    eng::Sprite* normal = eng::Sprite::create("ui/card_button.png");
    eng::Sprite* pressed = eng::Sprite::create("ui/card_button_p.png");
    if (!normal) return;
    eng::MenuItemSprite* back = eng::MenuItemSprite::create(normal, pressed, [this](eng::MenuItem*) { close(); });
    back->setPosition(eng::Point(240, kBackY));
    const eng::Size size = back->getContentSize();
    GameText::addLabel(back, GameText::text("back"), kButtonTextSize, eng::Point(size.width / 2, size.height / 2));
    eng::Menu* menu = eng::Menu::create({back});
    menu->setTouchPriority(kTouchPriority);
    board->addChild(menu, 1);
}

void BestiaryLayer::showCard(int enemyId) {
    // A second tap is ignored while a card is open.
    if (m_card) return;
    m_card = EnemyCard::create(enemyId, [this](EnemyCard* card) {
        card->removeFromParentAndCleanup(true);
        // Without this reset the check above would refuse every later card.
        m_card = nullptr;
    });
    if (m_card) addChild(m_card, kCardZ);
}

void BestiaryLayer::close() { removeFromParentAndCleanup(true); }

// Claiming each touch while visible, together with the swallowing set in init, keeps it from what
// lies beneath.
bool BestiaryLayer::onTouchBegan(eng::Touch*) { return isVisible(); }
