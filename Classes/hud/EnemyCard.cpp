/*
 * Builds a card about one enemy kind over a dimmed screen and hands control back through a
 * callback when its button is tapped. Creation lays a dark layer, then a frame picture, and hangs
 * the picture, text lines and button on that frame, placing them from its centre. The text comes
 * from the enemy's table record and the facts derived from it, and is kept for later reading. The
 * card never removes itself: whoever supplied the callback must take it away.
 */
#include "Classes/hud/EnemyCard.h"

#include <algorithm>
#include <cstdio>

#include "Classes/data/EnemyDATA.h"
#include "Classes/data/LevelManager.h"
#include "Classes/enemy/Enemy.h"
#include "Classes/enemy/EnemyFacts.h"
#include "Classes/shell/GameDirector.h"
#include "Classes/shell/GameText.h"
#include "engine/core/ColorLayer.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"

namespace {

// Heights from the centre of the card's picture: the name, the enemy's window, the first of the
// four bands (each 50 lower) and the button.
constexpr float kNameY = 208;
constexpr float kPictureY = 118;
constexpr float kFirstLineY = 16;
constexpr float kLineStep = 50;
constexpr float kButtonY = -205;
constexpr float kPictureHeight = 108;
constexpr float kNameSize = 26;
constexpr float kLineSize = 20;
constexpr unsigned char kDimOpacity = 150;

// Two decimals, so 1.5 reads "1.50"; snprintf cuts anything longer than 15 characters instead of
// overrunning the buffer.
std::string speedText(float pointsPerFrame) {
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", pointsPerFrame);
    return text;
}

}  // namespace

// A failed init drops the only reference and gives null. A finished card is autoreleased, so the
// caller must add or retain it to keep it.
EnemyCard* EnemyCard::create(int enemyId, Closed closed) {
    auto* card = new EnemyCard();
    if (!card->initWithEnemy(enemyId, std::move(closed))) {
        card->release();
        return nullptr;
    }
    card->autorelease();
    return card;
}

bool EnemyCard::initWithEnemy(int enemyId, Closed closed) {
    if (!eng::Layer::init()) return false;
    m_enemyId = enemyId;
    m_closed = std::move(closed);
    setContentSize(eng::Size(480, 800));
    setAnchorPoint(eng::Point(0, 0));
    addChild(eng::ColorLayer::create(eng::Color4B{0, 0, 0, kDimOpacity}));
    eng::Sprite* frame = eng::Sprite::create("ui/enemy_card.png");
    if (!frame) return false;
    frame->setPosition(eng::Point(240, 420));
    addChild(frame, 1);
    addPicture(frame);
    addLines(frame);
    addCloseButton(frame);
    // Lower numbers hear touches first: the button's menu at -200 comes before the card at -199,
    // which would otherwise swallow the button's taps.
    setTouchPriority(kTouchPriority + 1);
    setTouchSwallow(true);
    setTouchEnabled(true);
    return true;
}

void EnemyCard::addPicture(eng::Node* frame) {
    eng::Sprite* picture = eng::Sprite::createWithSpriteFrameName(Enemy::lookOf(m_enemyId, false).frame);
    // Without a picture the window stays empty and the card still opens.
    if (!picture) return;
    const eng::Size size = picture->getContentSize();
    // Fits the height to 108 but enlarges at most 1.5 times: 216 high gives 0.5, while 40 would
    // give 2.7 and is held at 1.5. The floor of 1 avoids dividing by zero.
    picture->setScale(std::min(kPictureHeight / std::max(size.height, 1.0f), 1.5f));
    const eng::Size card = frame->getContentSize();
    picture->setPosition(eng::Point(card.width / 2, card.height / 2 + kPictureY));
    frame->addChild(picture, 1);
}

void EnemyCard::addLines(eng::Node* frame) {
    const EnemyDATA record = GameDirector::sharedDirector()->getLevelManager()->getEnemyData(m_enemyId, 1);
    const EnemyFacts facts = EnemyFacts::of(record);
    const std::string stoneKey = "stone" + std::to_string(facts.beatenBy);
    // The order matters: the first entry is drawn as the title, the others go into the bands from
    // the top.
    m_lines = {
        GameText::enemyName(m_enemyId, record.name),
        GameText::text("cardLife") + "  " + std::to_string(record.maxHp),
        GameText::text("cardSpeed") + "  " + speedText(record.speed),
        GameText::text("cardResists") + "  " + GameText::text(facts.resistKey),
        GameText::text("cardBeatenBy") + "  " + GameText::text(stoneKey),
    };
    const eng::Point centre(frame->getContentSize().width / 2, frame->getContentSize().height / 2);
    GameText::addLabel(frame, m_lines[0], kNameSize, centre + eng::Point(0, kNameY), eng::Color3B{90, 40, 10});
    // Starts at 1, so i - 1 cannot wrap. The four bands stand at 16, -34, -84 and -134; a fifth
    // would fall at -184, almost on the button at -205.
    for (std::size_t i = 1; i < m_lines.size(); ++i)
        GameText::addLabel(frame, m_lines[i], kLineSize,
                 centre + eng::Point(0, kFirstLineY - kLineStep * static_cast<float>(i - 1)), eng::Color3B{60, 30, 10});
}

void EnemyCard::addCloseButton(eng::Node* frame) {
    eng::Sprite* normal = eng::Sprite::create("ui/card_button.png");
    eng::Sprite* pressed = eng::Sprite::create("ui/card_button_p.png");
    if (!normal) return;
    eng::MenuItemSprite* button = eng::MenuItemSprite::create(normal, pressed, [this](eng::MenuItem*) { close(); });
    button->setPosition(eng::Point(frame->getContentSize().width / 2, frame->getContentSize().height / 2 + kButtonY));
    const eng::Size size = button->getContentSize();
    GameText::addLabel(button, GameText::text("cardClose"), kLineSize, eng::Point(size.width / 2, size.height / 2),
             eng::Color3B{255, 255, 255});
    eng::Menu* menu = eng::Menu::create({button});
    menu->setTouchPriority(kTouchPriority);
    frame->addChild(menu, 2);
}

void EnemyCard::close() {
    if (m_closed) m_closed(this);
}

// Claiming the touch is what lets swallowing stop it here; a hidden card lets touches through.
bool EnemyCard::onTouchBegan(eng::Touch*) { return isVisible(); }
