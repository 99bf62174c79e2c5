#include "Classes/hud/DialogLayer.h"

#include <cstdint>

#include "Classes/shell/GameDirector.h"
#include "Classes/shell/MessageNames.h"
#include "Classes/shell/SoundConfig.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/EaseBounceOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/events/NotificationCenter.h"
#include "engine/graphics/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemLabel.h"

namespace {

constexpr std::uint8_t kShade = 200;
const char* const kFont = "Thonburi";
constexpr float kFontSize = 40;
constexpr float kButtonGap = 40;

eng::Point visibleCentre() {
    const eng::Rect visible = eng::Director::shared().getVisibleRect();
    return eng::Point(visible.midX(), visible.midY());
}

eng::Point visibleTopLeft() {
    const eng::Rect visible = eng::Director::shared().getVisibleRect();
    return eng::Point(visible.minX(), visible.maxY());
}

}  // namespace

DialogLayer* DialogLayer::createWithTag(DIALOGTAG tag, eng::Point point, eng::TMXTiledMap* map) {
    return eng::createAutoreleased<DialogLayer>(tag, point, map);
}

bool DialogLayer::init(DIALOGTAG tag, eng::Point point, eng::TMXTiledMap* map) {
    if (!ColorLayer::init(eng::Color4B{0, 0, 0, kShade}, eng::Director::shared().getWinSize().width,
                          eng::Director::shared().getWinSize().height))
        return false;
    m_dialogTag = tag;
    m_position = point;
    m_gameMap = map;
    if (tag == DIALOGTAG_CRYSTAL)
        addCrystalOffer();
    else
        eng::logInfo("dialog: the timed map's result is not in this build yet");
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    return true;
}

void DialogLayer::addCrystalOffer() {
    const eng::Point centre = visibleCentre();
    eng::Label* cost = eng::Label::create("要消耗1000金币和1块钻石", kFont, kFontSize);
    eng::Label* question = eng::Label::create("砸碎水晶获得物品吗？", kFont, kFontSize);
    if (!cost || !question) return;  // the font library has said why
    const float lineHeight = cost->getContentSize().height;
    cost->setPosition(centre);
    question->setPosition(centre.x, centre.y - lineHeight);
    addChild(cost);
    addChild(question);

    eng::Label* smash = eng::Label::create("必须砸", kFont, kFontSize);
    eng::Label* wait = eng::Label::create("再想想", kFont, kFontSize);
    m_menu = eng::Menu::create({eng::MenuItemLabel::create(smash, [this](eng::MenuItem*) { btn_get_crystal(); }),
                                eng::MenuItemLabel::create(wait, [this](eng::MenuItem*) { btn_contimue_game(); })});
    m_menu->alignItemsHorizontallyWithPadding(kButtonGap);
    m_menu->setPosition(question->getPositionX(), question->getPositionY() - 2 * lineHeight);
    m_menu->setTouchPriority(kMenuTouchPriority);
    addChild(m_menu);
}

bool DialogLayer::onTouchBegan(eng::Touch* /*touch*/) { return true; }

void DialogLayer::leave() {
    GameDirector::sharedDirector()->getSoundConfig()->play_effect(EFFECT_BUTTON);
    if (m_menu) m_menu->setEnabled(false);
    runAction(eng::Sequence::create({eng::EaseBounceOut::create(eng::MoveTo::create(kSlideSeconds, visibleTopLeft())),
                                     eng::CallFunc::create([this] { dialogRemoveFromParent(); })}));
}

void DialogLayer::btn_get_crystal() {
    leave();
    eng::NotificationCenter& center = eng::NotificationCenter::shared();
    center.postNotification(msg::remuse_game);
    center.postNotification(msg::reward_from_crystal);
}

void DialogLayer::btn_contimue_game() {
    leave();
    eng::NotificationCenter::shared().postNotification(msg::remuse_game);
}

void DialogLayer::dialogRemoveFromParent() { removeFromParentAndCleanup(true); }
