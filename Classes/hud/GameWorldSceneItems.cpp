// The level scene's item bar: the four tools (shake, heart, ice, mystery), their counts and
// effects, and the two special-stone slots beside the slingshot.
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

#include "Classes/data/Bullet.h"
#include "Classes/enemy/Enemy.h"
#include "Classes/hud/GameWorldScene.h"
#include "Classes/hud/GraySprite.h"
#include "Classes/menus/UI4LevelUp.h"
#include "Classes/objects/Gear4Vorn.h"
#include "Classes/shell/GameDirector.h"
#include "Classes/shell/GameProfileConfig.h"
#include "Classes/shell/MessageNames.h"
#include "Classes/shell/ProfileKeys.h"
#include "Classes/shell/RoleData.h"
#include "Classes/shell/SoundConfig.h"
#include "Classes/shot/SpringBase.h"
#include "Classes/world/GameWorldLayer.h"
#include "engine/actions/CallFuncN.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/String.h"
#include "engine/events/NotificationCenter.h"
#include "engine/graphics/LabelAtlas.h"
#include "engine/graphics/Sprite.h"
#include "engine/tmx/TMXTiledMap.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"

namespace {

// Runs the tools and the two stone slots. addItemBar loads counts, slot contents and prices from
// the profile, creates every button hidden, and then lets placeTools and addStoneSlots show those
// the player has. A tap reaches tapTool, which takes one item off the stored count and starts the
// effect, or has tapSlot exchange stones with the slingshot. Effects that last switch their
// buttons off and a timer switches them on again. Each slot keeps two kinds, the one it shows and
// the one it will load next, and they must change in the order tapSlot and change_stone use.
// updateSpringBase keeps gold, greying and unaffordable stones up to date.
constexpr char kCountFont[] = "fonts/game_ui_fonts.png";
constexpr char kPriceFont[] = "fonts/gold_diamod_num.png";
constexpr char kPriceTag[] = "fonts/get_gold_bg.png";
constexpr char kIcePicture[] = "bdBtn.png";
constexpr int kPriceTagZ = 30;
// A slot's price (or "free") stands under its stone, on the cloud it rests on: above it stands
// the Vorn's life heart.
constexpr float kSlotTagDrop = 48;
// The mystery tool's four-digit price, shrunk to sit inside its tag.
constexpr float kRandomPriceScale = 0.55f;
constexpr int kFreeZ = 31;
// The top of the row of waiting stones: they stand one picture below the slingshot's pad, which
// every map puts 80 points up.
constexpr float kToolsFloor = 80;
constexpr int kHeartFlyZ = 99999;
constexpr float kIceSeconds = 10.0f;
constexpr float kShakeWaitSeconds = 5.0f;
constexpr float kPulseSeconds = 3.0f;
constexpr int kHeartLife = 3;
constexpr unsigned char kGreyTint = 166;
// Slot contents as the role select stores them.
constexpr int kDapangContent = 0;
constexpr int kTuhaoContent = 1;
constexpr int kPlainKind = 0;
constexpr int kDapangKind = 4;
constexpr int kTuhaoKind = 6;
// What the mystery tool rolls, in roll order.
constexpr int kRolledShake = 0;
constexpr int kRolledIce = 1;
constexpr int kRolledHeart = 2;

GameProfileConfig& profile() { return *GameDirector::sharedDirector()->getProfileConfig(); }
RoleData& wallet() { return *GameDirector::sharedDirector()->getRoleData(); }
void playEffect(EFFECT_TAG effect) { GameDirector::sharedDirector()->getSoundConfig()->play_effect(effect); }
// The single space stands for a message without content.
void post(const char* name, const char* text = " ") {
    eng::NotificationCenter::shared().postNotification(name, eng::String::create(text));
}

// Links a button's tag to the profile entry holding its count. A new tool needs a case here, or
// toolCount reports 0 for it and useTool refuses every tap.
const char* countKeyOf(int tag) {
    switch (tag) {
        case GameWorldScene::kShakeTag: return ProfileKeys::kShakeItems.name;
        case GameWorldScene::kRandomTag: return ProfileKeys::kMysteryItems.name;
        case GameWorldScene::kHeartTag: return ProfileKeys::kHeartItems.name;
        case GameWorldScene::kIceTag: return ProfileKeys::kIceItems.name;
        case GameWorldScene::kHeidongTag: return ProfileKeys::kHeidongItems.name;
        default: return nullptr;
    }
}

// A name can mean a frame of a loaded sheet or a picture file of its own; the ice picture is the
// one tool here that comes from a file.
eng::Sprite* picture(const char* name, bool isFrame) {
    return isFrame ? eng::Sprite::createWithSpriteFrameName(name) : eng::Sprite::create(name);
}

/// A tool or slot picture with its pressed copy and its greyed disabled copy.
eng::MenuItemSprite* makeItem(const char* name, bool isFrame) {
    // Three separate sprites are needed, since a node can have only one parent. If one can't be
    // made, the whole item is given up and null returned.
    eng::Sprite* normal = picture(name, isFrame);
    eng::Sprite* pressed = picture(name, isFrame);
    eng::Sprite* disabled = picture(name, isFrame);
    if (!normal || !pressed || !disabled) return nullptr;
    pressed->setColor(eng::Color3B{200, 200, 200});
    disabled->setGrey(true);
    return eng::MenuItemSprite::create(normal, pressed, disabled);
}

struct PictureOf {
    const char* name;
    int id;
};
constexpr PictureOf kWaitPictures[] = {
    {"stone_baobao_wait.png", kPlainKind},
    {"stone_dapang_wait01.png", kDapangKind},
    {"stone_tuhao_wait.png", kTuhaoKind},
};

// Null marks a kind that no slot can show; tapSlot relies on this to refuse the swap.
const char* waitPictureOf(int kind) {
    for (const PictureOf& stone : kWaitPictures)
        if (stone.id == kind) return stone.name;
    return nullptr;
}

// Gives the name sent to the slingshot. Unlike waitPictureOf it has no failing case: every unknown
// kind becomes "baobao".
const char* shotNameOf(int kind) {
    switch (kind) {
        case kDapangKind: return "dapang";
        case kTuhaoKind: return "tuhao";
        default: return "baobao";
    }
}

bool isSpecial(int kind) { return kind == kDapangKind || kind == kTuhaoKind; }

// A slot still empty (its lesson fills it later) shows the stone it is for: dapang left, tuhao right.
int kindOfContent(int content, int emptyKind) {
    if (content == kDapangContent) return kDapangKind;
    if (content == kTuhaoContent) return kTuhaoKind;
    return emptyKind;
}
// Both kinds are read from the UI4LevelUp values, so addItemBar must load those from the profile
// before anything calls these two.
int leftKind() { return kindOfContent(UI4LevelUp::Lid, kDapangKind); }
int rightKind() { return kindOfContent(UI4LevelUp::Rid, kTuhaoKind); }

// Finds a shot's price by letting a Bullet load its data for the kind and the stored level. A
// stored level of 0 counts as not set and is replaced by the default level. Slot numbers start at
// 1 here, whereas the lessons count slots from 0.
int shotCostOf(int kind, int slotNumber) {
    Bullet bullet;
    bullet.type = kind;
    const int stored = profile().getIntByTag(ProfileKeys::kStoneLevel.name(slotNumber));
    bullet.level = stored == 0 ? ProfileKeys::kStoneLevel.defaultValue : stored;
    return bullet.loadNewBullet().cost;
}

void freezeEnemiesOnStage(GameWorldLayer* world, bool frozen) {
    if (!world) return;
    // Walks a snapshot instead of the live array, so the loop doesn't depend on the array staying
    // unchanged. Enemies that aren't running are passed over, both when freezing and when thawing.
    for (eng::Ref* object : world->getEnemyArray()->snapshot()) {
        auto* enemy = dynamic_cast<Enemy*>(object);
        if (enemy && enemy->isRunning()) enemy->freezeByItem(frozen);
    }
}

eng::LabelAtlas* countLabel(int count) {
    eng::LabelAtlas* label = eng::LabelAtlas::create(std::to_string(count), kCountFont, 16, 23, '0');
    if (label) {
        label->setAnchorPoint(eng::Point(0.5f, 0.5f));
        // Hidden until placeTool gives it a place, so a tool the player doesn't have shows no
        // stray number.
        label->setVisible(false);
    }
    return label;
}

}  // namespace

void GameWorldScene::addItemBar() {
    for (int tag : {kShakeTag, kRandomTag, kHeartTag, kIceTag, kHeidongTag}) {
        const char* key = countKeyOf(tag);
        // Reads each count with its default and writes it straight back. The later reads in
        // toolCount pass no default, so the entry has to exist by then.
        profile().setIntByTag(key, profile().getIntByTag(ProfileKeys::IntKey{key, ProfileKeys::kHudItemDefault}));
    }
    UI4LevelUp::Lid = profile().getIntByTag(ProfileKeys::kLeftSlot);
    UI4LevelUp::Rid = profile().getIntByTag(ProfileKeys::kRightSlot);
    // Prices are fetched before the slots are built, because addSlot writes them into its labels
    // and costOfKind only returns these stored values.
    m_dapangCost = shotCostOf(kDapangKind, 1);
    m_tuhaoCost = shotCostOf(kTuhaoKind, 2);

    // Menu order: pause (already there), left slot, shake, random, right slot, heart, ice.
    m_slot1Item = addItem(waitPictureOf(leftKind()), true, kSlot1Tag);
    m_shakeItem = addItem("shake_icon.png", true, kShakeTag);
    m_randomItem = addItem("wenhao_icon.png", true, kRandomTag);
    m_slot2Item = addItem(waitPictureOf(rightKind()), true, kSlot2Tag);
    m_heartItem = addItem("heart_icon.png", true, kHeartTag);
    m_iceItem = addItem(kIcePicture, false, kIceTag);
    m_heidongItem = addItem("heidong_icon.png", true, kHeidongTag);
    m_firstSlotPos = toolPlace(0);
    m_shakeCountLabel = countLabel(toolCount(kShakeTag));
    m_randomCountLabel = countLabel(toolCount(kRandomTag));
    m_heartCountLabel = countLabel(toolCount(kHeartTag));
    m_iceCountLabel = countLabel(toolCount(kIceTag));
    m_heidongCountLabel = countLabel(toolCount(kHeidongTag));
    for (eng::LabelAtlas* label :
         {m_shakeCountLabel, m_randomCountLabel, m_heartCountLabel, m_iceCountLabel, m_heidongCountLabel})
        if (label) addChild(label, kItemCountZ);
    if (m_randomItem) {
        if (eng::Sprite* tag = eng::Sprite::create(kPriceTag)) {
            // On the button's upper edge; the price fits the tag beside its coin.
            tag->setPosition(40, 50);
            // The tag is a child of the button, so its position is in the button's own
            // coordinates, and it moves, scales and hides with it.
            m_randomItem->addChild(tag, kPriceTagZ);
            const eng::Size size = tag->getContentSize();
            if (eng::LabelAtlas* price = eng::LabelAtlas::create(std::to_string(kRandomPrice), kPriceFont, 23, 23, '0')) {
                price->setAnchorPoint(eng::Point(0.5f, 0.5f));
                price->setScale(kRandomPriceScale);
                price->setPosition(size.width * 0.6f, size.height / 2);
                tag->addChild(price, 2);
            }
        }
    }
    placeTools();
    addStoneSlots();
    schedule(&GameWorldScene::updateAC, kPulseSeconds);
}

// Builds one hidden button and adds it to m_hudMenu, which must exist by now. A missing name or
// picture gives null, and the rest of the scene treats such a button as absent. The positions set
// here for tools are provisional; placeTool moves those that get shown.
eng::MenuItemSprite* GameWorldScene::addItem(const char* name, bool isFrame, int tag) {
    eng::MenuItemSprite* item = name ? makeItem(name, isFrame) : nullptr;
    if (!item) return nullptr;
    item->setCallback([this](eng::MenuItem* sender) { menu_callback(sender); });
    const eng::Size size = item->getContentSize();
    item->setAnchorPoint(eng::Point(0.5f, 0.5f));
    const bool isSlot = tag == kSlot1Tag || tag == kSlot2Tag;
    // greySlot looks for exactly this image type, so a plain sprite here would never be greyed.
    if (isSlot) item->setNormalImage(GraySprite::createWithSpriteFrameName(name));  // greyed while unpaid
    switch (tag) {
        case kSlot1Tag: item->setPosition(m_slot1Pos); break;
        case kSlot2Tag: item->setPosition(m_slot2Pos); break;
        case kShakeTag: item->setPosition(-size.width / 2, size.height / 2); break;
        case kHeartTag: item->setPosition(240, size.height / 2 + 10); break;
        case kHeidongTag: item->setPosition(blackHoleItemPlace()); break;
        default: item->setPosition(size.width / 2, size.height / 2); break;
    }
    item->setVisible(false);
    m_hudMenu->addChild(item, 0, tag);
    return item;
}

// Which tools a player has: on a level's first play by the chapter and level, afterwards by the
// highest level reached. Tools stand left to right from the first place.
void GameWorldScene::placeTools() {
    // Reduces both cases to one number, then picks a row of tools by it. On a first play, chapter
    // 1 level 10 gives 9, so heart and shake; level 3 gives 0 and no tool; any later chapter gives
    // 12 and the full set. On a replay the stored level count is used directly, so 5 shows the
    // shake alone.
    const bool firstPlay = isFirstPlay();
    int reached = 0;
    if (firstPlay) {
        const bool later = m_chapter > 1;
        // The tests run upward and overwrite each other, so the highest step that holds wins.
        // Their order matters.
        if ((m_chapter == 1 && m_level > 3) || later) reached = 3;
        if ((m_chapter == 1 && m_level > 9) || later) reached = 9;
        if ((m_chapter == 1 && m_level > 12) || later) reached = 12;
    } else {
        reached = profile().getIntByTag(ProfileKeys::kOpenLevelCount);
    }
    if (reached >= 12) {
        placeBlackHoleItem();
        placeTool(m_iceItem, m_iceCountLabel, 0);
        placeTool(m_heartItem, m_heartCountLabel, 1);
        placeTool(m_shakeItem, m_shakeCountLabel, 2);
        placeTool(m_randomItem, m_randomCountLabel, kRandomPlace);
    } else if (reached >= 9) {
        placeTool(m_heartItem, m_heartCountLabel, 0);
        placeTool(m_shakeItem, m_shakeCountLabel, 1);
    } else if (reached >= 3) {
        placeTool(m_shakeItem, m_shakeCountLabel, 0);
    }
}

// Button and count share one centre. The label is still left alone if the button is missing, so no
// number appears without its tool.
void GameWorldScene::placeTool(eng::MenuItemSprite* item, eng::LabelAtlas* label, int place) {
    if (!item) return;
    const eng::Point position = toolPlace(place);
    item->setPosition(position);
    item->setVisible(true);
    if (!label) return;
    label->setPosition(position);
    label->setVisible(true);
}

void GameWorldScene::addStoneSlots() {
    addSlot(leftKind(), m_slot1Pos, &m_slot1CostLabel, &m_slot1CostBg, &m_slot1Free,
            eng::Point(0, 10));
    addSlot(rightKind(), m_slot2Pos, &m_slot2CostLabel, &m_slot2CostBg, &m_slot2Free,
            eng::Point(0, 4));
    // Shown and loadable kind start out equal. They differ only inside a swap, between the writes
    // in tapSlot and change_stone.
    m_slot1Kind = m_slot1LoadKind = leftKind();
    m_slot2Kind = m_slot2LoadKind = rightKind();
    // On the first play of levels 2 and 6 the new slot waits for its card to bring it in.
    const bool cardBringsSlot = isFirstPlay() && m_chapter == 1;
    if (!(cardBringsSlot && m_level == 2)) showSlot(kSlot1Tag, UI4LevelUp::Lid);
    if (!(cardBringsSlot && m_level == 6)) showSlot(kSlot2Tag, UI4LevelUp::Rid);
}

// Fills in the price tag, its number and the "free" sign for one slot, all kept as scene members
// by the caller. Tag and sign share the same place and start hidden: showSlot shows the tag, and
// tapSlot later decides between them. labelLift raises the number inside its tag, by 10 for the
// left slot and 4 for the right.
void GameWorldScene::addSlot(int shownKind, eng::Point position, eng::LabelAtlas** costLabel,
                             eng::Sprite** costBg, eng::Sprite** free, eng::Point labelLift) {
    *costBg = eng::Sprite::create(kPriceTag);
    if (*costBg) {
        (*costBg)->setPosition(position - eng::Point(0, kSlotTagDrop));
        (*costBg)->setVisible(false);
        addChild(*costBg, kPriceTagZ);
        const eng::Size size = (*costBg)->getContentSize();
        *costLabel = eng::LabelAtlas::create(std::to_string(costOfKind(shownKind)), kPriceFont, 23, 23, '0');
        if (*costLabel) {
            (*costLabel)->setAnchorPoint(eng::Point(0.5f, 0.5f));
            (*costLabel)->setPosition(eng::Point(size.width / 4 + 4, size.height / 2) + labelLift);
            (*costBg)->addChild(*costLabel, 2);
        }
    }
    *free = eng::Sprite::create("free.png");
    if (*free) {
        (*free)->setPosition(position - eng::Point(0, kSlotTagDrop));
        (*free)->setVisible(false);
        addChild(*free, kFreeZ);
    }
}

void GameWorldScene::showSlot(int tag, int content) {
    eng::MenuItemSprite* slot = tag == kSlot1Tag ? m_slot1Item : m_slot2Item;
    // An empty slot stays hidden. One already visible is left alone, because a second pass would
    // put the price back over a "free" sign and add another ground picture.
    if (!slot || slot->isVisible() || content == ProfileKeys::kNoStone) return;
    slot->setVisible(true);
    if (eng::Sprite* costBg = tag == kSlot1Tag ? m_slot1CostBg : m_slot2CostBg) costBg->setVisible(true);
    if (eng::Sprite* yunda = eng::Sprite::createWithSpriteFrameName("actor_yunda.png")) {
        yunda->setPosition(slot->getPosition() - eng::Point(0, 50));
        // One layer below the menu, so the picture lies behind the stone.
        addChild(yunda, kHudMenuZ - 1);
    }
}

// Read before the lessons' set-up marks the level as played.
bool GameWorldScene::isFirstPlay() const {
    const std::string key = ProfileKeys::kFirstGuide.name(m_level);
    return profile().getBoolByTag(ProfileKeys::BoolKey{key.c_str(), ProfileKeys::kFirstGuide.defaultValue});
}

// The ice picture sets the cell size for every tool, so the grid stays even whatever each tool's
// own picture measures.
eng::Size GameWorldScene::toolPlaceSize() {
    eng::Sprite* ice = eng::Sprite::create(kIcePicture);
    return ice ? ice->getContentSize() : eng::Size();
}

// Two columns at the left edge, standing on the row of stones that wait on the ground beside the
// slingshot.
eng::Point GameWorldScene::toolPlace(int place) {
    struct Cell {
        int column;
        int row;
    };
    constexpr Cell kCells[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}};
    // A place outside the table is moved to the nearest end, so -1 lands in cell 0 and 7 in cell
    // 4.
    const Cell cell = kCells[std::clamp(place, 0, static_cast<int>(std::size(kCells)) - 1)];
    const eng::Size size = toolPlaceSize();
    // Gives the middle of the cell. With cells of 60 by 60, place 3 is column 1, row 1: x is 3 *
    // 60 / 2 = 90 and y is 80 + 90 = 170.
    return eng::Point((2 * cell.column + 1) * size.width / 2, kToolsFloor + (2 * cell.row + 1) * size.height / 2);
}

int GameWorldScene::toolCount(int tag) const {
    const char* key = countKeyOf(tag);
    return key ? profile().getIntByTag(key) : 0;
}

// A kind without a price costs 0, which covers the plain stone.
int GameWorldScene::costOfKind(int kind) const {
    if (kind == kDapangKind) return m_dapangCost;
    if (kind == kTuhaoKind) return m_tuhaoCost;
    return 0;
}

// Together with toolLabel and countKeyOf this maps a tag to its button, label and count; all three
// must know a tool before it works throughout.
eng::MenuItemSprite* GameWorldScene::toolItem(int tag) const {
    switch (tag) {
        case kShakeTag: return m_shakeItem;
        case kRandomTag: return m_randomItem;
        case kHeartTag: return m_heartItem;
        case kIceTag: return m_iceItem;
        case kHeidongTag: return m_heidongItem;
        default: return nullptr;
    }
}

eng::LabelAtlas* GameWorldScene::toolLabel(int tag) const {
    switch (tag) {
        case kShakeTag: return m_shakeCountLabel;
        case kRandomTag: return m_randomCountLabel;
        case kHeartTag: return m_heartCountLabel;
        case kIceTag: return m_iceCountLabel;
        case kHeidongTag: return m_heidongCountLabel;
        default: return nullptr;
    }
}

void GameWorldScene::setShakeButtonEnabled(bool enabled) { setToolEnabled(m_shakeItem, enabled); }

void GameWorldScene::setToolEnabled(eng::MenuItemSprite* item, bool enabled) {
    if (item) item->setEnabled(enabled);
}

// Brings shake, heart and ice in line with the profile, where other code may have changed them.
// The label is set only when its text differs, which spares it a rebuild. The mystery tool's label
// is written in tapRandom instead.
void GameWorldScene::showCounts() {
    for (int tag : {kShakeTag, kHeartTag, kIceTag}) {
        eng::LabelAtlas* label = toolLabel(tag);
        const ProfileKeys::IntKey key{countKeyOf(tag), tag == kIceTag ? ProfileKeys::kHudIceRefreshDefault : 0};
        const std::string text = std::to_string(profile().getIntByTag(key));
        if (label && label->getString() != text) label->setString(text);
    }
}

// One tap on a tool or a slot (the pause button is handled before).
void GameWorldScene::tapTool(int tag) {
    switch (tag) {
        case kIceTag:
            playEffect(EFFECT_BUTTON);
            if (!useTool(tag)) return;
            bing_dong();
            ++m_useToolCount;
            break;
        case kHeartTag:
            playEffect(EFFECT_ADDBLOOD_BUTTON);
            if (useTool(tag)) add_heart_logic(true);
            break;
        case kShakeTag:
            // Comes before the count is checked, so the tap ends the lesson even if no shake is
            // left to use.
            endShakeLesson();
            playEffect(EFFECT_BUTTON);
            if (!useTool(tag)) return;
            skill_huangdong();
            ++m_useToolCount;
            break;
        case kRandomTag: tapRandom(); break;
        case kHeidongTag: tapBlackHole(); break;
        case kSlot1Tag:
        case kSlot2Tag:
            // The lesson ends before the swap, so the overlay is gone and touches are open again
            // when tapSlot runs. Tags are turned into the lesson's slot numbers 0 and 1 here.
            endStoneLesson(tag == kSlot1Tag ? 0 : 1);
            tapSlot(tag);
            break;
        default: break;
    }
}

// Takes one item from the profile and its label, or returns false and changes nothing. Callers
// start the effect only after true, which keeps an effect from running unpaid.
bool GameWorldScene::useTool(int tag) {
    const int count = toolCount(tag);
    if (count <= 0) {
        eng::logInfo("item %d: none left, nothing happens", tag);
        return false;
    }
    profile().setIntByTag(countKeyOf(tag), count - 1);
    if (eng::LabelAtlas* label = toolLabel(tag)) label->setString(std::to_string(count - 1));
    return true;
}

// The mystery tool: the first tap rolls a tool (buying the roll for 2000 gold when none is
// left), the second tap uses it.
void GameWorldScene::tapRandom() {
    playEffect(EFFECT_BUTTON);
    const int count = toolCount(kRandomTag);
    if (count <= 0 && !m_isRolling) {
        // Exactly 2000 gold is enough and leaves 0; 1999 is refused.
        if (wallet().getRoleGoldNum() <= kRandomPrice - 1) {
            eng::logInfo("item %d: none left and too little gold to buy one", kRandomTag);
            return;
        }
        m_goldNum = wallet().getRoleGoldNum() - kRandomPrice;
        wallet().setRoleGoldNum(m_goldNum);
        // Gold is redrawn at once, as this purchase doesn't pass through change_gold_num.
        showGold();
    }
    static constexpr PictureOf kRolledPictures[] = {
        {"shake_icon.png", kRolledShake}, {kIcePicture, kRolledIce}, {"heart_icon.png", kRolledHeart}};
    if (!m_isRolling) {
        m_isRolling = true;
        // Cutting off the fraction gives an index into the table above: a roll of 0.2 is shake,
        // 0.5 is ice and 0.9 is heart. The three ids therefore have to match the table's order.
        m_rolledItem = static_cast<int>(eng::random::fraction() * 3);
        if (m_randomItem) m_randomItem->setNormalImage(picture(kRolledPictures[m_rolledItem].name, m_rolledItem != kRolledIce));
        // A shake or ice still in effect has its own button switched off, so the rolled copy must
        // wait as well. Their timers, guidYYDel and canMove, turn the mystery button on again. A
        // rolled heart never waits.
        const bool toolBusy = (m_rolledItem == kRolledShake && m_shakeItem && !m_shakeItem->isEnabled()) ||
                              (m_rolledItem == kRolledIce && m_iceItem && !m_iceItem->isEnabled());
        if (toolBusy) setToolEnabled(m_randomItem, false);
    } else {
        m_isRolling = false;
        // The stored count goes down on the second tap, not on the roll: with 3 left the roll
        // keeps 3 and the use leaves 2. A roll bought with gold starts from 0 and is held at 0.
        const int left = std::max(count - 1, 0);
        profile().setIntByTag(countKeyOf(kRandomTag), left);
        if (m_randomCountLabel) m_randomCountLabel->setString(std::to_string(left));
        if (m_randomItem) m_randomItem->setNormalImage(picture("wenhao_icon.png", true));
        if (m_rolledItem == kRolledShake) skill_huangdong();
        else if (m_rolledItem == kRolledIce) bing_dong();
        else add_heart_logic(false);
    }
    ++m_useToolCount;
}

void GameWorldScene::bing_dong() {
    // True only when the ice button itself was tapped while the mystery button holds a rolled ice.
    // A use from tapRandom has already cleared m_isRolling.
    if (m_isRolling && m_rolledItem == kRolledIce) setToolEnabled(m_randomItem, false);
    freezeEnemiesOnStage(m_worldLayer.get(), true);
    // With the button off, the freeze can't be started again from it before canMove ends this one.
    setToolEnabled(m_iceItem, false);
    schedule(&GameWorldScene::canMove, kIceSeconds);
}

// Ends the freeze. It was set up as a repeating timer, so it removes itself after the first run;
// otherwise it would thaw the enemies every 10 seconds. The check allows a call that no timer
// made.
void GameWorldScene::canMove(float) {
    setToolEnabled(m_iceItem, true);
    setToolEnabled(m_randomItem, true);
    freezeEnemiesOnStage(m_worldLayer.get(), false);
    if (isScheduled(&GameWorldScene::canMove)) unschedule(&GameWorldScene::canMove);
}

// Locks touches and slots, then fades a prompt in. The accelerometer is armed only when the fade
// is over, one second later, so movement before that isn't taken as the shake.
void GameWorldScene::skill_huangdong(eng::Ref*) {
    if (m_isRolling && m_rolledItem == kRolledShake) setToolEnabled(m_randomItem, false);
    setToolEnabled(m_shakeItem, false);
    post(msg::notouch);
    post(msg::ItemEnableFalse);
    // The prompt's tag marks a shake already under way. A second call stops here and so starts
    // neither another prompt nor another waiting timer.
    if (getChildByTag(kShakePromptTag)) return;
    eng::Sprite* prompt = eng::Sprite::create("shake_anim.png");
    if (!prompt) return;
    prompt->setPosition(240, 400);
    prompt->setOpacity(0);
    addChild(prompt, kShakePromptZ, kShakePromptTag);
    prompt->runAction(eng::Sequence::create({
        eng::FadeIn::create(1.0f),
        eng::CallFuncN::create([this](eng::Node* node) { set_accelerometer_enabled(node); }),
    }));
}

// Arms the world layer with three settings that guidYYDel takes back one by one, so a new setting
// needs its reverse there. The waiting time starts here, which makes it six seconds from the tap
// to giving up.
void GameWorldScene::set_accelerometer_enabled(eng::Node* prompt) {
    if (m_worldLayer) {
        m_worldLayer->setShakeArmed(true);
        m_worldLayer->setAccelMode(1);
        m_worldLayer->setAccelerometerEnabled(true);
    }
    scheduleOnce(&GameWorldScene::guidYYDel, kShakeWaitSeconds);
    prompt->runAction(eng::RepeatForever::create(eng::Sequence::create({
        eng::RotateBy::create(0.1f, 20),
        eng::RotateBy::create(0.1f, -20),
        eng::RotateBy::create(0.1f, -20),
        eng::RotateBy::create(0.1f, 20),
    })));
}

// Five seconds without a shake: the prompt goes and the controls come back; the tool stays used.
void GameWorldScene::guidYYDel(float) {
    // A shake no longer armed needs no clean-up from this timer, so the late call does nothing.
    if (!m_worldLayer || !m_worldLayer->isShakeArmed()) return;
    m_worldLayer->setAccelerometerEnabled(false);
    m_worldLayer->setShakeArmed(false);
    m_worldLayer->setAccelMode(0);
    m_worldLayer->setCanTouch(true);
    post(msg::cantouch);
    post(msg::ItemEnableOK);
    setToolEnabled(m_shakeItem, true);
    setToolEnabled(m_randomItem, true);
    removeChildByTag(kShakePromptTag, true);
}

void GameWorldScene::add_heart_logic(bool fromHeartButton) {
    eng::MenuItemSprite* from = fromHeartButton ? m_heartItem : m_randomItem;
    Gear4Vorn* vorn = m_worldLayer ? m_worldLayer->getVorn() : nullptr;
    eng::Sprite* heart = eng::Sprite::createWithSpriteFrameName("addhear_img.png");
    if (!from || !vorn || !heart) {
        // Without the button or the heart picture the life is added at once and only the flight is
        // skipped. Without a Vorn nothing is added.
        if (vorn) add_heart_callback();
        return;
    }
    const eng::Point corner = m_worldLayer->getTiledMap()->getPosition();
    // The label's position belongs to the map, while the heart flies in the scene, so the map's
    // scroll offset is taken off. With the map at (-100, 0), a label at (300, 200) gives a target
    // of (200, 200).
    const eng::Point target = vorn->getLifeLabelPos() - eng::Point(std::abs(corner.x), std::abs(corner.y));
    heart->setPosition(from->getPosition());
    addChild(heart, kHeartFlyZ);
    heart->runAction(eng::Sequence::create({
        eng::MoveTo::create(1.0f, target),
        eng::FadeOut::create(0.3f),
        eng::CallFuncN::create([this](eng::Node* node) {
            kill_node(node);
            // The life comes after the flight and the fade, 1.3 seconds after the tap.
            add_heart_callback();
        }),
    }));
}

void GameWorldScene::add_heart_callback() {
    // Looks the Vorn up again instead of keeping a pointer across the flight, since it may have
    // gone by then.
    if (m_worldLayer && m_worldLayer->getVorn()) m_worldLayer->getVorn()->addLife(kHeartLife);
}

// A slot tap swaps the slingshot's loaded stone with the slot's stone.
void GameWorldScene::tapSlot(int tag) {
    // Nothing happens unless a stone lies ready in the slingshot. Take a plain stone loaded and
    // dapang in the slot: the slot then shows the plain stone marked "free" and the slingshot is
    // sent "dapang". The next tap sends "baobao" and brings dapang and its price back to the slot.
    SpringBase* slingshot = m_worldLayer ? m_worldLayer->getSpringBase() : nullptr;
    if (!slingshot || !slingshot->isLoaded()) return;
    // A reference, so the write further down changes the slot's member directly; until then it
    // still holds the kind being taken out.
    int& shownKind = tag == kSlot1Tag ? m_slot1Kind : m_slot2Kind;
    // Only checks that the stone can be paid for; no gold is taken by the swap.
    if (isSpecial(shownKind) && m_goldNum < costOfKind(shownKind)) return;
    const int loaded = slingshot->getBulletType();
    if (!waitPictureOf(loaded)) return;  // only the plain and the two special stones swap
    post(msg::notouch);
    post(msg::ItemEnableFalse);
    playEffect(EFFECT_BUTTON);
    // The two calls at the end find their slot through this member, so it has to be set before
    // them.
    m_selectedSlot = tag;
    eng::Sprite* free = tag == kSlot1Tag ? m_slot1Free : m_slot2Free;
    eng::Sprite* costBg = tag == kSlot1Tag ? m_slot1CostBg : m_slot2CostBg;
    eng::LabelAtlas* costLabel = tag == kSlot1Tag ? m_slot1CostLabel : m_slot2CostLabel;
    // Remembers which slot received the plain stone, so that updateSpringBase can swap it back if
    // gold runs short.
    if (loaded == kPlainKind) m_pendingSwapSlot = tag;
    if (free) free->setVisible(loaded == kPlainKind);
    if (costLabel) costLabel->setString(loaded == kPlainKind ? std::string() : std::to_string(costOfKind(loaded)));
    if (costBg) costBg->setVisible(loaded != kPlainKind);
    // Must come before change_stone, which reads it as the kind to load next time.
    shownKind = loaded;
    eng::Sprite* shown = nullptr;
    change_button_image_by_idx(loaded, &shown);
    change_stone();
}

void GameWorldScene::change_button_image_by_idx(int kind, eng::Sprite** out) {
    *out = nullptr;
    const char* name = waitPictureOf(kind);
    eng::MenuItemSprite* slot = m_selectedSlot == kSlot1Tag ? m_slot1Item : m_slot2Item;
    if (!name || !slot) return;
    *out = GraySprite::createWithSpriteFrameName(name);
    if (*out) slot->setNormalImage(*out);
}

void GameWorldScene::change_stone() {
    int& loadKind = m_selectedSlot == kSlot1Tag ? m_slot1LoadKind : m_slot2LoadKind;
    const int nowShown = m_selectedSlot == kSlot1Tag ? m_slot1Kind : m_slot2Kind;
    if (m_worldLayer) m_worldLayer->setCanTouch(true);
    // Sends the kind the slot held before this swap, and only then stores the newly shown one. In
    // the other order the slingshot would get back the stone it already had.
    post(msg::shiyong_stone, shotNameOf(loadKind));
    loadKind = nowShown;
}

void GameWorldScene::updateSpringBase(float) {
    // Takes the amount from the wallet first, as the price checks below and in tapSlot all use
    // m_goldNum.
    m_goldNum = wallet().getRoleGoldNum();
    SpringBase* slingshot = m_worldLayer ? m_worldLayer->getSpringBase() : nullptr;
    if (slingshot && slingshot->isLoaded() && m_pendingSwapSlot != -1) {
        const int loaded = slingshot->getBulletType();
        // A special stone can become too dear while it lies in the slingshot: with dapang at 50
        // and gold down to 40, it goes back for the plain one. tapSlot's own price check lets this
        // through, because the slot holds the plain stone, which isn't special.
        if (isSpecial(loaded) && m_goldNum < costOfKind(loaded)) {
            tapSlot(m_pendingSwapSlot);
            // Cleared after the swap so it runs once; it is set again when a plain stone next goes
            // into a slot.
            m_pendingSwapSlot = -1;
        }
    }
    greySlot(m_slot1Item, m_slot1Kind);
    greySlot(m_slot2Item, m_slot2Kind);
}

void GameWorldScene::greySlot(eng::MenuItemSprite* slot, int shownKind) {
    // A missing slot or an image that isn't a GraySprite is skipped.
    auto* image = slot ? dynamic_cast<GraySprite*>(slot->getNormalImage()) : nullptr;
    if (!image) return;
    // Gold equal to the price counts as enough. Plain stones are never greyed.
    const bool unpaid = isSpecial(shownKind) && m_goldNum < costOfKind(shownKind);
    const unsigned char tint = unpaid ? kGreyTint : 255;
    image->setColor(eng::Color3B{tint, tint, tint});
    if (unpaid) image->initProgram();
    else image->initProgram2();
}

void GameWorldScene::updateAC(float) {
    eng::MenuItemSprite* tools[] = {m_shakeItem, m_heartItem, m_iceItem, m_randomItem};
    // All tools are stopped and set back to full size, since an action stopped halfway through
    // would leave its button enlarged.
    for (eng::MenuItemSprite* tool : tools) {
        if (!tool) continue;
        tool->stopAllActions();
        tool->setScale(1);
    }
    // Every three seconds the pulse passes to the next tool in the array and from the mystery tool
    // back to the shake. A button that couldn't be made still has its turn, during which nothing
    // pulses.
    eng::MenuItemSprite* next = tools[m_pulseIndex % 4];
    m_pulseIndex = (m_pulseIndex + 1) % 4;
    if (next) {
        next->runAction(eng::RepeatForever::create(
            eng::Sequence::create({eng::ScaleTo::create(0.2f, 1.2f), eng::ScaleTo::create(0.2f, 1.0f)})));
    }
}

// Switches on the two slots only and then allows touches again; shake, ice and the mystery tool
// are turned on by the effects and lessons that turned them off.
void GameWorldScene::setItemEnableOK(eng::Ref*) {
    setToolEnabled(m_slot1Item, true);
    setToolEnabled(m_slot2Item, true);
    post(msg::cantouch);
}

// Leaves touches as they are. The callers here that want both locked post msg::notouch themselves.
void GameWorldScene::setItemEnableFalse(eng::Ref*) {
    setToolEnabled(m_slot1Item, false);
    setToolEnabled(m_slot2Item, false);
}
