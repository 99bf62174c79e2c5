/*
 * Shows what the coming wave brings: a strip with enemy faces and a count, a button that calls the
 * wave early, and bobbing marks where its roads begin. The world is the source of it all; refresh
 * asks it for the coming entries, throws away the old faces and marks and builds new ones, so
 * nothing is updated in place. init ends with a refresh, and callNow does one after a successful
 * call. The pieces live under three parents: the faces on the plate, the button in the menu passed
 * in, and the marks on the map.
 */
#include "Classes/hud/WavePreview.h"

#include <algorithm>
#include <string>

#include "Classes/enemy/Enemy.h"
#include "Classes/hud/GameWorldScene.h"
#include "Classes/shell/GameText.h"
#include "Classes/world/GameWorldLayer.h"
#include "Classes/world/Waypoint.h"
#include "engine/actions/EaseInOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "engine/tmx/TMXTiledMap.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"

namespace {

// A row under the wave plate, between the boosters on the left (to x 82) and the speed button on
// the right (from x 424): the strip from x 95 to 349, the button from 351 to 423.
const eng::Point kPlateCentre(222, 722);
const eng::Point kCallButtonCentre(387, 722);
// Measured from the plate's left edge, unlike the centres above: faces stand at x 84, 113, 142 and
// so on.
constexpr float kFaceGap = 29;
constexpr float kFirstFaceX = 84;
// The count follows the last face at this gap.
constexpr float kCountGap = 4;
// Texts keep this far from their picture's sides.
constexpr float kTextMargin = 6;
// The title starts here and keeps clear of the first face: a longer title (English) is set smaller.
constexpr float kTitleLeft = 8;
constexpr float kTitleFaceGap = 4;
constexpr float kLabelSize = 16;
constexpr float kButtonTextSize = 16;
constexpr int kRoadMarkZ = 100001;
constexpr float kMarkBob = 10;
constexpr float kMarkBobSeconds = 0.4f;
// Roads come in at the top of the map, under the HUD: their mark stands a little lower, where
// it shows.
constexpr float kHighestMark = 640;

// A longer text (English) is set smaller to fit its room.
void fitWidth(eng::Label* label, float room) {
    // A text 100 wide in a room of 80 is scaled to 0.8. One that fits goes back to 1, which
    // matters for the count label, fitted anew for each wave.
    const float width = label->getContentSize().width;
    label->setScale(width > room ? room / width : 1);
}

}  // namespace

WavePreview* WavePreview::create(GameWorldLayer* world, eng::Menu* menu) {
    auto* preview = new WavePreview(world, menu);
    // Checked left to right, so init does not run without a world and a menu; refresh and
    // addCallButton use them unchecked.
    if (!world || !menu || !preview->init()) {
        preview->release();
        return nullptr;
    }
    preview->autorelease();
    return preview;
}

void WavePreview::layOutTextsAhead() {
    // The labels are not kept; they are made for the work of laying out their text. Button and
    // strip texts share size 16, so one size serves both, and the digits below cover whatever
    // count comes up.
    for (const char* key : {"nextWave", "callNow"}) eng::Label::create(GameText::text(key), GameText::kFont, kLabelSize);
    eng::Label::create("×0123456789", GameText::kFont, kLabelSize);
}

bool WavePreview::init() {
    if (!eng::Node::init()) return false;
    m_plate = eng::Sprite::create("ui/wave_preview.png");
    if (!m_plate) return false;
    m_plate->setPosition(kPlateCentre);
    addChild(m_plate);
    const eng::Size plate = m_plate->getContentSize();
    addTitle();
    m_countLabel = GameText::addLabel(m_plate, "", kLabelSize, eng::Point(kFirstFaceX, plate.height / 2));
    if (m_countLabel) m_countLabel->setAnchorPoint(eng::Point(0, 0.5f));
    addCallButton();
    // Last, because it fills the plate, the count label and the button made above.
    refresh();
    return true;
}

void WavePreview::addTitle() {
    eng::Label* title = GameText::addLabel(m_plate, GameText::text("nextWave"), kLabelSize,
                                           eng::Point(kTitleLeft, m_plate->getContentSize().height / 2));
    if (!title) return;
    title->setAnchorPoint(eng::Point(0, 0.5f));
    // The first face is centred on x 84, so the title's room is 84 less half a face, the gap of 4
    // and the left margin of 8.
    fitWidth(title, kFirstFaceX - kFaceHeight / 2 - kTitleFaceGap - kTitleLeft);
}

void WavePreview::addCallButton() {
    eng::Sprite* normal = eng::Sprite::create("ui/call_now.png");
    eng::Sprite* pressed = eng::Sprite::create("ui/call_now_p.png");
    eng::Sprite* disabled = eng::Sprite::create("ui/call_now_d.png");
    // Without its normal picture there is no button, and the strip works on without it.
    if (!normal) return;
    m_callButton = eng::MenuItemSprite::create(normal, pressed, disabled, [this](eng::MenuItem*) { callNow(); });
    m_callButton->setPosition(kCallButtonCentre);
    const eng::Size size = m_callButton->getContentSize();
    if (eng::Label* text = GameText::addLabel(m_callButton, GameText::text("callNow"), kButtonTextSize,
                                              eng::Point(size.width / 2, size.height / 2)))
        fitWidth(text, size.width - 2 * kTextMargin);
    // The button is the menu's child and not this node's, so hiding the strip does not hide it;
    // refresh switches both.
    m_menu->addChild(m_callButton);
}

bool WavePreview::callNow() {
    // A refused call changes nothing here. After a successful one the strip has to be rebuilt,
    // since the coming wave is then another.
    if (!GameWorldScene::g_isCanTouchBtn || !m_world->callComingWave()) return false;
    refresh();
    return true;
}

void WavePreview::refresh() {
    clearFaces();
    clearRoadMarks();
    const std::vector<WaveEntry> coming = m_world->getComingWave();
    // With nothing to come, strip and button are hidden, and the old faces and marks are already
    // gone.
    setVisible(!coming.empty());
    if (m_callButton) m_callButton->setVisible(!coming.empty());
    if (coming.empty()) return;
    std::vector<int> enemies;
    std::vector<int> roads;
    // Repeats are dropped and the order of first appearance is kept. Entries with ids 3, 3, 5 on
    // roads 1, 2, 1 give faces 3 and 5, marks on roads 1 and 2, and a count of 3, as the count is
    // of entries and not of kinds.
    for (const WaveEntry& entry : coming) {
        if (std::find(enemies.begin(), enemies.end(), entry.id) == enemies.end()) enemies.push_back(entry.id);
        if (std::find(roads.begin(), roads.end(), entry.point) == roads.end()) roads.push_back(entry.point);
    }
    showFaces(enemies, static_cast<int>(coming.size()));
    for (int road : roads) markRoad(road);
}

void WavePreview::showFaces(const std::vector<int>& enemies, int count) {
    const float middle = m_plate->getContentSize().height / 2;
    for (int id : enemies) {
        // Faces actually made are counted, so an enemy without a picture leaves no gap and uses up
        // no place.
        if (static_cast<int>(m_faces.size()) == kMostFaces) break;
        eng::Sprite* face = eng::Sprite::createWithSpriteFrameName(Enemy::lookOf(id, false).frame);
        if (!face) continue;
        // The longer side is brought to kFaceHeight, so a wide face cannot run into its neighbour.
        face->setScale(kFaceHeight / std::max(face->getContentSize().height, face->getContentSize().width));
        face->setPosition(eng::Point(kFirstFaceX + kFaceGap * static_cast<float>(m_faces.size()), middle));
        m_plate->addChild(face);
        m_faces.push_back(face);
        m_shownEnemies.push_back(id);
    }
    if (!m_countLabel) return;
    m_countLabel->setString("×" + std::to_string(count));
    // The right edge of the last face. The size is cast before 1 is taken off, because an unsigned
    // 0 would wrap round when there are no faces.
    const float afterFaces = kFirstFaceX + kFaceGap * (static_cast<float>(m_faces.size()) - 1) + kFaceHeight / 2;
    m_countLabel->setPositionX(afterFaces + kCountGap);
    fitWidth(m_countLabel, m_plate->getContentSize().width - kTextMargin - afterFaces - kCountGap);
}

void WavePreview::markRoad(int road) {
    eng::Array* points = m_world->getRoad(road);
    eng::TMXTiledMap* map = m_world->getTiledMap();
    // A road that is unknown or has no points gets no mark.
    if (!points || points->count() == 0 || !map) return;
    eng::Sprite* mark = eng::Sprite::create("ui/road_mark.png");
    if (!mark) return;
    mark->setAnchorPoint(eng::Point(0.5f, 0));
    const eng::Point start = points->objectAtIndexAs<Waypoint>(0)->getMyPoint();
    // A road starting at y 760 is marked at 640, one starting at 500 at 500. The mark stands on
    // this point by its bottom centre.
    mark->setPosition(eng::Point(start.x, std::min(start.y, kHighestMark)));
    map->addChild(mark, kRoadMarkZ);
    // Up 10 and down 10 in 0.4 s each: a round of 0.8 s ends where it began, so the mark does not
    // drift.
    mark->runAction(eng::RepeatForever::create(eng::Sequence::create(
        {eng::EaseInOut::create(eng::MoveBy::create(kMarkBobSeconds, eng::Point(0, kMarkBob)), 2),
         eng::EaseInOut::create(eng::MoveBy::create(kMarkBobSeconds, eng::Point(0, -kMarkBob)), 2)})));
    // The map is the mark's parent, so a reference of our own keeps the mark valid for
    // clearRoadMarks even if the map lets it go first.
    m_roadMarks.emplace_back(mark);
    m_markedRoads.push_back(road);
}

void WavePreview::clearFaces() {
    // The faces are taken off the plate before the list is emptied, as these pointers are the way
    // to reach them.
    for (eng::Sprite* face : m_faces) face->removeFromParentAndCleanup(true);
    m_faces.clear();
    m_shownEnemies.clear();
}

void WavePreview::clearRoadMarks() {
    // The marks hang on the map and would stay there, still bobbing, if the list were simply
    // emptied.
    for (const eng::RefPtr<eng::Sprite>& mark : m_roadMarks) mark->removeFromParentAndCleanup(true);
    m_roadMarks.clear();
    m_markedRoads.clear();
}
