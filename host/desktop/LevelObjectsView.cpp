/*
 * Builds a board of captioned windows that show level objects on pieces of a real map. init lays
 * out two columns: four Vorn cells fill the upper two rows, and a marker cell and a counter cell
 * share the strip below. Each map cell loads a map of its own, shifts it until the wanted part is
 * in view and lets windowCell clip the rest. A Vorn cell that cannot be built makes init fail,
 * whereas a marker cell without its map is just left out.
 */
#include "host/desktop/LevelObjectsView.h"

#include "Classes/objects/Gear4Vorn.h"
#include "Classes/objects/GoldCounterLayer.h"
#include "Classes/objects/StarNode.h"
#include "Classes/objects/SunchineNode.h"
#include "engine/base/Log.h"
#include "engine/core/ColorLayer.h"
#include "engine/graphics/ClippingNode.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "engine/tmx/TMXTiledMap.h"

namespace {

constexpr float kCellWidth = LevelObjectsView::kWidth / 2;
// Two rows of 260 take 520 of the view's 744, which leaves 224 for the bottom strip; addMarkers
// and addCounters work out that remainder themselves.
constexpr float kVornCellHeight = 260;
constexpr float kGap = 2;  // between cells, so that each map window reads as its own
constexpr float kCaptionHeight = 18;
const eng::Color4B kCaptionBand{0, 0, 0, 150};
const eng::Color4B kCounterPlate{40, 26, 64, 255};

/// A window of the cell's size (less the gap) holding `content`, with a caption band on top.
eng::Node* windowCell(eng::Node* content, eng::Size size, const std::string& caption) {
    // A cell of 240 by 260 gets a window of 238 by 258.
    const eng::Size inner(size.width - kGap, size.height - kGap);
    eng::ClippingNode* window = eng::ClippingNode::create(eng::Rect(eng::Point(), inner));
    window->setContentSize(inner);
    window->addChild(content);
    window->addChild(eng::ColorLayer::create(kCaptionBand, inner.width, kCaptionHeight), 1);
    // back() is the band only because it was added last and with the highest order so far; the
    // label has to come after this line.
    window->getChildren().back()->setPosition(0, inner.height - kCaptionHeight);
    if (eng::Label* label = eng::Label::create(caption, "sans", 12)) {
        label->setPosition(inner.width / 2, inner.height - kCaptionHeight / 2);
        window->addChild(label, 2);
    }
    return window;
}

}  // namespace

LevelObjectsView* LevelObjectsView::create(const std::string& levelMap) {
    return eng::createAutoreleased<LevelObjectsView>(levelMap);
}

bool LevelObjectsView::init(const std::string& levelMap) {
    if (!eng::Node::init()) return false;
    m_levelMap = levelMap;
    setContentSize(eng::Size(kWidth, kHeight));
    const int lives[] = {10, 7, 3, 1};
    for (int i = 0; i < 4; ++i) {
        // Cells fill from the top left, with origins at their bottom left corner: i = 0 gives (0,
        // 484) and i = 3 gives (240, 224).
        const eng::Point origin(static_cast<float>(i % 2) * kCellWidth, kHeight - static_cast<float>(i / 2 + 1) * kVornCellHeight);
        if (!addVornAt(lives[i], origin)) return false;
    }
    addMarkers(eng::Point(0, 0));
    addCounters(eng::Point(kCellWidth, 0));
    return true;
}

bool LevelObjectsView::addVornAt(int life, eng::Point cellOrigin) {
    // Every cell needs its own map, because the map becomes a child of one window and is shifted
    // to suit that Vorn.
    eng::TMXTiledMap* map = eng::TMXTiledMap::create(m_levelMap);
    if (!map) return false;
    ENTIY_DATA data;
    data.animationName = "vorn_normal_animation";
    data.imageName = "vorn_normal_anim01.png";
    Gear4Vorn* vorn = Gear4Vorn::createWithTiledMap(data, map);
    if (!vorn) return false;
    // 10 is full life, so life 7 is reached with 3 points of damage, and the full-life Vorn is
    // left untouched.
    if (life < 10) {
        vorn->damage(10 - life);
        vorn->change_form();  // the form at once, without waiting for the hurt animation
    }
    // The Vorn and its heart in the middle of the window, below the caption.
    const eng::Point vornAt = vorn->getBindSprite()->getPosition();
    const eng::Point heartAt = vorn->getLifeLabelPos();
    const eng::Point focus((vornAt.x + heartAt.x) / 2, (vornAt.y + heartAt.y) / 2);
    // Brings the focus to the middle of the area under the caption, which is (120, 121): a focus
    // at (500, 300) puts the map at (-380, -179).
    map->setPosition(kCellWidth / 2 - focus.x, (kVornCellHeight - kCaptionHeight) / 2 - focus.y);

    const std::string caption = "Gear4Vorn, life " + std::to_string(life) + (life == 10 ? " (tap it)" : "");
    eng::Node* cell = windowCell(map, eng::Size(kCellWidth, kVornCellHeight), caption);
    cell->setPosition(cellOrigin);
    addChild(cell);
    return true;
}

void LevelObjectsView::addMarkers(eng::Point cellOrigin) {
    eng::TMXTiledMap* map = eng::TMXTiledMap::create(m_levelMap);
    if (!map) return;
    // A stretch of grass in the map's upper half, with the markers put on it.
    const eng::Point shown(-100, -420);
    map->setPosition(shown);
    const float cellHeight = kHeight - 2 * kVornCellHeight;
    // Markers are placed in map coordinates, so subtracting the map's shift turns a window
    // position into one: (200, 72) in the window is (300, 492) on the map.
    StarNode* star = StarNode::createWithMap(map, eng::Point(200, cellHeight / 2 - 40) - shown);
    if (star) star->showNormalAnimation();
    SunchineNode::createWithMap(map, eng::Point(60, cellHeight / 2 - 20) - shown);
    eng::Node* cell = windowCell(map, eng::Size(kCellWidth, cellHeight), "SunchineNode and StarNode");
    cell->setPosition(cellOrigin);
    addChild(cell);
}

void LevelObjectsView::addCounters(eng::Point cellOrigin) {
    const float cellHeight = kHeight - 2 * kVornCellHeight;
    eng::Node* plate = eng::ColorLayer::create(kCounterPlate, kCellWidth, cellHeight);
    const struct {
        int value;
        const char* caption;
    } samples[] = {{12345, "12345"}, {1234567, "1234567, capped"}};
    for (int i = 0; i < 2; ++i) {
        // The two counters stand at 0.62 and 0.26 of the cell's height, about 139 and 58 of 224.
        const float y = cellHeight * (0.62f - 0.36f * static_cast<float>(i));
        GoldCounterLayer* counter = GoldCounterLayer::create(0);
        counter->setNumber(samples[i].value, GoldCounterLayer::kMaxNumber);
        // The position below depends on this scale: six digits span five spacings, so the first
        // lies 2.5 spacings left of the centre, times 2. Change both together.
        counter->setScale(2);
        // Six digits 14.4 apart, centred in the plate.
        counter->setPosition(kCellWidth / 2 - 2 * 2.5f * GoldCounterLayer::kDigitSpacing, y);
        plate->addChild(counter);
        if (eng::Label* label = eng::Label::create(samples[i].caption, "sans", 11)) {
            label->setPosition(kCellWidth / 2, y - 46);
            plate->addChild(label);
        }
    }
    eng::Node* cell = windowCell(plate, eng::Size(kCellWidth, cellHeight), "GoldCounterLayer");
    cell->setPosition(cellOrigin);
    addChild(cell);
}
