/*
 * Builds the scrolling level map and turns taps on it into a chosen level. The points read from
 * the tiled map place the road, marks, ripples and flag, which are children of the map and scroll
 * with it; the gold counter, exit and bestiary buttons belong to the layer and stay put. m_passed,
 * read once in init(), decides what is open, which mark is next and how much road shows. A tap
 * stores scene and level in the profile, then leads to the role select or, from the resume badge,
 * straight into the game world. Setting m_gChange to 1 makes update() refresh the gold.
 */
#include "Classes/menus/UIMapSeclet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "Classes/data/MapObjects.h"
#include "Classes/hud/GameWorldScene.h"
#include "Classes/hud/GuideLayer.h"
#include "Classes/menus/BestiaryLayer.h"
#include "Classes/menus/MenuScreens.h"
#include "Classes/menus/PopLayer.h"
#include "Classes/menus/SelectRoleLayer.h"
#include "Classes/shell/GameDirector.h"
#include "Classes/shell/GameProfileConfig.h"
#include "Classes/shell/GameText.h"
#include "Classes/shell/JavaServices.h"
#include "Classes/shell/ProfileKeys.h"
#include "Classes/shell/RoleData.h"
#include "Classes/world/LevelResume.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/graphics/LabelAtlas.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/events/Touch.h"
#include "engine/tmx/TMXTiledMap.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/Widget.h"

int UIMapSeclet::m_gChange = 0;

namespace {

constexpr char kLayout[] = "ui/UI_xuanguan_1.json";
constexpr char kMapFile[] = "maps/xuanguan.tmx";
constexpr char kLevelMark[] = "maps/UIMap/star.png";
constexpr char kRipple[] = "maps/UIMap/d1.png";
constexpr char kNextFlag[] = "maps/UIMap/meg.png";
constexpr char kExitPicture[] = "ui/exit_button.png";
// The level numbers on the marks: white digits with a dark rim.
constexpr char kNumberFont[] = "fonts/game_ui_fonts.png";
constexpr int kNumberCellWidth = 16, kNumberCellHeight = 23;

constexpr int kRoadZ = 0;
constexpr int kDecorationZ = 4;
constexpr int kFlagZ = 5;
constexpr int kExitMenuZ = 99999;
constexpr int kMarkNumberZ = 2;
const eng::Point kFlagOffset(50, 50);
const eng::Point kExitPoint(50, 50);
// The bestiary stands in the other bottom corner, its middle this high and this far in from the
// marks' side; the resume badge above the mark of its level.
constexpr float kBestiaryY = 50;
constexpr float kBestiaryMargin = 2;
const char* const kBestiaryPicture = "ui/bestiary.png";
constexpr int kBestiaryZ = 100000;
const eng::Point kResumeBadgeOffset(0, 58);
constexpr float kResumeCaptionSize = 18;
constexpr int kResumeBadgeZ = 5;
// Locked marks stand grey, so that the open part of the journey reads at a glance.
constexpr eng::Color3B kLockedTint{120, 120, 130};

GameProfileConfig& profile() { return *GameDirector::sharedDirector()->getProfileConfig(); }

// Map properties arrive as text. Empty or non-numeric text gives 0, so an object without a width
// has its centre at its x.
float number(const eng::Dictionary& object, const char* key) { return std::strtof(object.stringForKey(key).c_str(), nullptr); }

// Frames "<format>" with first to last, each `delay` seconds; the last frame gives way to the first.
eng::Animate* framesOf(const char* format, int first, int last, float delay) {
    // Both ends count: 1 to 12 at 0.125 s makes twelve frames and a round of 1.5 s.
    std::vector<eng::SpriteFrame*> frames;
    for (int i = first; i <= last; ++i) {
        char file[64];
        std::snprintf(file, sizeof file, format, i);
        frames.push_back(eng::SpriteFrame::createWithFile(file));
    }
    return eng::Animate::create(eng::Animation::createWithSpriteFrames(frames, delay, true));
}

// The first object with the name wins and later ones are ignored. An object at x 100 with width 40
// gives a centre of x 120; a missing object is logged and gives the default point.
eng::Point objectCentre(const eng::TMXTiledMap& map, const char* group, const char* name) {
    eng::Point centre;
    bool found = false;
    forEachMapObject(map, group, [&](const eng::Dictionary& object) {
        if (found || object.stringForKey("name") != name) return;
        centre = eng::Point(number(object, "x") + number(object, "width") / 2, number(object, "y") + number(object, "height") / 2);
        found = true;
    });
    if (!found) eng::logOnce(std::string(kMapFile) + " has no \"" + name + "\" in its \"" + group + "\" group");
    return centre;
}

}  // namespace

bool UIMapSeclet::init() {
    if (!eng::Layer::init()) return false;
    m_gChange = 0;
    // The profile counts open levels, and the newest open one is not passed yet. With 3 open,
    // m_passed is 2, and m_levelPoints[2] is the mark of level 3, the next to play. A stored 0
    // gives -1, which addRipple() and addNextLevelFlag() check for.
    m_passed = profile().getIntByTag(ProfileKeys::kOpenLevelCount) - 1;
    setTouchPriority(eng::kMenuTouchPriority);
    // The layer follows touches for scrolling without swallowing them, so the marks and buttons
    // can still receive the same touch.
    setTouchSwallow(false);
    setTouchEnabled(true);

    eng::Widget* layout = MenuScreens::addLayout(this, kLayout, kLayoutZ);
    if (!layout) return false;  // logged by the reader
    // The panel's height sets where the map lies and how far it scrolls, so m_root has to be known
    // before loadMap(). Without the panel the whole layout serves instead.
    m_root = eng::findWidget(layout, "Panel_20");
    if (!m_root) m_root = layout;
    if (eng::Widget* bar = eng::findWidget(m_root, "ImageView_caidanbg")) bar->setVisible(false);

    // The steps after this one add children to m_map or read its points, and some use the pointer
    // unchecked, so init() gives up here when the map is missing.
    loadMap();
    if (!m_map) return false;
    addRoad();
    addLevelMarks();
    if (!profile().getBoolByTag(ProfileKeys::kIsOpenLevel)) addFirstLevelHint();
    scheduleOnce(&UIMapSeclet::showStart1, kRippleSeconds);
    showHuoShanYun();
    showLuoBo();
    addNextLevelFlag();
    addChild(m_map, kMapZ);
    addGold();
    addExitButton();
    // This measures the finished marks in world space, so it has to come after addLevelMarks() and
    // after the map has joined the layer.
    addBestiaryButton();
    scheduleUpdate();
    return true;
}

float UIMapSeclet::panelHeight() const { return m_root ? m_root->getContentSize().height : MenuScreens::kDesignHeight; }

void UIMapSeclet::loadMap() {
    m_map = eng::TMXTiledMap::create(kMapFile);
    if (!m_map) return;
    m_map->setAnchorPoint(eng::Point(0, 0));
    // The map's top edge meets the panel's top edge. With a panel 800 high and a map 2000 high, y
    // starts at -1200.
    m_map->setPosition(eng::Point(0, panelHeight() - m_map->getContentSize().height));
    // Object order in the map file is the numbering: the first object of "lv" is level 1, and the
    // first of "line" takes road picture 1. Reordering the objects there renumbers levels and
    // road.
    m_roadPoints = initPoint("line");
    m_levelPoints = initPoint("lv");
}

std::vector<eng::Point> UIMapSeclet::initPoint(const char* group) const {
    std::vector<eng::Point> points;
    if (!m_map) return points;
    forEachMapObject(*m_map, group, [&points](const eng::Dictionary& object) {
        points.emplace_back(number(object, "x") + number(object, "width") / 2, number(object, "y") + number(object, "height") / 2);
    });
    return points;
}

void UIMapSeclet::addRoad() {
    // One piece of road per passed level, but no more than there are points. With 2 passed, 1.png
    // and 2.png are placed; a picture that fails to load only leaves a gap.
    const int pieces = std::min<int>(m_passed, static_cast<int>(m_roadPoints.size()));
    for (int k = 1; k <= pieces; ++k) {
        char file[32];
        std::snprintf(file, sizeof file, "maps/UIMap/%i.png", k);
        if (eng::Sprite* road = eng::Sprite::create(file)) {
            road->setPosition(m_roadPoints[k - 1]);
            m_map->addChild(road, kRoadZ);
        }
    }
}

void UIMapSeclet::addLevelMarks() {
    eng::Menu* menu = eng::Menu::create();
    // With the menu at the map's origin, the level points serve unchanged as item positions, and
    // marksRightEdge() can read item boxes as map points.
    menu->setPosition(eng::Point(0, 0));
    m_map->addChild(menu, kLevelMenuZ, kLevelMenuTag);
    const int marks = std::min<int>(ProfileKeys::kLastLevel, static_cast<int>(m_levelPoints.size()));
    for (int i = 0; i < marks; ++i) addLevelMark(menu, i);
    addResumeBadge(menu);
}

// A run of an open level that was killed or closed mid-level plays on from its last wave start.
void UIMapSeclet::addResumeBadge(eng::Menu* menu) {
    const std::optional<ResumePoint> point = LevelResume::stored();
    // The badge needs a stored point in chapter 1 on an open level that has a mark. With 4 levels
    // passed, a point on level 5 gets a badge, one on level 6 does not.
    if (!point || point->chapter != 1 || point->level > m_passed + 1 ||
        point->level > static_cast<int>(m_levelPoints.size()))
        return;
    eng::Sprite* normal = eng::Sprite::create("ui/resume_badge.png");
    eng::Sprite* pressed = eng::Sprite::create("ui/resume_badge_p.png");
    if (!normal) return;
    const int level = point->level;
    eng::MenuItemSprite* badge = eng::MenuItemSprite::create(normal, pressed, [level](eng::MenuItem*) { resumeLevel(level); });
    badge->setPosition(m_levelPoints[level - 1] + kResumeBadgeOffset);
    const eng::Size size = badge->getContentSize();
    GameText::addLabel(badge, GameText::text("resume"), kResumeCaptionSize, eng::Point(size.width / 2, size.height / 2));
    menu->addChild(badge, kResumeBadgeZ, kResumeBadgeTag);
}

// Unlike menu_callback(), this skips the role select. The level numbers are stored and the resume
// is armed before the scene is created, so they are in place while it is being built.
void UIMapSeclet::resumeLevel(int level) {
    profile().setIntByTag(ProfileKeys::kSceneNumber.name, 1);
    profile().setIntByTag(ProfileKeys::kGameNumber.name, level);
    LevelResume::arm();
    MenuScreens::replaceWithFade(ClassSingleton<GameWorldScene>::scene());
}

// The map scrolls only up and down, so the strip right of every level mark stays free of them
// wherever it stands: the button takes that strip, shrunk to its width when it is narrower.
void UIMapSeclet::addBestiaryButton() {
    eng::MenuItemImage* open = eng::MenuItemImage::create(kBestiaryPicture, kBestiaryPicture, [this](eng::MenuItem*) {
        // The tag check keeps a second tap from stacking another bestiary on the open one.
        if (!getChildByTag(kBestiaryTag)) addChild(BestiaryLayer::create(), kBestiaryZ, kBestiaryTag);
    });
    if (!open) return;
    const float left = marksRightEdge() + kBestiaryMargin;
    const float right = MenuScreens::kDesignWidth - kBestiaryMargin;
    const float width = open->getContentSize().width;
    // The scale only shrinks, and a zero width is left out to avoid a division by zero. With a
    // design width of 480 and marks ending at 420, the strip runs from 422 to 478; a picture 70
    // wide is scaled to 56 / 70 = 0.8.
    if (width > 0) open->setScale(std::clamp((right - left) / width, 0.0f, 1.0f));
    // The shrunk button is centred in its strip, at 450 in that example. One only 40 wide keeps
    // its size and is pushed right to 478 - 20 = 458, flush with the margin.
    open->setPosition(eng::Point(std::max((left + right) / 2, right - width / 2), kBestiaryY));
    addChild(eng::Menu::create({open}), kExitMenuZ, kBestiaryMenuTag);
}

float UIMapSeclet::marksRightEdge() const {
    const eng::Node* marks = m_map ? m_map->getChildByTag(kLevelMenuTag) : nullptr;
    if (!marks) return 0;
    float edge = 0;
    for (const eng::Node* mark : marks->getChildren()) {
        if (mark->getTag() == kResumeBadgeTag) continue;  // wider than a mark, it may pass under the corner
        // Only x is taken, and scrolling changes only y, so the result is the same wherever the
        // map stands.
        edge = std::max(edge, m_map->convertToWorldSpace(eng::Point(mark->getBoundingBox().maxX(), 0)).x);
    }
    return edge;
}

void UIMapSeclet::addLevelMark(eng::Menu* menu, int index) {
    eng::MenuItemImage* mark =
        eng::MenuItemImage::create(kLevelMark, kLevelMark, [this](eng::MenuItem* sender) { menu_callback(sender); });
    // The tag carries the level: index 2 gets tag 102, and menu_callback() turns 102 - 99 back
    // into level 3. Both sides have to change together.
    mark->setTag(kFirstLevelTag + index);
    mark->setPosition(m_levelPoints[index]);
    menu->addChild(mark);
    const eng::Size size = mark->getContentSize();
    const int level = index + 1;
    if (eng::LabelAtlas* label =
            eng::LabelAtlas::create(std::to_string(level), kNumberFont, kNumberCellWidth, kNumberCellHeight, '0')) {
        label->setAnchorPoint(eng::Point(0.5f, 0.5f));
        label->setPosition(eng::Point(size.width / 2, size.height / 2));
        mark->addChild(label, kMarkNumberZ);
    }
    // With 2 levels passed, level 3 stays bright and level 4 turns grey. Cascading carries the
    // tint on to the mark's children, such as its number. A grey mark still takes taps;
    // menu_callback() turns them away.
    if (level > m_passed + 1) {
        mark->setCascadeColorEnabled(true);
        mark->setColor(kLockedTint);
    }
    // A level without stars gets no rating picture, and counts above 3 show the picture for 3.
    const int stars = profile().getIntByTag(ProfileKeys::kLevelStars.name(level));
    if (stars <= 0) return;
    char file[16];
    std::snprintf(file, sizeof file, "Lv%d.png", std::min(stars, 3));
    if (eng::Sprite* rating = eng::Sprite::create(file)) {
        rating->setPosition(eng::Point(size.width / 2, size.height));
        mark->addChild(rating);
    }
}

// Until a level has been won, the map is dark but for level 1, and it does not scroll.
void UIMapSeclet::addFirstLevelHint() {
    if (m_levelPoints.empty()) return;
    // The hint's presence under kHintTag is itself the state: while it hangs on the map,
    // onTouchBegan() refuses drags, and choosing an open level removes it.
    if (GuideLayer* hint = GuideLayer::createLayer(GuideInfo{m_levelPoints[0] + kHintOffset, 2, kHintRadius}))
        m_map->addChild(hint, kHintZ, kHintTag);
}

// The result depends on the current scroll position, so it goes stale once the map is dragged.
eng::Point UIMapSeclet::levelMarkOnScreen(int level) const {
    if (!m_map || level < 1 || level > static_cast<int>(m_levelPoints.size())) return eng::Point();
    return m_map->convertToWorldSpace(m_levelPoints[level - 1]);
}

void UIMapSeclet::addRipple() {
    // m_passed serves as the zero-based index of the next level. Once all levels with a point are
    // passed, there is no next mark and no ripple.
    if (m_passed < 0 || m_passed >= static_cast<int>(m_levelPoints.size())) return;
    eng::Sprite* ripple = eng::Sprite::create(kRipple);
    if (!ripple) return;
    ripple->setPosition(m_levelPoints[m_passed]);
    ripple->setOpacity(0);
    m_map->addChild(ripple, kDecorationZ);
    // Both loops last 2.2 s (0.1 + 2.0 + 0.1 and 2.0 + 0.2) and so stay in step. The ring grows to
    // 2.5 while it fades, and shrinks back in the last 0.1 s, when it is invisible and the other
    // loop is waiting. Changing one duration alone would let the loops drift apart and fight over
    // the scale.
    ripple->runAction(eng::RepeatForever::create(
        eng::Sequence::create({eng::FadeIn::create(0.1f), eng::FadeOut::create(2.0f), eng::ScaleTo::create(0.1f, 1.0f)})));
    ripple->runAction(eng::RepeatForever::create(
        eng::Sequence::create({eng::ScaleTo::create(2.0f, 2.5f), eng::DelayTime::create(0.2f)})));
}

// First link of a chain that adds ripples 0.5, 1.0, 1.5, 2.0 and 2.5 s after init(). As each
// repeats every 2.2 s, the five rings keep following one another.
void UIMapSeclet::showStart1(float) {
    addRipple();
    scheduleOnce(&UIMapSeclet::showStart2, kRippleSeconds);
}

void UIMapSeclet::showStart2(float) {
    addRipple();
    scheduleOnce(&UIMapSeclet::showStart3, kRippleSeconds);
}

void UIMapSeclet::showStart3(float) {
    addRipple();
    scheduleOnce(&UIMapSeclet::showStart4, kRippleSeconds);
}

void UIMapSeclet::showStart4(float) {
    addRipple();
    scheduleOnce(&UIMapSeclet::showStart5, kRippleSeconds);
}

void UIMapSeclet::showStart5(float) { addRipple(); }

void UIMapSeclet::showHuoShanYun() {
    eng::Sprite* smoke = eng::Sprite::create("maps/UIMap/y1.png");
    if (!smoke) return;
    smoke->setPosition(objectCentre(*m_map, "actor", "yun"));
    m_map->addChild(smoke, kDecorationZ);
    smoke->runAction(eng::RepeatForever::create(framesOf("maps/UIMap/y%i.png", 1, 12, 0.125f)));
}

void UIMapSeclet::showLuoBo() {
    eng::Sprite* pineapple = eng::Sprite::create("maps/UIMap/lb1.png");
    if (!pineapple) return;
    pineapple->setPosition(objectCentre(*m_map, "actor", "boluo"));
    m_map->addChild(pineapple, kDecorationZ);
    // The three frames take 0.3 s, then the picture rests on its first frame for 3 s.
    pineapple->runAction(eng::RepeatForever::create(
        eng::Sequence::create({framesOf("maps/UIMap/lb%i.png", 1, 3, 0.1f), eng::DelayTime::create(3.0f)})));
}

void UIMapSeclet::addNextLevelFlag() {
    if (m_passed < 0 || m_passed >= static_cast<int>(m_levelPoints.size())) return;
    if (eng::Sprite* flag = eng::Sprite::create(kNextFlag)) {
        flag->setPosition(m_levelPoints[m_passed] + kFlagOffset);
        m_map->addChild(flag, kFlagZ);
    }
}

void UIMapSeclet::addGold() {
    RoleData& wallet = *GameDirector::sharedDirector()->getRoleData();
    // Negative amounts are repaired in the wallet itself, not just on screen, before the counter
    // reads them.
    if (wallet.getRoleGoldNum() < 1) wallet.setRoleGoldNum(0);
    if (wallet.getRoleDiamondNum() < 0) wallet.setRoleDiamondNum(0);
    if (m_gold.place(this, m_root, kLayout, "Button_jinbi")) showGold();
}

void UIMapSeclet::showGold() { m_gold.show(GameDirector::sharedDirector()->getRoleData()->getRoleGoldNum()); }

void UIMapSeclet::addExitButton() {
    eng::MenuItemImage* exit = eng::MenuItemImage::create(kExitPicture, kExitPicture, [](eng::MenuItem*) { exitGame(); });
    exit->setPosition(kExitPoint);
    addChild(eng::Menu::create({exit}), kExitMenuZ);
}

void UIMapSeclet::update(float) {
    if (m_gChange != 1) return;
    // The request is cleared before it is served, so one request refreshes the counter once
    // instead of on each frame.
    m_gChange = 0;
    showGold();
}

void UIMapSeclet::menu_callback(eng::MenuItem* sender) {
    const int level = sender->getTag() - (kFirstLevelTag - 1);
    // A tap on a locked mark ends here, before the hint or the profile is touched. With 2 passed,
    // levels 1 to 3 get through.
    if (level > m_passed + 1) return;
    if (m_map && m_map->getChildByTag(kHintTag)) m_map->removeChildByTag(kHintTag, true);
    profile().setIntByTag(ProfileKeys::kSceneNumber.name, 1);
    profile().setIntByTag(ProfileKeys::kGameNumber.name, level);
    // Set before the role select opens, so that the origin is already known when it does.
    SelectRoleLayer::SelectView = SelectRoleLayer::kFromMap;
    PopLayer::getInstance()->popScene(PopLayer::kRoleSelect);
}

bool UIMapSeclet::onTouchBegan(eng::Touch* touch) {
    // One finger scrolls at a time. A refused touch sends this layer no later events, so lifting a
    // second finger cannot mark the first drag as finished.
    if (!m_touchIdle || (m_map && m_map->getChildByTag(kHintTag))) return false;
    m_touchIdle = false;
    m_lastTouch = touch->getLocation();
    return true;
}

void UIMapSeclet::onTouchMoved(eng::Touch* touch) {
    m_curTouch = touch->getLocation();
    const float dy = m_curTouch.y - m_lastTouch.y;
    if (m_map && std::fabs(dy) > kScrollThreshold) {
        const float lowest = panelHeight() - m_map->getContentSize().height;
        // In the example of an 800 panel and a 2000 map, y stays between -1200 and 0. For a map
        // shorter than the panel `lowest` would be positive; the min() keeps the lower bound from
        // passing the upper one, which std::clamp requires.
        m_map->setPositionY(std::clamp(m_map->getPositionY() + dy, std::min(lowest, 0.0f), 0.0f));
    }
    // The last point advances even when the move was too small to scroll, so tiny steps do not add
    // up to a scroll.
    m_lastTouch = m_curTouch;
}

void UIMapSeclet::onTouchEnded(eng::Touch*) { m_touchIdle = true; }

void UIMapSeclet::onTouchCancelled(eng::Touch*) { m_touchIdle = true; }

void UIMapSeclet::onEnter() {
    eng::Layer::onEnter();
    // A drag cut short by a change of scene may get no end event. Without the reset here and in
    // onExit(), the flag could stay false and onTouchBegan() would refuse further drags.
    m_touchIdle = true;
}

void UIMapSeclet::onExit() {
    m_touchIdle = true;
    eng::Layer::onExit();
}
