#include "Classes/bot/FieldSight.h"

#include <cmath>

#include "Classes/bot/ScreenTaps.h"
#include "Classes/bot/TreeIndex.h"
#include "Classes/hud/GameWorldScene.h"
#include "Classes/enemy/EnemyBullet.h"
#include "Classes/objects/Gear4FlyBirds.h"
#include "Classes/objects/Gear4Ink.h"
#include "Classes/objects/Gear4Vorn.h"
#include "Classes/objects/Gear4Wall.h"
#include "Classes/shot/SpringBase.h"
#include "Classes/world/GameWorldLayer.h"
#include "engine/base/Array.h"
#include "engine/base/KnownCast.h"
#include "engine/core/TagLookup.h"
#include "engine/graphics/LabelAtlas.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteBatchNode.h"
#include "engine/graphics/TextureCache.h"
#include "engine/tmx/TMXTiledMap.h"

namespace {

// Enemies fade in at their door; one still faint has not quite arrived.
constexpr std::uint8_t kSolidOpacity = 200;
// A walking enemy leans a few degrees towards its road; a killed one spins as it flies off, past
// this within its first frame.
constexpr float kMostLean = 4;
// The stone hops onto the pouch; it is ready once it has landed there.
constexpr float kOnPadTolerance = 0.5f;

bool isShowing(const eng::Node& node) { return ScreenTaps::isDrawn(node) && node.getDisplayedOpacity() >= kSolidOpacity; }

// Where the nodes under one parent show on the screen: the enemies share their batch, the flyers
// and props the map, so each parent's way onto the screen is worked out once a look.
class ScreenSpace {
public:
    eng::Point of(const eng::Node& node, eng::Point inParent) {
        const eng::Node* parent = node.getParent();
        if (!parent) return inParent;
        if (parent != m_parent) {
            m_parent = parent;
            m_toScreen = parent->nodeToWorldTransform();
        }
        return m_toScreen.apply(inParent);
    }

private:
    const eng::Node* m_parent = nullptr;
    eng::AffineTransform m_toScreen;
};

// The centre of what a node draws, on the screen.
eng::Point centreOnScreen(const eng::Node& node, ScreenSpace& space) {
    const eng::Rect box = node.getBoundingBox();
    return space.of(node, eng::Point(box.midX(), box.midY()));
}

// What a node draws, on the screen.
eng::Rect boxOnScreen(const eng::Node& node, ScreenSpace& space) {
    const eng::Rect box = node.getBoundingBox();
    if (!node.getParent()) return box;
    const eng::Point low = space.of(node, eng::Point(box.minX(), box.minY()));
    const eng::Point high = space.of(node, eng::Point(box.maxX(), box.maxY()));
    return eng::Rect(low, eng::Size(high.x - low.x, high.y - low.y));
}

eng::Point onScreen(const eng::Node& node, ScreenSpace& space) { return space.of(node, node.getPosition()); }

void addInkBlots(const GameWorldLayer& world, FieldSight& sight, ScreenSpace& space) {
    const eng::Node* map = world.getTiledMap();
    if (!map) return;
    for (const Gear4Ink* ink : TreeIndex::shared().childrenOf<Gear4Ink>(*map)) {
        const eng::Sprite* blot = ink->isActive() ? ink->getBlotSprite() : nullptr;
        if (blot && ScreenTaps::isDrawn(*blot)) sight.inkBlots.push_back(boxOnScreen(*blot, space));
    }
}

bool isUnderInk(const FieldSight& sight, eng::Point at) {
    for (const eng::Rect& blot : sight.inkBlots)
        if (blot.containsPoint(at)) return true;
    return false;
}

void addEnemies(const GameWorldLayer& world, FieldSight& sight, ScreenSpace& space) {
    const eng::SpriteBatchNode* batch = world.getEnemyBatch();
    if (!batch) return;
    for (const eng::Node* sprite : batch->getChildren()) {
        if (!isShowing(*sprite) || std::abs(sprite->getRotation()) > kMostLean) continue;
        const eng::Point at = centreOnScreen(*sprite, space);
        if (!isUnderInk(sight, at)) sight.enemies.push_back({sprite, at});
    }
}

// A bird shows what it carries hanging under it: the coin bag is the one worth a stone.
bool carriesCoins(const eng::Sprite& bird) {
    const eng::Texture2D* coins = eng::TextureCache::shared().textureForKey(Gear4FlyBirds::carriedPictureFor(1, 1));
    for (const eng::Node* child : bird.getChildren()) {
        const auto* picture = eng::knownCast<const eng::Sprite>(child);
        if (picture && coins && picture->getTexture() == coins) return true;
    }
    return false;
}

// Fireballs and birds stand in the map beside the enemies' batch.
void addFlyers(const GameWorldLayer& world, FieldSight& sight, ScreenSpace& space) {
    const eng::Node& map = *world.getTiledMap();
    for (EnemyBullet* fireball : TreeIndex::shared().childrenOf<EnemyBullet>(map)) {
        const eng::Sprite* sprite = fireball->getBindSprite();
        if (sprite && isShowing(*sprite)) sight.fireballs.push_back({sprite, centreOnScreen(*sprite, space)});
    }
    for (Gear4FlyBirds* bird : TreeIndex::shared().childrenOf<Gear4FlyBirds>(map)) {
        const eng::Sprite* sprite = bird->getBindSprite();
        if (sprite && !bird->isDead() && isShowing(*sprite) && carriesCoins(*sprite))
            sight.payingBirds.push_back({sprite, centreOnScreen(*sprite, space)});
    }
}

void addProps(const GameWorldLayer& world, FieldSight& sight, ScreenSpace& space) {
    const eng::Array* standing = world.getGearArray();
    for (std::size_t i = 0; standing && i < standing->count(); ++i) {
        Gear4Wall* prop = standing->objectAtIndexAs<Gear4Wall>(i);
        if (!prop || !prop->getBindSprite() || !isShowing(*prop->getBindSprite())) continue;
        sight.props.push_back(centreOnScreen(*prop->getBindSprite(), space));
        sight.propBoxes.push_back(boxOnScreen(*prop->getBindSprite(), space));
    }
}

void addThrowMarker(const GameWorldLayer& world, FieldSight& sight, ScreenSpace& space) {
    static eng::TagLookup markers(SpringBase::kTargetMarkerTag);
    const eng::Node* map = world.getTiledMap();
    const eng::Node* marker = map ? markers.childOf(*map) : nullptr;
    if (marker && ScreenTaps::isDrawn(*marker)) sight.throwMarker = onScreen(*marker, space);
}

void addSlingshot(const SpringBase& slingshot, FieldSight& sight, ScreenSpace& space) {
    const eng::Sprite* pad = slingshot.getShotterSprite();
    sight.pad = onScreen(*pad, space);
    const auto& queue = slingshot.getStoneQueue();
    if (queue.empty()) return;
    const eng::Sprite& stone = *queue.front();
    sight.stoneOffset = onScreen(stone, space) - sight.pad;
    const eng::Point rest = onScreen(*slingshot.getBaseSprite(), space);
    const bool padAtRest = std::hypot(sight.pad.x - rest.x, sight.pad.y - rest.y) <= kOnPadTolerance;
    const eng::Point gap = sight.stoneOffset - SpringBase::kLoadedOffset;
    sight.stoneReady = padAtRest && isShowing(stone) && std::hypot(gap.x, gap.y) <= kOnPadTolerance;
}

}  // namespace

std::optional<FieldSight> FieldSight::of(const GameWorldScene& scene) {
    const GameWorldLayer* world = scene.getWorldLayer();
    if (!world || !world->getSpringBase()) return std::nullopt;
    FieldSight sight;
    ScreenSpace space;
    addInkBlots(*world, sight, space);
    addEnemies(*world, sight, space);
    addProps(*world, sight, space);
    addFlyers(*world, sight, space);
    addSlingshot(*world->getSpringBase(), sight, space);
    addThrowMarker(*world, sight, space);
    Gear4Vorn* vorn = world->getVorn();
    sight.vorn = vorn && vorn->getBindSprite() ? centreOnScreen(*vorn->getBindSprite(), space) : sight.pad;
    if (const eng::LabelAtlas* life = vorn ? vorn->getLifeLabel() : nullptr; life && ScreenTaps::isDrawn(*life))
        sight.vornLife = ScreenTaps::numberOn(life->getString());
    return sight;
}
